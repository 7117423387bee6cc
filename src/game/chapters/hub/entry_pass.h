#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/ads/ad_type.h"

namespace VNL::Reward::Data {
struct RewardUnlockConfigSO;
}  // namespace VNL::Reward::Data
namespace ui {
class Group;
class Image;
class ScrollView;
class Text;
}  // namespace ui

/// The entry pass in the hub's free-drive lock: its countdown, its videos and coins, and the drive-in that opens the
/// city choice once the pass is earned. It sits on the popup, so the countdown runs while the popup shows.
class EntryPassPopup : public Component {
public:
    std::shared_ptr<VNL::Reward::Data::RewardUnlockConfigSO> unlockConfig;  ///< The popup's own table.
    bool isLocal = false;  ///< Keeps the popup's table from the remote values.

    Ref<ui::Text> EntryPassTitle, EntryPassVideoText, timerText, coinText, orText;
    Ref<Object> timerPanel, videoOption, driveOption, coinOption;
    Ref<ui::Group> _PanelToFadeOut;  ///< The popup's body, hidden until its texts are right.

    int64_t startTime = 0;   ///< Epoch milliseconds.
    int64_t targetTime = 0;  ///< Epoch milliseconds.
    int entryPassVideoAdMaxCount = 1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Once a second while waiting: the time left, or the drive-in when it is over.
    void SetTimer();
    void WatchVideoToUnlockEntryPassFreeDrive();
    void FreeDriveEntryPassWithCoin();
    /// Takes the pass's price from the wallet and reports the spend.
    void EntryPassUnlockFreeDriveWithCoin(int price);
    void Drive();

private:
    void updateText();
    void LoadTimerValue();
    void VideoCountUpdate();
    void UpdateCoinOptions(bool shown);
    void EnableEntryPassCanvasGroup(bool shown);
    /// Leaves only the drive-now option.
    void ShowEarned();
    void OnVideoWatched(AdType type);
    void OnVideoRewarded();
    Routine StartSceneCoFree();
};

/// The popup's two side pictures, which take turns to cross-fade to their next picture every three seconds.
class EntryPassImageChanges : public Component {
public:
    std::vector<std::string> leftPanelSpriteList, rightPanelSpriteList;
    Ref<ui::Image> leftSideImage, rightSideImage, leftSideImageTransition, rightSideImageTransition;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Cycle();
    Routine TransistionImage(bool isLeft, int index);

    RoutineHandle rightTransition, leftTransition;
};

/// The paged pictures in the popup, turned every three seconds, with one dot a page.
class EntryPassGalary : public Component {
public:
    Ref<ui::ScrollView> scrollSnap;
    std::vector<Ref<ui::Image>> dots;
    Color selectionColor;
    bool isActive = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isActive = false; }

private:
    void MarkDot(int page);
    Routine Turn();
};
