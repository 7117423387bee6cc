#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/customise_options.h"
#include "game/core/lib/answer.h"

class Object;

/// The state of a customisation offer's button on the level-end upsell.
NAMED_ENUM(CustomisationUpsellState, None, NotUnlocked, Select, Selected, Max)

/// One customisation offer of the level-end upsell: an option of one kind and tier, for one of the player's cars.
struct CarCustomisationSelectedCarData {
    CustomiseOptions customiseOptions{};
    CustomOptionType customOptionType = CustomOptionType::NONE;
    CarRecord carProperties;
    int customiseOptionsIndex = -1;
    CustomisationUpsellState customisationUpsellState = CustomisationUpsellState::None;
    CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY;

    void SetCarCustomisationSelectedCarData(CarRecord car, CustomiseOptions kind, CustomOptionType tier, int number,
                                            CustomisationUpsellState state, CarPaintFinish::Type finish);
    void Print() const;
    bool NamesACar() const { return carProperties && !carProperties->_CarName.empty(); }
};

/// What the level end's customisation offer asks of the customisation that every car model wears. The customisation
/// joins these when it registers; until it does a model has no options to offer, and the panel offers cars only.
namespace UpsellCustomisation {

/// The customisation of one car model, as the offer previews, prices and sells its options.
class Model {
public:
    virtual ~Model() = default;

    /// Shows the option on the model without choosing it.
    virtual void Preview(CustomiseOptions kind, int index, CarPaintFinish::Type finish, FirebaseEventSource source) = 0;
    /// Makes an owned option the car's choice; a locked one is only shown.
    virtual void Apply(CustomiseOptions kind, int index) = 0;
    virtual std::vector<CustomOptionPricing> Pricings(CustomiseOptions kind, CarPaintFinish::Type finish) const = 0;
    /// Videos still owed for the option; `fallback` before any was watched.
    virtual int VideosRequired(CustomiseOptions kind, int index, int fallback) const = 0;
    virtual bool IsUnlocked(int index, CustomiseOptions kind) const = 0;
    /// The option the car wears of that kind, -1 for none.
    virtual int Chosen(CustomiseOptions kind) const = 0;
    /// Whether the car's paint shows this kind: colours, decals or its police livery.
    virtual bool PaintShows(CustomiseOptions kind) const = 0;
    virtual void SetFinish(CarPaintFinish::Type finish) = 0;
    /// Dresses the model in the paints its car lists for the offer panels, where it lists any.
    virtual void UseUpsellMaterials() = 0;
    virtual void SpendCoins(int index, CustomiseOptions kind) = 0;
    virtual void SpendKeys(int index, CustomiseOptions kind) = 0;
    virtual void SpendBlueprints(int index, CustomiseOptions kind) = 0;
    virtual void WatchVideo(int index, CustomiseOptions kind) = 0;
    /// Raised when an option of that kind is chosen (a colour with its finish), or a video was counted.
    virtual Signal<CarPaintFinish::Type>& ColorSelected() = 0;
    virtual Signal<>& Selected(CustomiseOptions kind) = 0;
    virtual Signal<>& VideoCountUpdated() = 0;
};

/// One way of obtaining a police livery: "video", "coin", "key", "bp" or "iap", and the videos owed or the price.
struct Way {
    std::string name;
    int count = 0;
};

/// A police livery's purchase options, which sell it through the store or in a currency.
class PurchaseGroup {
public:
    virtual ~PurchaseGroup() = default;
    /// Prices every option for the livery `option` of the shown car; the ways on offer, in slot order.
    virtual std::vector<Way> ForceInit(int option) = 0;
    /// Runs once one of the options has sold the livery.
    virtual void SetCallback(std::function<void()> sold) = 0;
};

/// The picture and tier of one offered option, as the customisation draws it.
class OptionDisplay {
public:
    virtual ~OptionDisplay() = default;
    /// Clears what the last option left, then shows this one, always as locked.
    virtual void Show(CustomiseOptions kind, int option, CarPaintFinish::Type finish) = 0;
};

/// The option display built in `holder`, made the first time it is asked; null where the customisation draws none.
inline const Answer<OptionDisplay*, Object&> optionDisplayIn{[](Object&) -> OptionDisplay* { return nullptr; }};

/// The police livery's purchase options built in `row`, made the first time it is asked; null where the
/// customisation has none to offer.
inline const Answer<PurchaseGroup*, Object&> purchaseGroupIn{[](Object&) -> PurchaseGroup* { return nullptr; }};

/// The customisation of that model; null where it wears none.
inline const Answer<Model*, Object&> modelOf{[](Object&) -> Model* { return nullptr; }};
/// The car's stored finish, for any kind but colours.
inline const Answer<CarPaintFinish::Type, const std::string&> finishOf{
    [](const std::string&) { return CarPaintFinish::Type::GLOSSY; }};
/// The player has unlocked some option before.
inline const Answer<bool> anyOptionUnlocked{[] { return false; }};

}  // namespace UpsellCustomisation
