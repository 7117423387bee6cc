/*
 * Gives the level end's offer its own faces on a car's customisation: one for the model, one for
 * the option's picture and one for the police livery's prices. The joined lookups find a face
 * already on the object or add it there, so repeated questions reach the same one. The model's
 * face keeps no choices itself; it forwards to the `CarCustomisation` it points at. The purchase
 * row is built on first request, then filled by `ForceInit` for the option on offer.
 */
#include "game/customisation/links/upsell_link.h"

#include "engine/storage/prefs.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_utility.h"
#include "game/customisation/screen/customisation_layout.h"
#include "game/customisation/screen/customise_option.h"
#include "game/customisation/screen/option_buttons.h"
#include "game/store/pack_buttons.h"
#include "game/theme/theme.h"
#include "game/upsell/customisation_offer.h"
#include "game/vehicle/cars.h"

namespace {

/// The customisation of one model, as the level end's offer uses it; it lives and dies with the model.
class UpsellModel final : public Component, public UpsellCustomisation::Model {
public:
    // Must be set before any method runs, since they use it unchecked; the `modelOf` lookup does
    // so before handing the face out.
    Ref<CarCustomisation> options;

    void Preview(CustomiseOptions kind, int index, CarPaintFinish::Type finish, FirebaseEventSource source) override {
        options->SetCustomisationForUpsell(kind, index, finish, source);
    }
    void Apply(CustomiseOptions kind, int index) override { options->ApplyCustomisationForUpsell(kind, index); }
    std::vector<CustomOptionPricing> Pricings(CustomiseOptions kind, CarPaintFinish::Type finish) const override {
        return options->GetCustomOptionPricings(kind, finish);
    }
    int VideosRequired(CustomiseOptions kind, int index, int fallback) const override {
        return options->GetVideoCountRequired(kind, index, fallback);
    }
    bool IsUnlocked(int index, CustomiseOptions kind) const override {
        // Colours are unlocked by finish, so they need a check that takes the current finish as
        // well as the index.
        return kind == CustomiseOptions::COLORS ? options->isColorOptionUnlocked(index, options->CurrentFinish())
                                                : options->isOptionUnlocked(index, kind);
    }
    int Chosen(CustomiseOptions kind) const override {
        // The model's own name stands in while `thisCar` is not set, so the stored choice can
        // still be looked up.
        const std::string& car = options->thisCar ? options->thisCar->_CarName : options->modelName;
        return CarCustomisationUtility::GetSelectedCustomisationNumber(car, kind, options->CurrentFinish());
    }
    // Paint has one mode at a time, so a colour, a decal and a police livery exclude one another:
    // in decal mode, colours and the livery answer false. Rims, spoilers and neons do not depend
    // on it and answer true.
    bool PaintShows(CustomiseOptions kind) const override {
        const CarPaintMode mode = options->_currentPaintMode();
        if (kind == CustomiseOptions::COLORS) return mode == CarPaintMode::COLOR;
        if (kind == CustomiseOptions::DECALS) return mode == CarPaintMode::DECAL;
        if (kind == CustomiseOptions::POLICE_DECAL) return mode == CarPaintMode::POLICE_DECAL;
        return true;
    }
    void SetFinish(CarPaintFinish::Type finish) override { options->SetCurrentFinish(finish); }
    void UseUpsellMaterials() override {
        const Cars* cars = options->Self().GetInParents<Cars>();
        // A model without atlas materials keeps its present look, and the upsell flag stays
        // untouched too.
        if (!cars || cars->atlasMaterialsForUpsell.empty()) return;
        options->SetCarForUpsellFlag();
        options->SetAtlasMaterial();
    }
    void SpendCoins(int index, CustomiseOptions kind) override { options->SpendCoinsToSetOption(index, kind); }
    void SpendKeys(int index, CustomiseOptions kind) override { options->SpendKeysToSetOption(index, kind); }
    void SpendBlueprints(int index, CustomiseOptions kind) override {
        options->SpendBlueprintsToSetOption(index, kind);
    }
    void WatchVideo(int index, CustomiseOptions kind) override { options->WatchVideoToSetOption(index, kind); }
    Signal<CarPaintFinish::Type>& ColorSelected() override { return options->ColorSelected; }
    Signal<>& Selected(CustomiseOptions kind) override {
        switch (kind) {
            case CustomiseOptions::DECALS: return options->DecalSelected;
            case CustomiseOptions::RIMS: return options->RimSelected;
            case CustomiseOptions::SPOILERS: return options->SpoilerSelected;
            case CustomiseOptions::NEONS: return options->NeonSelected;
            // Colours have no case here: their signal carries the finish and is reached through
            // `ColorSelected`. Asked for here, they would get the police livery's signal.
            default: return options->PoliceDecalSelected;
        }
    }
    Signal<>& VideoCountUpdated() override { return options->VideoCountUpdated; }
};

/// The offered option's picture in the level end's offer.
class UpsellOptionDisplay final : public Component, public UpsellCustomisation::OptionDisplay {
public:
    Ref<CarCustomOptionDisplay> display;

