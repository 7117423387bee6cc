/*
 * Puts one customisation option on offer: its picture, the ways to pay for it and, once it is
 * owned, a select button or a selected label. Init stores the offer, and UpdateUI then rebuilds
 * the panel from the model's current prices and ownership. The model is fetched through a callback
 * each time, so every step copes with it being absent. UpdateUI also subscribes to that model,
 * whose signals lead back through Redraw into UpdateUI. A button press therefore only forwards a
 * request, and the panel changes when the model reports the result.
 */
#include "game/upsell/car_customisation_upsell_ui_handler.h"

#include "engine/base/log.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/texts.h"
#include "game/theme/theme.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/level_link.h"

using State = CustomisationUpsellState;

namespace {

// An unset button gives null, so the callers can pass references that were never assigned.
ui::Text* FirstText(const Ref<Object>& button) {
    return button ? button->GetInChildren<ui::Text>(true) : nullptr;
}

Object* ParentOf(const Ref<Object>& button) {
    return button ? button->Parent() : nullptr;
}

/// The picture of an option kind, drawn for the offer.
const char* IconOf(CustomiseOptions kind) {
    // A kind without a case of its own falls through to the paint icon below, so the caller never
    // gets null.
    switch (kind) {
        case CustomiseOptions::COLORS: return "paint";
        case CustomiseOptions::DECALS: return "star";
        case CustomiseOptions::RIMS: return "tyre";
        case CustomiseOptions::SPOILERS: return "wrench";
        case CustomiseOptions::NEONS: return "bolt";
        case CustomiseOptions::POLICE_DECAL: return "shield";
    }
    return "paint";
}

}  // namespace

// Fills only the references that are still empty, so assigned ones win. It runs from OnCreate and
// again from Init, and the second run changes nothing that the first one found.
void CarCustomisationUpsellUIHandler::FindDefaults() {
    // The object to show or hide is the button's parent, so whatever else sits under that parent
    // appears and disappears with the button.
    const auto take = [](const Ref<Object>& button, Ref<Object>& shown, Ref<ui::Text>& text) {
        if (!button) return;
        if (!text) text = FirstText(button);
        if (!shown) shown = ParentOf(button);
    };
    take(CoinButton, _coinButtonGO, _coinButtonText);
    take(VideoAdsButton, _videoAdsButtonGO, _videoAdButtonText);
    take(KeysButton, _keysButtonGO, _keyButtonText);
    take(BlueprintButton, _blueprintButtonGO, _blueprintButtonText);
    // Only the label is looked up here, because this button is shown and hidden together with
    // currencyButtonController.
    if (PoliceDecalButton && !_PoliceDecalButtonText) _PoliceDecalButtonText = FirstText(PoliceDecalButton);
}

// Null when no controller is set; callers also test the result before using it.
UpsellCustomisation::PurchaseGroup* CarCustomisationUpsellUIHandler::Group() const {
    return currencyButtonController ? UpsellCustomisation::purchaseGroupIn(*currencyButtonController) : nullptr;
}

// The offer's fields are stored before UpdatePricing runs, because Subscribe reads the current
// kind and the price lookup reads finishType, neither of which is passed down as an argument.
void CarCustomisationUpsellUIHandler::Init(State state, CustomiseOptions kind, int option,
                                           CarPaintFinish::Type finish) {
    FindDefaults();
    currentState = state;
    currentCustomiseOptions = kind;
    currentOptionNumber = option;
    finishType = finish;
    if (UpsellCustomisation::PurchaseGroup* group = Group(); group && kind == CustomiseOptions::POLICE_DECAL) {
        group->SetCallback([this] {
            // The callback stays with the group after this panel has moved on to another kind, so
            // the kind is tested when the purchase arrives and not only when the callback is set.
            if (currentCustomiseOptions != CustomiseOptions::POLICE_DECAL) return;
            if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->PoliceDecalPurchased();
        });
    }
    UpdatePricing(kind, option);
    UpsellCustomisation::OptionDisplay* display =
        optionDisplayHolder ? UpsellCustomisation::optionDisplayIn(*optionDisplayHolder) : nullptr;
    if (display) display->Show(kind, option, finish);
    // Exactly one picture is meant to show: the option display when the holder has one, otherwise
    // the kind's icon.
    SetShown(optionDisplayHolder, display != nullptr);
    if (carCustomOptionDisplay) {
        carCustomOptionDisplay->sprite = theme::IconSprite(IconOf(kind));
        carCustomOptionDisplay->Self().SetActive(!display);
    }
    SetShown(carCustomisationGOParent, true);
}

