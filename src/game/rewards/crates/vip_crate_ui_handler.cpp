// The VIP crate's panel: its progress and its videos.

#include "game/rewards/crates/vip_crate_ui_handler.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/vip_progress_bar.h"

using namespace VNL::CrateSystem;

namespace {

void SetWords(const Ref<ui::Text>& label, const std::string& words) {
    if (label) label->text = words;
}

}  // namespace

void VIPCrateUIHandler::Init(CrateSystemUIHandler* popup) {
    CrateUIHandlerBase::Init(popup);
    if (viprogression) viprogression->Init(false);
    const CrateSystemManager& model = CrateSystemManager::Instance();
    // Either answer of the model is enough to show the crate as ready.
    if (model.IsVIPCrateReady() || model.isVIPCrateAvailable()) {
        onRewardReadyEvent();
        ShowLocked(false, VIPCrateUnlockByVideo);
    } else {
        ShowLocked(true, VIPCrateUnlockByVideo);
        SetWords(VIPCrateUnlockByVideoText, Tr("Crate.VIP.SkipLevel.Button"));
    }
    // Has to follow ShowLocked, which shows the unlock panel of a locked crate: right after a
    // claim this hides it again.
    EndClaim();
}

void VIPCrateUIHandler::OnVipCrate() {
    if (crateSystemUIHandlerRef && !isOpened) {
        // Set before the call, so a second tap is ignored until the next Init clears the flag
        // through EndClaim. If opening refreshes this panel at once, the flag is already there to
        // be cleared.
        isOpened = true;
        crateSystemUIHandlerRef->OpenCrate(CrateType::VIP);
    }
}

void VIPCrateUIHandler::UnlockVIPCrate() {
    if (crateSystemUIHandlerRef) crateSystemUIHandlerRef->UnlockVIPCrate();
}
