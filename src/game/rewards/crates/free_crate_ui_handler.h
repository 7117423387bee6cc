#pragma once

#include "game/rewards/crates/crate_ui_handler_base.h"

namespace ui {
class Text;
}  // namespace ui

/// The free crate: a countdown on the server clock, or skip videos.
class FreeCrateUIHandler : public CrateUIHandlerBase {
public:
    Ref<Object> FreeCrateUnlockByVideo;  ///< Skips the wait by videos.
    Ref<ui::Text> FreeCrateUnlockByVideoText;
    Ref<Object> FreeCrateTimer;
    Ref<ui::Text> FreeCrateTimerText;

    void Init(CrateSystemUIHandler* popup) override;
    void InitTimer();
    void SetRemainingTime();
    void OnFreeCrate();
    void UnlockFreeCrate();

private:
    Routine Countdown();
};
