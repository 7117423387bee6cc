#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/ads/ad_type.h"
#include "game/openworld/entry_pass_timer_handler.h"

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui

/// The entry pass in the hub's free-drive lock: its countdown, its videos and coins, and the drive-in that opens the
/// city choice once the pass is earned. It sits on the popup, so the countdown runs while the popup shows.
class EntryPassPopup final : public EntryPassTimerHandler {
public:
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
    float timerOneSec = 3;  ///< Real seconds between two picture changes.
    Color whiteColor = kWhite;
    Color transparentColor = kWhite.WithAlpha(0);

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
