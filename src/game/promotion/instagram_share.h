#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

/// A button that opens the game's page on a social network, and remembers the first time it did.
class SocialShareButton : public Component {
public:
    Ref<ui::Button> shareButton;
    std::string storedSocialURL, storedShareDoneKey;

    /// The page to open.
    virtual std::string socialURL() const { return storedSocialURL; }
    /// The preference that remembers the first opening.
    virtual std::string shareDoneKey() const { return storedShareDoneKey; }
    virtual void OnShareButtonPress();
    virtual void SharingDone();

    bool IsSharingDone() const;
    void SetSharingDone(bool done);

    void OnCreate() override;
};

/// The photo network's follow button of the hub, which pays a reward the first time it opens the page. The reward
/// depends on opening the page, not on following it.
class InstagramShare : public SocialShareButton {
public:
    /// Coins; the remote configuration sets it.
    static constexpr Stored<int> rewardAmount{"instaReward", 300};

    Ref<Object> rewardPanel;  ///< The badge with the reward.
    Ref<ui::Text> rewardText;

    std::string socialURL() const override;
    std::string shareDoneKey() const override { return "instaShare"; }
    void OnShareButtonPress() override;
    void SharingDone() override;

    void OnStart() override { InitRewardPanel(); }
    void InitRewardPanel();
    void GiveShareReward();
    void ToggleRewardPanel(bool status);
};

/// Sharing panels of the social networks; they carry no behaviour.
class SharePanel : public Component {};
class FBHandler : public Component {};
class FBInit : public Component {};
