#include "game/customisation/links/upsell_link.h"

#include "engine/storage/prefs.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_utility.h"
#include "game/upsell/customisation_offer.h"

namespace {

/// The customisation of one model, as the level end's offer uses it; it lives and dies with the model.
class UpsellModel final : public Component, public UpsellCustomisation::Model {
public:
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
        return kind == CustomiseOptions::COLORS ? options->isColorOptionUnlocked(index, options->CurrentFinish())
                                                : options->isOptionUnlocked(index, kind);
    }
    int Chosen(CustomiseOptions kind) const override {
        const std::string& car = options->thisCar ? options->thisCar->_CarName : options->modelName;
        return CarCustomisationUtility::GetSelectedCustomisationNumber(car, kind, options->CurrentFinish());
    }
    bool PaintShows(CustomiseOptions kind) const override {
        const CarPaintMode mode = options->_currentPaintMode();
        if (kind == CustomiseOptions::COLORS) return mode == CarPaintMode::COLOR;
        if (kind == CustomiseOptions::DECALS) return mode == CarPaintMode::DECAL;
        if (kind == CustomiseOptions::POLICE_DECAL) return mode == CarPaintMode::POLICE_DECAL;
        return true;
    }
    void SetFinish(CarPaintFinish::Type finish) override { options->SetCurrentFinish(finish); }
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
            default: return options->PoliceDecalSelected;
        }
    }
    Signal<>& VideoCountUpdated() override { return options->VideoCountUpdated; }
};

}  // namespace

void JoinCustomisationToUpsell() {
    UpsellCustomisation::modelOf.Join([](Object& model) -> UpsellCustomisation::Model* {
        CarCustomisation* options = model.GetInChildren<CarCustomisation>(true);
        if (!options) return nullptr;
        UpsellModel& face = options->Self().GetOrAdd<UpsellModel>();
        face.options = options;
        return &face;
    });
    UpsellCustomisation::finishOf.Join(
        [](const std::string& car) { return CarCustomisationUtility::CurrentFinishForCar(car); });
    UpsellCustomisation::anyOptionUnlocked.Join([] { return prefs::Has("cust_unlocked"); });
}
