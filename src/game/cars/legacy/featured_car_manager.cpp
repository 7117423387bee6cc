/*
 * Offers a discounted car from a fixed list and moves to the next name once a day has passed. The
 * place in the list, the start of the day and the current discount are stored values, so they
 * outlast a run, while the prices come from a stored JSON document or else the configuration.
 * OnStart sets the repeating TimerUpdate going, which turns the list. ShowPopup takes the offer
 * from GetCurrentData, builds the panel and then reports the showing.
 */
#include "game/cars/legacy/featured_car_manager.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/net/intake.h"
#include "engine/net/network.h"
#include "engine/scene/templates.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/vnl_handle_text_file.h"
#include "game/cars/legacy/featured_car_popup.h"
#include "game/core/constants/progress.h"
#include "game/core/lib/server_time_manager.h"

namespace {

constexpr char kOfferFile[] = "FeaturedCarData.json";
constexpr Stored<std::string> kDayStart{"featuredCarTimer"};  ///< Epoch milliseconds.
constexpr Stored<int> kDiscountPrice{"discount_price", 0};
constexpr Stored<int> kDiscountPercentage{"discount_percentage", 0};
// Compared with FeaturedCarShown, a plain static that begins at 0 in a new run, unlike the stored
// PopupShownCount.
constexpr int kPopupsPerRun = 2;

// The key holds the car's name, so the flag of one car has to be cleared by name before it stops
// being featured; setting another car's flag does not touch it.
void MarkFeatured(const std::string& car, bool featured) {
    Stored<bool>("is_featured_" + car).Set(featured);
}

}  // namespace

// The order here is the order of the offers, and the stored CarUpsellOrderCounter is an index into
// it. Names must match both the catalogue and the offer list exactly. A change of length also
// concerns the fixed 9 in AreAllCarUnlocked.
const std::vector<std::string> FeaturedCarManager::carNameListToShow = {
    "GMC_Yukov",     "Aston_Martin_DB11", "hm_ptk_001", "ts_vin_002",    "Shark", "Lamborghini_PoliceCar",
    "Nissan_Murano", "Jaguar_XJ_220",     "hm_sed_001", "Dodge_Charger",
};

void FeaturedCarManager::OnCreate() {
    instance = this;
    Destroy(Self());
    Self().KeepAcrossLoads();
    if (!network::IsOnline()) LoadData();
}

void FeaturedCarManager::OnStart() {
    instance = this;
    // Has to come before UpdateTimer, which starts nothing while no day start is stored.
    if (!kDayStart.Exists()) SetTimerStart();
    UpdateTimer();
}

int FeaturedCarManager::GetDiscountPrice() {
    return kDiscountPrice;
}

int FeaturedCarManager::GetDiscountPercentage() {
    return kDiscountPercentage;
}

void FeaturedCarManager::ResetFeaturedCarFlag(const std::string& car) {
    MarkFeatured(car, false);
}

std::optional<FeaturedCarCollection> FeaturedCarCollection::Parse(const std::string& json) {
    const intake::Result document = intake::Document("featuredCars", json, {.required = {"carData"}});
    // An empty array is still a valid document: it gives a collection without offers, not none.
    if (!document || !(*document)["carData"].IsArray()) return std::nullopt;
    FeaturedCarCollection collection;
    const auto amount = [](const Json& value) { return static_cast<int>(intake::Amount(value.Long())); };
    for (const Json& offer : (*document)["carData"].Items())
        collection.carData.push_back(
            {offer["carName"].String(), amount(offer["discountPercentage"]), amount(offer["discountPrice"])});
    return collection;
}

void FeaturedCarManager::LoadData() {
    if (FeaturedCarDataString) return;
    const std::string stored = VNLHandleTextFile::ReadFile(kOfferFile);
    // Parsed here first because Init ignores unreadable text without telling, and the
    // configuration would then not be used.
    if (FeaturedCarCollection::Parse(stored)) {
        LogInfo("Reading from File " + stored);
        return Init(stored);
    }
    LogInfo("Reading from SO ");
    featuredCarsData = featuredCarConfig.featuredCarsData;
}

void FeaturedCarManager::Init(const std::string& json) {
    // A document that does not read leaves the offers as they were, and is not kept.
    std::optional<FeaturedCarCollection> collection = FeaturedCarCollection::Parse(json);
    if (!collection) return;
    featuredCarsData = std::move(collection->carData);
    LogInfo("Reading from String " + json);
    // Keeps the text as it was received, so fields that Parse does not read stay in the file.
    VNLHandleTextFile::WriteFile(kOfferFile, json);
}

void FeaturedCarManager::SetTimerStart() {
    kDayStart = std::to_string(ServerTimeManager::NOW());
}

DateTime FeaturedCarManager::GetTimerStart() const {
    // Text that does not parse as a number counts as now, so the day then seems to have just
    // begun.
    return DateTime::FromEpochMilliseconds(ParseLong(kDayStart.Get()).value_or(ServerTimeManager::NOW()));
}

void FeaturedCarManager::UpdateTimer() {
    if (kDayStart.Exists()) Every(0, 1, &FeaturedCarManager::TimerUpdate);
}

