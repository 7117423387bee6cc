#pragma once

#include "game/rewards/crates/crate_ui_handler_base.h"

namespace ui {
class Text;
}  // namespace ui

class VIPCrateProgressionUIHandler;

/// The VIP crate: fills with completed levels, rides and challenges, or a video per missing step.
class VIPCrateUIHandler : public CrateUIHandlerBase {
public:
    Ref<Object> VIPCrateUnlockByVideo;  ///< Skips a level by a video.
    Ref<ui::Text> VIPCrateUnlockByVideoText;
    Ref<VIPCrateProgressionUIHandler> viprogression;

    void Init(CrateSystemUIHandler* popup) override;
    void OnVipCrate();
    void UnlockVIPCrate();
};