void CarCustomisationUpsellUIHandler::Subscribe(UpsellCustomisation::Model& options) {
    // An offer of another kind on the same model listens afresh.
    if (subscribed == &options && subscribedKind == currentCustomiseOptions) return;
    // Must come before the new model is stored, since Unsubscribe compares the present model with
    // the old value of subscribed.
    Unsubscribe();
    subscribed = &options;
    subscribedKind = currentCustomiseOptions;
    // Colours report through a signal that carries the chosen finish, so they need a handler that
    // passes it on; the other kinds only need a redraw.
    if (currentCustomiseOptions == CustomiseOptions::COLORS) {
        options.ColorSelected().Add(*this, [this](CarPaintFinish::Type finish) { OnFinishSelected(finish); });
    } else if (currentCustomiseOptions != CustomiseOptions::POLICE_DECAL) {
        // A police livery hears of its purchase through its purchase options' callback alone.
        options.Selected(currentCustomiseOptions).Add(*this, [this] { Redraw(); });
    }
    // Only this panel's own handler: the model's other listeners (its own screens) keep theirs, so this one is
    // removed again with the others.
    options.VideoCountUpdated().Add(*this, [this] { Redraw(); });
}

// The stored pointer is compared and never followed, so it may outlast its model. Handlers are
// removed for every kind whichever one was subscribed; COLORS is missing from the loop because it
// is covered by ColorSelected.
void CarCustomisationUpsellUIHandler::Unsubscribe() {
    // The model may have gone already; its signals went with it.
    if (UpsellCustomisation::Model* options = model ? model() : nullptr; options && options == subscribed) {
        options->ColorSelected().Remove(*this);
        for (CustomiseOptions kind : {CustomiseOptions::DECALS, CustomiseOptions::RIMS, CustomiseOptions::SPOILERS,
                                      CustomiseOptions::NEONS, CustomiseOptions::POLICE_DECAL})
            options->Selected(kind).Remove(*this);
        options->VideoCountUpdated().Remove(*this);
    }
    // With this cleared, the next UpdateUI subscribes afresh, which is how the panel listens again
    // after being disabled.
    subscribed = nullptr;
}

void CarCustomisationUpsellUIHandler::OnDisable() {
    Unsubscribe();
}

// The list is emptied here as well as in UpdateUI, which can return before its own clear when the
// model is absent, the option is out of range or already owned. Without this, a new offer could
// keep the previous offer's ways.
void CarCustomisationUpsellUIHandler::UpdatePricing(CustomiseOptions kind, int option) {
    optionToUnlockShowList.clear();
    UpdateUI(kind, option);
}

void CarCustomisationUpsellUIHandler::ChangeState(State state) {
    LogInfo(Format("CAR UPSELL:--customisation offer from {0} to {1}", EnumName(currentState), EnumName(state)));
    currentState = state;
    UpdateUI(currentCustomiseOptions, currentOptionNumber);
}

