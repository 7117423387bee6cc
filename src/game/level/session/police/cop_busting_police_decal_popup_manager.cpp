/*
 * Offers the police livery for a car and applies it, at once if it is already unlocked or after a
 * purchase made in a popup. Popup templates take turns through a stored index, and at most one
 * popup is held at a time. A purchase comes back through a callback that closes the popup, applies
 * the livery and tells the HUD to restart.
 */
#include "game/level/session/police/cop_busting_police_decal_popup_manager.h"

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/customisation.h"
#include "game/level/customisation_link.h"
#include "game/level/hud/ui_manager.h"

namespace {

// The unlock check and the choice must both use this index, or a different decal would be applied
// than the one checked.
constexpr int kPoliceLivery = 0;

}  // namespace

void CopBustingPoliceDecalPopupManager::SetPoliceDecalPopupShowIndex(int index) const {
    const int templates = static_cast<int>(policeDecalPopupPerfabs.size());
    // With three templates, storing 3 wraps round to 0.
    policeDecalPopupShowIndexKey = index >= 0 && index < templates ? index : 0;
}

bool CopBustingPoliceDecalPopupManager::ShowPoliceDecal(bool flag, const _DynamicCarProperties& car) {
    if (!flag) return false;
    AnalyticsEvent("screen_button_tap").Add("source", "garage").Add("button_name", "police_decals").Send();
    if (VNLGameConstants::IsCustomisationUnlockedForCar(car._CarName, CustomiseOptions::POLICE_DECAL, kPoliceLivery)) {
        LevelCustomisation::policeLiveryChosen(kPoliceLivery);
        // False here means that no popup opened, although the livery has just been applied.
        return false;
    }
    CreateNextPopup();
    if (!policeDecalPopupRef) return false;
    // The callback holds this manager by pointer, so the manager must outlive the open popup.
    policeDecalPopupRef->OpenPopup(car, source, [this] { PoliceDecalPurchased(); });
    return true;
}

void CopBustingPoliceDecalPopupManager::CreateNextPopup() {
    if (policeDecalPopupRef) policeDecalPopupRef->Close();
    policeDecalPopupRef = nullptr;
    const int index = policeDecalPopupShowIndex();
    // The stored index outlasts a run, so it may lie past the end of a list that has since become
    // shorter; an empty list also ends here.
    if (index < 0 || index >= static_cast<int>(policeDecalPopupPerfabs.size())) return;
    Object& popup = Instantiate(policeDecalPopupPerfabs.at(index), "PoliceDecalPopup", popupParentCanvas.Get());
    if (PoliceDecalOffer* offer = popup.GetInChildren<PoliceDecalOffer>(true)) policeDecalPopupRef = *offer;
    SetPoliceDecalPopupShowIndex(index + 1);
}

void CopBustingPoliceDecalPopupManager::PoliceDecalPurchased() {
    LogInfo("PoliceDecalPurchased");
    if (policeDecalPopupRef) policeDecalPopupRef->Close();
    LevelCustomisation::policeLiveryChosen(kPoliceLivery);
    if (const auto hud = UIManager::ui()) hud->RestartFromCopBustingPoliceDecalPurchase();
}