void FeaturedCarManager::TimerUpdate() {
    // The day runs from the last change of car, not from midnight. A start of 1,000,000 ms ends at
    // 87,400,000 ms. After three days away the list still moves one place, because SetTimerStart
    // begins again from now.
    if (DateTime::FromEpochMilliseconds(ServerTimeManager::NOW()) < GetTimerStart().AddDays(1)) return;
    PopupShownCount = 0;
    // PreviousFeaturedcar is the last car for which GetCurrentData gave an offer. FeaturedCarShown
    // is not reset here, so the limit for the run holds across a change of day.
    ResetFeaturedCarFlag(PreviousFeaturedcar);
    isFeaturedCarUnlockedToday = false;
    // The remainder wraps the index: with ten names, 9 is followed by 0.
    CarUpsellOrderCounter = (CarUpsellOrderCounter + 1) % static_cast<int>(carNameListToShow.size());
    SetTimerStart();
}

/// Whether the player owns the first cars of the garage, as many as there are featured cars.
bool FeaturedCarManager::AreAllCarUnlocked() const {
    const std::vector<CarRecord>& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    const size_t looked = std::min(carNameListToShow.size(), cars.size());
    const auto owned = std::ranges::count_if(cars | std::views::take(looked), [](const CarRecord& car) {
        return CarDynamicData::IsCarUnlocked(car->_CarName);
    });
    // Matches the ten names of the list: all ten cars looked at must be owned. A catalogue with
    // fewer than ten cars gives false.
    return owned > 9;
}

// More than a lookup: success also stores the car's name, flag, price and percentage. Without an
// offer these keep their earlier values.
std::optional<FeaturedCarData> FeaturedCarManager::GetCurrentData() {
    const std::string& name = carNameListToShow.at(CarUpsellOrderCounter);
    const CarRecord car = CarDynamicData::Find(name);
    const auto offer = std::ranges::find(featuredCarsData, name, &FeaturedCarData::carName);
    // A car the catalogue lacks, or one the offer list does not price, has no offer to show either.
    if (!car || car->_IsCarUnlocked || offer == featuredCarsData.end()) {
        LogError("Null returned " + name);
        return std::nullopt;
    }
    PreviousFeaturedcar = name;
    currentCarData = *offer;
    MarkFeatured(name, true);
    // Stored so that the static getters can answer without a manager.
    kDiscountPrice = offer->discountPrice;
    kDiscountPercentage = offer->discountPercentage;
    return *offer;
}

void FeaturedCarManager::ShowPopup(Object& parent) {
    if (AreAllCarUnlocked() || FeaturedCarShown >= kPopupsPerRun || isFeaturedCarUnlockedToday) return;
    ++FeaturedCarShown;
    LogInfo("Show Feature Car Popup");
    // The asking counts as a showing; without an offer there is no panel, and no car to report it for.
    const std::optional<FeaturedCarData> offer = GetCurrentData();
    if (!offer) return;
    ShowInvestmentDetailsPanel(*offer, parent);
    // Find has a record to give here, since GetCurrentData returns no offer for a car outside the
    // catalogue.
    FirebaseEventsDisplay("shown", *offer, *CarDynamicData::Find(offer->carName));
    PopupShownCount += 1;
}

void FeaturedCarManager::ShowInvestmentDetailsPanel(const FeaturedCarData& offer, Object& parent) {
    if (currentCarPopup) Destroy(currentCarPopup->Self());
    currentCarPopup = LoadPanel(FeaturedCarPopup::PrefabPath, parent);
    if (!currentCarPopup) return;
    // SetInfo goes before Enable because UpdateUI draws nothing until the car has been looked up.
    currentCarPopup->SetInfo(offer);
    parent.SetActive(true);
    currentCarPopup->Enable(false);
}

// Gives null when the template cannot be made or carries no FeaturedCarPopup, so callers have to
// check.
FeaturedCarPopup* FeaturedCarManager::LoadPanel(std::string_view path, Object& parent) {
    Object* made = Instantiate(path, &parent);
    FeaturedCarPopup* panel = made ? made->Get<FeaturedCarPopup>() : nullptr;
    if (panel) panel->Initialize(true);
    return panel;
}

bool FeaturedCarManager::CloseOpenPopup() {
    if (!currentCarPopup || !currentCarPopup->Self().IsActive()) return false;
    // Goes through the popup's own Close, so this way of closing is reported as a "close" tap too.
    currentCarPopup->Close();
    return true;
}

void FeaturedCarManager::FirebaseEventsDisplay(const std::string& action, const FeaturedCarData& offer,
                                               const _DynamicCarProperties& car, const std::string& buttonName) {
    LogError("lastPlayedScene:" + VNLGameConstants::lastPlayedScene.Get());
    // The garage number counts from 0 and the report from 1, so number 4 is sent as 5. Both the
    // full and the discounted price are sent.
    AnalyticsEvent("display_feature_car_popup")
        .DetailedMode()
        .Add("level", VNLGameConstants::lastPlayedLevel.Get())
        .Add("item_category", ToLower(EnumName(car._CarCategory)))
        .Add("item_name", car._CarName)
        .Add("item_no", car._CarNumbInGarage + 1)
        .Add("original_count_coins", car._CoinValue)
        .Add("discount_percentage", offer.discountPercentage)
        .Add("discount_coins", offer.discountPrice)
        .Add("source", VNLGameConstants::lastPlayedScene.Get())
        .AddIfGiven("button_name", buttonName)
        .Add("action", action)
        .Send();
}
