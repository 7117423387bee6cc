/*
 * Puts the purchase question to the player and passes the yes or no to the purchase back end.
 * Confirm words the question through Describe and raises it through Open, and the dialog's done
 * callback reports the result. The dialog on show is kept in one shared reference, through which
 * Open retires an earlier question and the back key cancels the current one. The failure alert
 * bypasses that reference, so CloseByBackKey does not act on it.
 */
#include "game/store/purchase_dialogs.h"

#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/product_ids.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"
#include "services/backends/purchases.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace purchase_dialogs {
namespace {

Ref<ui::Dialog> shown;

/// What the player is about to buy, in words.
std::string Describe(const std::string& productId) {
    // The spectrum has no store tile of its own to take words from; its offer's title names it.
    if (productId == IAP_ColorSpectrum) return Tr("Customise.SpectrumPopup.Title");
    const SpecialOfferManager* offers = SpecialOfferManager::Instance.Get();
    if (const auto* offer = offers ? offers->GetOfferFromIAPID(productId) : nullptr) {
        if (localisation::HasKey(offer->name + ".Title")) return Tr(offer->name + ".Title");
    }
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(productId);
    const IAPPack* pack = nullptr;
    if (VNLIAPHelper::instance) {
        for (const IAPPack& entry : VNLIAPHelper::instance->Store_IAPPacks) {
            if (entry._productID == productId) pack = &entry;
        }
    }
    // IAP_PACK_1 counts as known even without a localisation key; other ids need one before the
    // look's own words are used below.
    const bool isKnownLook = productId == IAP_PACK_1 || !GetLocalisationKeyAccordingToIAPID(productId).empty();
    // A description starting with "IAP." is a text key, filled with the pack's first reward
    // amount. Without a pack or rewards it falls through, and the next test rejects it so that the
    // player never reads a raw key.
    if (pack && look.iapDescriptionText.starts_with("IAP.") && !pack->rewards.empty())
        return Tr(look.iapDescriptionText, ConvertNumber(pack->rewards.front().rewardValue));
    if (isKnownLook && !look.iapDescriptionText.empty() && !look.iapDescriptionText.starts_with("IAP."))
        return look.iapDescriptionText;
    if (CarDynamicData::carDynamicData) {
        for (const CarRecord& car : CarDynamicData::carDynamicData->DynamicCars) {
            if (car->_IAP_id() == productId) return car->title;
        }
    }
    return Tr("Purchase.Confirm.Item");
}

ui::Dialog* Open(ui::DialogOptions options) {
    // One answered elsewhere goes without a word, lest it answer the question that follows.
    if (shown && shown->IsShown()) {
        shown->done = {};
        shown->Finish(ui::DialogResult::Cancel);
    }
    ui::Dialog* dialog = PopupManager::OpenDialog(ui::kAlertTemplate, std::move(options));
    if (!dialog) return nullptr;
    dialog->Self().KeepAcrossLoads();
    shown = dialog;
    return dialog;
}

void Relabel(const Ref<Object>& button, const std::string& words) {
    if (button) button->GetInChildren<ui::Text>(true)->text = words;
}

}  // namespace

void Confirm(const std::string& productId, const std::string& price) {
    const auto answered = [](ui::Dialog& dialog) {
        // Every result but Ok counts as a no, including the Cancel from the back key.
        services::Purchasing().Confirm(dialog.result == ui::DialogResult::Ok);
    };
    ui::Dialog* dialog = Open({.title = Tr("Purchase.Confirm.Title"),
                               .text = Describe(productId),
                               .secondText = Tr("Purchase.Confirm.Note"),
                               .done = {Forever(), answered},
                               .buttons = ui::DialogButtons::OkCancel});
    // With no dialog there is no callback to answer, so the purchase is refused here.
    if (!dialog) return services::Purchasing().Confirm(false);
    // Without a price the button keeps the template's caption.
    if (!price.empty()) Relabel(dialog->okButton, Tr("Purchase.Confirm.Button", price));
}

void ShowFailure() {
    PopupManager::ShowAlert(Tr("Purchase.Failed.Title"), Tr("Purchase.Failed.Text"), Tr("Button.Ok"));
}

bool CloseByBackKey() {
    if (!shown || !shown->IsShown()) return false;
    shown->Finish(ui::DialogResult::Cancel);
    return true;
}

}  // namespace purchase_dialogs
