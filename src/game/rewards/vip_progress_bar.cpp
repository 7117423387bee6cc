/*
 * Compares the stored VIP count with the one before it and shows either a step from old to new or
 * the final state at once. Enabling the bar, calling `Init` and the unloading of a scene all lead
 * to `Refresh`, which rereads the counts and the target and passes them to `ShowCount`, directly
 * or through the `FillFrom` routine. `BuildVipProgressBar` makes the row and ties its image, text
 * and gift icon to the handler.
 */
#include "game/rewards/vip_progress_bar.h"

#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/rewards/crate_system_manager.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

namespace {

float Share(int count, int slots) {
    // A document that asks for no level at all shows a full bar, not a division by zero.
    return slots > 0 ? static_cast<float>(count) / static_cast<float>(slots) : 1.0f;
}

}  // namespace

void VIPCrateProgressionUIHandler::OnEnable() {
    // `Init` or a scene unload may have left this false, so each enabling allows the step again.
    showAnim = true;
    Refresh();
    scenes::unloaded.Add(*this, &VIPCrateProgressionUIHandler::SceneUnloaded);
}

void VIPCrateProgressionUIHandler::OnDisable() {
    scenes::unloaded.Remove(*this, &VIPCrateProgressionUIHandler::SceneUnloaded);
}

void VIPCrateProgressionUIHandler::SceneUnloaded(const std::string&) {
    Init(false);
}

int VIPCrateProgressionUIHandler::VIPCrateMaxLevelCount() const {
    return CrateSystemManager::Instance().VIPCrateMaxLevelCount();
}

void VIPCrateProgressionUIHandler::Init(bool animate) {
    showAnim = animate;
    Refresh();
}

void VIPCrateProgressionUIHandler::ShowUnlockedSpritForFollowingCount(int count) {
    // `maxSlots` is 0 until the first `Refresh`, and `Share` then gives a full bar whatever the
    // count.
    if (ProgressSlider) ProgressSlider->fillAmount = std::clamp(Share(count, maxSlots), 0.0f, 1.0f);
}

void VIPCrateProgressionUIHandler::Refresh() {
    if (claimAvailableAnimation) claimAvailableAnimation->SetActive(false);
    maxSlots = VIPCrateMaxLevelCount();
    const int slots = maxSlots;
    const int count = vipCrateUnlockByCount.Get();
    const int previous = vipCrateUnlockByPreviousCount.Exists() ? vipCrateUnlockByPreviousCount.Get() : count;
    // Only a rise on an active object is stepped: from 2 to 3 of 5 the bar shows 0.4, then 0.6.
    if (showAnim && previous < count && Self().IsActive()) {
        // Ends a run still waiting, which would otherwise write its older count over the new one.
        Stop(&VIPCrateProgressionUIHandler::FillFrom);
        Start(&VIPCrateProgressionUIHandler::FillFrom, previous, count, slots);
    } else {
        ShowCount(count, slots);
    }
}

void VIPCrateProgressionUIHandler::ShowCount(int count, int slots) {
    // The bar holds its value between none and the levels needed; the text says the count as it stands.
    if (ProgressSlider) ProgressSlider->fillAmount = std::clamp(Share(count, slots), 0.0f, 1.0f);
    // With 7 of 5 the bar stops at full while the text still gets 7 and 5, and the gift shows from
    // 5 on.
    if (VIPProgessCount) VIPProgessCount->text = Tr("CountsDevidedBySlash.Text", count, slots);
    if (claimAvailableAnimation) claimAvailableAnimation->SetActive(count >= slots);
}

Routine VIPCrateProgressionUIHandler::FillFrom(int previous, int count, int slots) {
    co_await EndOfFrame();
    ShowCount(previous, slots);
    co_await RealSeconds(kStep);
    ShowCount(count, slots);
}

VIPCrateProgressionUIHandler& BuildVipProgressBar(ui::Node parent, bool withName) {
    const ui::Node vip = theme::Glass(parent, "vipProgresspanel")
                             .Round(theme::kRadius)
                             .FillWidth()
                             .Row(theme::kTight, {theme::kGap, theme::kTight})
                             .Hidden();
    theme::Icon(vip, "crown", 32).Tint(theme::kAmber);
    if (withName) theme::Label(vip, Tr("Ride.Result.VipCrate")).OneLine();
    const theme::Bar bar = theme::ProgressBar(vip, "vip_progress");
    bar.track.Width(120).Grow();
    VIPCrateProgressionUIHandler& progress = vip->Add<VIPCrateProgressionUIHandler>();
    progress.ProgressSlider = Ref<ui::Image>(&bar.fill);
    // The "0/5" is a placeholder that stands until the first `ShowCount` writes the real numbers.
    progress.VIPProgessCount = Ref<ui::Text>(&theme::Label(vip, "0/5").Tint(theme::kAmber).OneLine().As<ui::Text>());
    progress.claimAvailableAnimation = theme::Icon(vip, "gift", 32).Tint(theme::kGreen).Hidden();
    return progress;
}