    void Show(CustomiseOptions kind, int option, CarPaintFinish::Type finish) override {
        // Until the lookup has built the display there is nothing to fill.
        if (!display) return;
        // The display is reused from one offer to the next, so it is reset before it takes the new
        // option.
        display->ResetTheButtonUIForTesting();
        display->Init(kind, option, finish);
    }
};

/// The police livery's purchase options in the level end's offer: one slot a way its price row offers.
class UpsellPurchaseGroup final : public Component, public UpsellCustomisation::PurchaseGroup {
public:
    static constexpr int kSlots = 3;
    Ref<CurrencyButtonController> controller;

    // The slots learn their kind and option first, then the controller sets itself up, and the
    // ways are read last. Reading them before `ForceInit` would report the row as it stood before
    // this option.
    std::vector<UpsellCustomisation::Way> ForceInit(int option) override {
        std::vector<UpsellCustomisation::Way> ways;
        for (CurrencyCustomiseOption* slot : controller->Options(true)) {
            slot->customiseOption = CustomiseOptions::POLICE_DECAL;
            slot->optionIndex = option;
        }
        controller->ForceInit();
        for (CurrencyCustomiseOption* slot : controller->Options(false)) {
            const bool video = slot->PriceOption() == PriceOptions::VIDEO;
            // A video way reports what is still to be watched, the others their full price. If a
            // slot costs 3 videos and 2 remain, the offer gets "video" with 2.
            ways.push_back({WayName(slot->PriceOption()), video ? slot->RemainingPrice() : slot->Price()});
        }
        return ways;
    }
    // Takes over the callback and leaves it with the controller, so this group holds none.
    void SetCallback(std::function<void()> sold) override { controller->SetCallback(std::move(sold)); }

    static std::string WayName(PriceOptions option) {
        switch (option) {
            case PriceOptions::VIDEO: return "video";
            case PriceOptions::KEY: return "key";
            case PriceOptions::COINS: return "coin";
            case PriceOptions::BLUEPRINT: return "bp";
            case PriceOptions::IAP: return "iap";
        }
        // Reached by a value outside the enum; the way then has no name.
        return "";
    }

    // Puts the group, the controller and the slots on the given row. Calling it twice on one row
    // would add a second set, so callers look for an existing group first.
    static UpsellPurchaseGroup& Build(Object& row) {
        using namespace theme;
        auto& group = row.Add<UpsellPurchaseGroup>();
        CurrencyButtonController& controller = row.Add<CurrencyButtonController>();
        group.controller = controller;
        for (int slot = 0; slot < kSlots; ++slot) {
            // A separator goes before each slot but the first: three slots get two.
            if (slot > 0) controller.buttonSeparators.push_back(Caption(row, Tr("LevelEndScreen.Or.Text")));
            // The first way stands out as the primary button. The "0" and the coin are
            // placeholders for the price and icon, which the pay button below holds on to.
            const ui::Node button = (slot == 0 ? Primary(row, Format("livery_{0}", slot), "0", {}, "coin")
                                               : Secondary(row, Format("livery_{0}", slot), "0", {}, "coin"))
                                        .MinSize(96, 0)
                                        .Row(6, {8, 4});  // Three ways share the panel's width.
            CurrencyPurchaseButton& pay = button->Add<CurrencyPurchaseButton>();
            pay.button = button.As<ui::Button>();
            // Relies on the button's first child being its icon; a change to that order would need
            // a change here.
            pay.icon = button->Child(0).Get<ui::Image>();
            pay.value = button->GetInChildren<ui::Text>(true);
            button->Add<CurrencyCustomiseOption>().purchaseButton = pay;
        }
        return group;
    }
};

}  // namespace

void JoinCustomisationToUpsell() {
    UpsellCustomisation::purchaseGroupIn.Join([](Object& row) -> UpsellCustomisation::PurchaseGroup* {
        // A row that already has its group returns it, so its buttons are not built again.
        if (UpsellPurchaseGroup* group = row.Get<UpsellPurchaseGroup>()) return group;
        return &UpsellPurchaseGroup::Build(row);
    });
    UpsellCustomisation::optionDisplayIn.Join([](Object& holder) -> UpsellCustomisation::OptionDisplay* {
        if (UpsellOptionDisplay* shown = holder.Get<UpsellOptionDisplay>()) return shown;
        UpsellOptionDisplay& shown = holder.Add<UpsellOptionDisplay>();
        // The display is set before the face is handed out, since `Show` does nothing without it.
        shown.display = BuildCarCustomOptionDisplay(holder);
        return &shown;
    });
    UpsellCustomisation::modelOf.Join([](Object& model) -> UpsellCustomisation::Model* {
        CarCustomisation* options = model.GetInChildren<CarCustomisation>(true);
        // A model without customisation gives null, which the offer must expect.
        if (!options) return nullptr;
        // The face sits on the same object as the options it points at, so it does not outlive
        // that object.
        UpsellModel& face = options->Self().GetOrAdd<UpsellModel>();
        face.options = options;
        return &face;
    });
    UpsellCustomisation::finishOf.Join(
        [](const std::string& car) { return CarCustomisationUtility::CurrentFinishForCar(car); });
    // Tests that the key exists; its value plays no part.
    UpsellCustomisation::anyOptionUnlocked.Join([] { return prefs::Has("cust_unlocked"); });
}