void CarCustomisationUpsellUIHandler::UpdateUI(CustomiseOptions kind, int option) {
    UpsellCustomisation::Model* options = model ? model() : nullptr;
    if (!options) return;  // The model is still on its way; it redraws when it arrives.
    Subscribe(*options);
    // Everything is hidden first, so each early return below leaves no button from the previous
    // state on screen.
    for (const Ref<Object>& shown : {_videoAdsButtonGO, _coinButtonGO, _keysButtonGO, _blueprintButtonGO,
                                     selectedTextGO, selectButtonGO, orText, currencyButtonController})
        SetShown(shown, false);
    const std::vector<CustomOptionPricing> prices = options->Pricings(kind, finishType);
    // With 6 prices, options 0 to 5 pass; the initial option number of -1 stops here with
    // everything hidden.
    if (option < 0 || option >= static_cast<int>(prices.size())) return;
    const CustomOptionPricing& price = prices.at(static_cast<size_t>(option));
    // Set before the ownership test, so AdsRequired() answers for this option even when it is
    // already unlocked.
    AdsRequired(options->VideosRequired(kind, option, price.VideoAds));

    if (options->IsUnlocked(option, kind)) {
        // Being the chosen option is not enough: the model must also say that this kind's paint
        // shows, otherwise the select button stays available.
        const bool worn = options->Chosen(kind) == option && options->PaintShows(kind);
        SetShown(selectButtonGO, !worn);
        SetShown(selectedTextGO, worn);
        return;
    }
    optionToUnlockShowList.clear();
    if (_coinButtonText) _coinButtonText->text = std::to_string(price.Coins);
    if (_keyButtonText) _keyButtonText->text = std::to_string(price.Keys);
    if (_blueprintButtonText) _blueprintButtonText->text = std::to_string(price.Blueprints);
    if (_PoliceDecalButtonText && price.unlockByIAP) _PoliceDecalButtonText->text = price.iapValue;
    if (kind == CustomiseOptions::POLICE_DECAL) {
        // A livery sells through its own purchase options, which list the ways; the price buttons stay hidden.
        SetShown(currencyButtonController, true);
        if (UpsellCustomisation::PurchaseGroup* group = Group()) {
            for (UpsellCustomisation::Way& way : group->ForceInit(option))
                optionToUnlockShowList.push_back({std::move(way.name), way.count, ""});
        }
        return;
    }
    // Returns 1 for a way that is offered and 0 otherwise, so the sum counts the visible buttons.
    // With 3 videos, 500 coins, no keys and no blueprints the sum is 2 and "or" appears; with
    // coins alone it is 1 and "or" stays hidden.
    const auto offer = [this](const Ref<Object>& shown, bool offered, const char* way, int count) {
        if (!offered) return 0;
        SetShown(shown, true);
        optionToUnlockShowList.push_back({way, count, ""});
        return 1;
    };
    const int shown = offer(_videoAdsButtonGO, _AdsRequired > 0, "video", _AdsRequired) +
                      offer(_coinButtonGO, price.Coins > 0, "coin", price.Coins) +
                      offer(_keysButtonGO, price.Keys > 0, "key", price.Keys) +
                      offer(_blueprintButtonGO, price.Blueprints > 0, "bp", price.Blueprints);
    SetShown(orText, shown > 1);
}

// At zero or below the old label is kept, which does not show because UpdateUI offers the video
// button only above zero.
void CarCustomisationUpsellUIHandler::AdsRequired(int videos) {
    _AdsRequired = videos;
    if (_videoAdButtonText && videos >= 1)
        _videoAdButtonText->text =
            VNLGameConstants::GetTheLocaliseTextOfRemainingVideoAds(static_cast<float>(videos), true);
}

// The finish goes to the model before the redraw, so the panel is drawn from the model's updated
// state.
void CarCustomisationUpsellUIHandler::OnFinishSelected(CarPaintFinish::Type finish) {
    if (UpsellCustomisation::Model* options = model ? model() : nullptr) options->SetFinish(finish);
    Redraw();
}

// Draws first, then handles the guided highlight: the tap is reported only when the option is now
// owned and a highlight is applied, and the highlights are reset after that.
void CarCustomisationUpsellUIHandler::Redraw() {
    UpdateUI(currentCustomiseOptions, currentOptionNumber);
    UpsellCustomisation::Model* options = model ? model() : nullptr;
    if (!options || !options->IsUnlocked(currentOptionNumber, currentCustomiseOptions)) return;
    if (!UpsellLevel::isHighlightApplied()) return;
    if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->CustomisationFTUEEvent("tap");
    UpsellLevel::resetHighlights();
}

// Like the other three press handlers, this does not redraw; the signals added in Subscribe do
// that once the model changes.
void CarCustomisationUpsellUIHandler::CoinPressed() {
    if (UpsellCustomisation::Model* options = model ? model() : nullptr)
        options->SpendCoins(currentOptionNumber, currentCustomiseOptions);
}

void CarCustomisationUpsellUIHandler::VideoPressed() {
    if (UpsellCustomisation::Model* options = model ? model() : nullptr)
        options->WatchVideo(currentOptionNumber, currentCustomiseOptions);
}

void CarCustomisationUpsellUIHandler::KeysPressed() {
    if (UpsellCustomisation::Model* options = model ? model() : nullptr)
        options->SpendKeys(currentOptionNumber, currentCustomiseOptions);
}

void CarCustomisationUpsellUIHandler::BlueprintsPressed() {
    if (UpsellCustomisation::Model* options = model ? model() : nullptr)
        options->SpendBlueprints(currentOptionNumber, currentCustomiseOptions);
}
