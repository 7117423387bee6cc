/*
 * Starts the game offline and feeds the car catalogue altered copies of its own built-in
 * documents, to see which one wins, what is stored and whether the category lists follow. The
 * choice depends on three things that tests set before a load: the text served, the file in the
 * cache and the version kept in the preferences. The first car's coin price shows which document
 * is in force: 111 marks a served one, 222 a cached one, and the built-in price neither. Further
 * tests overlay single car entries, and the price table is tested on its own, without the game.
 */
#include <set>

#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/price_conversions.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/upsell.h"
#include "game/core/constants/versions.h"
#include "support/game_test.h"

using namespace VNLGameConstants;

namespace {

/// The catalogue of an offline start, and documents made from its own built-in one with a marked first car.
class CarCatalogue : public GameTest {
protected:
    // The version and the price are noted before a test loads anything, since later loads replace
    // the cars that they are read from.
    CarCatalogue() {
        Launch({.offline = true});
        catalogue = CarDynamicData::carDynamicData.Get();
        builtInVersion = catalogue->localCarDataSO.version;
        builtInCoins = catalogue->DynamicCars.at(0)->_CoinValue;
    }

    /// The built-in document with the first car's coin price changed to `coins`.
    std::string CarDocument(int coins, std::optional<float> version, std::string firstName = {}) const {
        const Json original = Json::Parse(catalogue->localCarDataSO.txtCD_android).value();
        Json entries = Json::Array();
        for (size_t i = 0; i < original["Cardata"].Size(); ++i) {
            Json entry = original["Cardata"][i];
            // Only the first entry is touched and the rest go in as they are, so the document
            // stays sound unless the caller's name spoils it.
            if (i == 0) {
                entry.Set("Coin_V", coins);
                if (!firstName.empty()) entry.Set("Name", firstName);
            }
            entries.Add(std::move(entry));
        }
        Json document = Json::Object({{"Cardata", std::move(entries)}});
        // With no version the key is left out altogether, which is a case of its own and not the
        // same as a version of 0.
        if (version) document.Set("Version", *version);
        return document.Dump();
    }

    // The built-in price table with nothing but its version changed, so a refusal cannot be due to
    // its prices.
    static std::string PriceDocument(float version) {
        Json document =
            assets::ReadJson(std::string(CarsCustomisationPriceDynamicDataLocalFileResourcesPath) + ".json");
        document.Set("Version", version);
        return document.Dump();
    }

    static std::optional<std::string> Cached(std::string_view file) { return files::Read(files::DataPath(file)); }
    static void Cache(std::string_view file, const std::string& text) {
        // An ASSERT needs a function that returns void, and when it fails it leaves only this
        // helper: the calling test goes on.
        ASSERT_TRUE(files::Write(files::DataPath(file), text));
    }

    int FirstCarCoins() const { return catalogue->DynamicCars.at(0)->_CoinValue; }

    /// Each car of the load in force is in exactly one category list: the lists were rebuilt from this load.
    void ExpectListsRebuilt() const {
        // MYCARS ends the loop and stays out of it, because it repeats cars that are in other
        // lists and would make the total too high. The step by one relies on the categories before
        // it having consecutive values.
        size_t listed = 0;
        for (VehicleCategory category = VehicleCategory::MUSCLE; category < VehicleCategory::MYCARS;
             category = static_cast<VehicleCategory>(static_cast<int>(category) + 1)) {
            for (const CarRecord& car : catalogue->CarsOf(category)) {
                // A car left over from an earlier load is not among the current ones and would be
                // counted 0 times. The total at the end then catches cars that no list took up.
                EXPECT_TRUE(std::ranges::count(catalogue->DynamicCars, car) == 1) << car->_CarName;
                ++listed;
            }
        }
        EXPECT_EQ(listed, catalogue->DynamicCars.size());
    }

    CarDynamicData* catalogue = nullptr;
    float builtInVersion = 0;
    int builtInCoins = 0;
};

TEST_F(CarCatalogue, TheNewestSoundCarDocumentWinsAndOnlyANewerOneIsCached) {
    // If the built-in price were 111 as well, it could not be told from the served document.
    ASSERT_NE(builtInCoins, 111);
    const float b = builtInVersion;
    // In the second case the served version b + 1 equals the stored one, so it is not newer and
    // the cached 222 is used. A document without a version loses to a cached one; with nothing
    // cached its cars are used, but neither the stored version nor the cache changes.
    const struct {
        const char* what;
        float stored;
        std::optional<float> cachedVersion;  ///< Its coins are 222.
        std::optional<float> remoteVersion;  ///< Its coins are 111.
        int coins;
        float storedAfter;
        std::optional<float> cachedAfter;
    } cases[] = {
        {"a newer remote", b, std::nullopt, b + 1, 111, b + 1, b + 1},
        {"the same version again", b + 1, b + 1, b + 1, 222, b + 1, b + 1},
        {"no version, with a cache", 0, b, std::nullopt, 222, 0, b},
        {"no version, nothing cached", 0, std::nullopt, std::nullopt, 111, 0, std::nullopt},
    };
    for (const auto& one : cases) {
        // The case before may have left a cached file, so each one starts without any.
        files::Remove(files::DataPath(CarDynamicData::fileNameCarData));
        if (one.cachedVersion) Cache(CarDynamicData::fileNameCarData, CarDocument(222, one.cachedVersion));
        dynamicVersionDynamicCars = one.stored;

        catalogue->PopulateValues(false, CarDocument(111, one.remoteVersion));
        EXPECT_EQ(FirstCarCoins(), one.coins) << one.what;
        EXPECT_EQ(dynamicVersionDynamicCars.Get(), one.storedAfter) << one.what;
        const std::optional<std::string> cached = Cached(CarDynamicData::fileNameCarData);
        // Has to stop the test on a mismatch, because the check below reads the expected version,
        // which exists only when a cached file was expected.
        ASSERT_EQ(cached.has_value(), one.cachedAfter.has_value()) << one.what;
        if (cached) {
            EXPECT_EQ(Json::Parse(*cached).value()["Version"].Float(), *one.cachedAfter) << one.what;
        }
    }
}

TEST_F(CarCatalogue, AnOfflineStartTakesTheCacheOnlyWhenItsVersionIsAbove) {
    Cache(CarDynamicData::fileNameCarData, CarDocument(222, builtInVersion + 1));
    // The cached file is the same both times. What decides is the stored version: at the built-in
    // version the cache is passed over, one above it the cache is taken.
    for (const auto& [stored, coins] : {std::pair{builtInVersion, builtInCoins}, {builtInVersion + 1, 222}}) {
        dynamicVersionDynamicCars = stored;
        catalogue->LoadValuesOffline();
        EXPECT_EQ(FirstCarCoins(), coins) << "stored " << stored;
    }
}

TEST_F(CarCatalogue, AFaultyCarDocumentChangesNothingYetTheCarsAreStillSortedAndGranted) {
    // A newer cached document is the sound one to fall back on.
    Cache(CarDynamicData::fileNameCarData, CarDocument(222, builtInVersion + 1));
    // The stored version has to go up along with the cached file, or the fallback would be the
    // built-in document.
    dynamicVersionDynamicCars = builtInVersion + 1;
    // Grants all cars, so isAllCarUnlocked further down shows that the purchase is applied again
    // after a load that was refused.
    ComboPurchased = true;

    // Two names that would lead elsewhere as a path, a text that is no object, and a name that is
    // no text. The first two carry a version five above the built-in one, so they are refused for
    // the name and not for being old.
    const std::string faulty[] = {
        CarDocument(111, builtInVersion + 5, "../../preferences.json"),
        CarDocument(111, builtInVersion + 5, "CarsPrefab/Other"),
        "[1, 2, 3]",
        R"({"Cardata": [{"Name": 7}], "Version": 9})",
    };
    for (const std::string& text : faulty) {
        // Each faulty text has to leave the prices, the stored version and the cached file as they
        // were, so the next round starts from the same state and no reset is needed.
        catalogue->PopulateValues(false, text);
        EXPECT_EQ(FirstCarCoins(), 222) << text.substr(0, 80);
        EXPECT_EQ(dynamicVersionDynamicCars.Get(), builtInVersion + 1);
        const Json cached = Json::Parse(Cached(CarDynamicData::fileNameCarData).value()).value();
        EXPECT_EQ(cached["Cardata"][0]["Coin_V"].Int(), 222) << "the cache is left alone";
        ExpectListsRebuilt();
        EXPECT_TRUE(catalogue->isAllCarUnlocked());
    }

    // A cache that went bad is passed over at every start, and the lists still come.
    Cache(CarDynamicData::fileNameCarData, "not a document");
    // The stored version is still one above the built-in one, so the cache is really tried; its
    // text cannot be read and the built-in document steps in.
    catalogue->LoadValuesOffline();
    EXPECT_EQ(FirstCarCoins(), builtInCoins);
    ExpectListsRebuilt();
}

TEST_F(CarCatalogue, APriceTextThatIsNoTableKeepsTheSoundTableAndIsNotCached) {
    // The table gives its version only through this getter, so the version serves as the sign of
    // which table is in force.
    const float builtIn = catalogue->GetCarCustomisationPriceDataVersion();
    ASSERT_GT(builtIn, 0);
    // Some of these are no JSON object at all; others are objects whose price lists are missing,
    // empty or of the wrong kind. A version of 9 does not help them: the content is judged, not
    // the number alone.
    for (const char* text : {"[]", "\"cheap\"", "{\"Version\": 9, \"ColorPrc\": 3}", "{}", "null", "  ",
                             "{\"Version\": 9, \"ColorPrc\": [], \"RimPrc\": []}"}) {
        catalogue->PopulateCarCustomisationPriceValues(false, text);
        EXPECT_EQ(catalogue->GetCarCustomisationPriceDataVersion(), builtIn) << text;
        // Still 0 means that no served table has ever been accepted.
        EXPECT_EQ(dynamicCarCustomisationPriceDataVersion.Get(), 0) << text;
        EXPECT_FALSE(Cached(CarDynamicData::fileNameCarCustomisationData)) << text;
    }

    // The control case: a sound table that is one version newer moves the table in force and the
    // stored version together, and leaves the cached file that the next cases need.
    catalogue->PopulateCarCustomisationPriceValues(false, PriceDocument(builtIn + 1));
    EXPECT_EQ(catalogue->GetCarCustomisationPriceDataVersion(), builtIn + 1);
    EXPECT_EQ(dynamicCarCustomisationPriceDataVersion.Get(), builtIn + 1);
    // A served text that is no table leaves the built-in one in force, the cached one on disk for the next start; an
    // empty one is no document and goes by the cache.
    const struct {
        const char* text;
        float version;
    } afterACache[] = {{"[]", builtIn}, {"{\"Version\": 9, \"ColorPrc\": 3}", builtIn}, {"", builtIn + 1}};
    for (const auto& c : afterACache) {
        catalogue->PopulateCarCustomisationPriceValues(false, c.text);
        // After "[]" the version falls from builtIn + 1 back to builtIn, so a refused text does
        // not simply keep the table that was in force. The empty text comes last and brings the
        // cached table back.
        EXPECT_EQ(catalogue->GetCarCustomisationPriceDataVersion(), c.version) << c.text;
        EXPECT_TRUE(Cached(CarDynamicData::fileNameCarCustomisationData)) << c.text;
    }
}

TEST_F(CarCatalogue, ADocumentWithoutCarEntriesFailsBeforeItTakesItsVersion) {
    // A copy, so the loads that fail here do not touch the list that the catalogue itself holds.
    CarData list = catalogue->localCarDataSO.Copy();
    const float authored = list.version;
    for (const char* text : {R"({"Version": 42})", R"({"Version": 42, "Cardata": {}})"}) {
        // Were the version set before the entries are checked, the list would claim 42 while it
        // still held its old cars.
        EXPECT_THROW(list.LoadValues(Json::Parse(text).value(), catalogue->localCustomisationPricingDataSO),
                     std::runtime_error)
            << text;
        EXPECT_EQ(list.version, authored) << text;
    }
}

TEST_F(CarCatalogue, TheBuiltInFleetHasEveryCarThatTheGameNamesAndOpensEachListOffline) {
    // Two lists are written in capitals and looked up without case; the others give exact ids.
    std::vector<std::string> inCapitals = GameOverCarUpsellOrder;
    inCapitals.insert(inCapitals.end(), NoInteriorViewCars.begin(), NoInteriorViewCars.end());
    // The second argument makes the lookup ignore case; without it the name has to match letter
    // for letter.
    for (const std::string& name : inCapitals) EXPECT_TRUE(catalogue->GetCarProperties(name, true)) << name;
    std::vector<std::string> named = PopularCars;
    named.insert(named.end(), {DefaultCar, WashingtonCar, LaCar});
    for (const std::string& name : named) EXPECT_TRUE(catalogue->GetCarProperties(name)) << name;

    std::set<std::string> ids;
    int downloadable = 0;
    for (const CarRecord& car : catalogue->DynamicCars) {
        // insert tells whether the id was new, so a repeated id fails here with its name.
        EXPECT_TRUE(ids.insert(car->_CarName).second) << car->_CarName << " twice";
        EXPECT_FALSE(car->title.empty()) << car->_CarName;
        EXPECT_EQ(car->_IsCarUnlocked, car->_CarName == DefaultCar) << car->_CarName;
        EXPECT_TRUE(car->_Health >= 1 && car->_Health <= 6) << car->_CarName;
        downloadable += car->isAssetBundle;
        if (car->Offers(CustomiseOptions::COLORS)) {
            // Stops on a wrong size, since back() on an empty list is undefined. The spectrum
            // price is the last of the five.
            ASSERT_EQ(car->_ColorPricing.size(), 5u) << car->_CarName;
            EXPECT_TRUE(car->_ColorPricing.back().isSpectrum) << car->_CarName;
        }
        for (const auto& [kind, prices] : {std::pair{CustomiseOptions::DECALS, &car->_DecalsPricing},
                                           {CustomiseOptions::RIMS, &car->_RimPricing},
                                           {CustomiseOptions::SPOILERS, &car->_SpoilerPricing}}) {
            // Only kinds that the car offers are checked; for the others the document may hold no
            // prices.
            if (car->Offers(kind)) {
                EXPECT_EQ(prices->size(), 4u) << car->_CarName;
            }
        }
    }
    // Lower bounds and not exact counts, so cars can be added to the document without a change
    // here. The batch test further down needs the four downloadable ones.
    EXPECT_GE(ids.size(), 127u);
    EXPECT_GE(downloadable, 4);
    EXPECT_TRUE(catalogue->GetCarProperties(WashingtonCar)->isAssetBundle);
    EXPECT_FALSE(catalogue->GetCarProperties(LaCar)->isAssetBundle);

    // A category switch shows its first car without a download.
    for (const VehicleCategory category : EnumValues<VehicleCategory>()) {
        // What is in MYCARS depends on what the player has, not on the document alone, so nothing
        // is asked of its first car.
        if (category == VehicleCategory::MYCARS) continue;
        const std::vector<CarRecord>& cars = catalogue->CarsOf(category);
        ASSERT_FALSE(cars.empty()) << EnumName(category);
        EXPECT_FALSE(cars.front()->isAssetBundle) << EnumName(category);
    }
}

TEST_F(CarCatalogue, ACarEntryOverlaysWhatItCarriesAndResetsOnlyTheKindsItMust) {
    const CustomisationPricingData table = catalogue->localCustomisationPricingDataSO;
    // Each part of the test loads into a fresh copy of the default car, so one overlay does not
    // show in the next and the catalogue keeps its record.
    const auto Copy = [&] { return _DynamicCarProperties(*catalogue->GetCarProperties(DefaultCar)); };
    const _DynamicCarProperties authored = Copy();
    // The checks below compare decal and neon prices, which say something only for a car that
    // offers both.
    ASSERT_TRUE(authored.Offers(CustomiseOptions::DECALS) && authored.Offers(CustomiseOptions::NEONS));

    _DynamicCarProperties bare = Copy();
    // An entry with nothing but a name shows the two kinds of field: the unlock flags fall to
    // false and the decals go back to four default prices, while the coin value and the neon
    // prices stay as they were.
    bare.LoadDynamicCarProperties(Json::Parse(R"({"Name": "Renamed"})").value(), table);
    EXPECT_EQ(bare._CarName, "Renamed");
    EXPECT_FALSE(bare._IsCarUnlocked || bare._UnlockByCoin || bare._UnlockByIAP || bare._UnlockByAds ||
                 bare._IsTestDrive);
    EXPECT_EQ(bare._CoinValue, authored._CoinValue);
    ASSERT_EQ(bare._DecalsPricing.size(), 4u);
    EXPECT_EQ(bare._DecalsPricing[3].VideoAds, 2);
    EXPECT_EQ(bare._DecalsPricingLabel[3], OptionTier::BASIC1);
    EXPECT_EQ(bare._NeonPricing.size(), authored._NeonPricing.size());

    _DynamicCarProperties priced = Copy();
    // A price text holds one digit for each option, and the digit is the tier. "123" gives BASIC1,
    // BASIC2 and HOT. 1111 has four digits for five colours, so the fifth matte price is NONE,
    // while 22222 covers all five.
    priced.LoadDynamicCarProperties(Json::Parse(R"({"Name": "X", "Coin_V": 0, "ColorP": {"Mtt": 1111, "Mtl": 22222},
                                                    "NeonP": "123", "DecalP": "9x"})")
                                        .value(),
                                    table);
    // A coin price of 0 means not for sale for coins, and the writer leaves the key out.
    EXPECT_FALSE(priced._UnlockByCoin);
    EXPECT_FALSE(priced.Serialize().Has("Coin_V"));
    ASSERT_EQ(priced._ColorPricing.size(), 5u);
    EXPECT_EQ(priced._ColorPricing[3]._mattePricingLabel, OptionTier::BASIC1);
    EXPECT_EQ(priced._ColorPricing[4]._mattePricingLabel, OptionTier::NONE);
    EXPECT_EQ(priced._ColorPricing[4]._metalPricingLabel, OptionTier::BASIC2);
    EXPECT_EQ(priced._NeonPricingLabel,
              (_DynamicCarProperties::Labels{OptionTier::BASIC1, OptionTier::BASIC2, OptionTier::HOT}));
    // For "9x" the digit 9 is kept as it stands though no tier is expected for it, the x becomes
    // NONE, and the third decal lies beyond the text and keeps the default of BASIC1 with two
    // videos.
    EXPECT_EQ(static_cast<int>(priced._DecalsPricingLabel.at(0)), 9);
    EXPECT_EQ(priced._DecalsPricingLabel.at(1), OptionTier::NONE);
    EXPECT_EQ(priced._DecalsPricingLabel.at(2), OptionTier::BASIC1);
    EXPECT_EQ(priced._DecalsPricing.at(2).VideoAds, 2);
    EXPECT_EQ(priced.Serialize()["ColorP"]["Mtt"].Int(), 1111);
    // Glossy and chrome were not in the entry, and they are written as 0 and not left out.
    for (const auto& [finish, packed] : {std::pair{"Gls", 0}, {"Mtl", 22222}, {"Chr", 0}, {"Mtt", 1111}}) {
        ASSERT_TRUE(priced.Serialize()["ColorP"].Has(finish)) << finish << ": every finish is written";
        EXPECT_EQ(priced.Serialize()["ColorP"][finish].Int(), packed) << finish;
    }

    // A flag is set by any number but 0; only amounts are kept from going below 0.
    _DynamicCarProperties flagged = Copy();
    // The -5 is raised to 0, and a price of 0 closes the sale for coins. The flags are not treated
    // that way: -1 is not 0, so it counts as set.
    flagged.LoadDynamicCarProperties(Json::Parse(R"({"IsU": -1, "U_IAP": -1, "Coin_V": -5})").value(), table);
    EXPECT_TRUE(flagged._IsCarUnlocked);
    EXPECT_TRUE(flagged._UnlockByIAP);
    EXPECT_FALSE(flagged._UnlockByCoin);

    // What the writer puts down, the reader takes up again unchanged.
    _DynamicCarProperties reread = Copy();
    // Reads into a new copy of the default car and not into `priced`, so a value that the writer
    // forgot would show up as the default car's own.
    reread.LoadDynamicCarProperties(priced.Serialize(), table);
    EXPECT_EQ(reread.Serialize(), priced.Serialize());
}

TEST_F(CarCatalogue, TheListsFollowTheStoredUnlocksAndThePopularNames) {
    // A car bought from the stored flag loses its coin price; one that the document opens is shown but not owned.
    const CarRecord bought = catalogue->CarsOf(VehicleCategory::SPORTS).at(1);
    const CarRecord given = catalogue->CarsOf(VehicleCategory::SUV).at(1);
    // A car without any price would pass the check that its prices are gone without anything
    // having happened.
    ASSERT_TRUE(bought->_UnlockByCoin || bought->_UnlockByAds || bought->_UnlockByIAP);
    // This one is unlocked in the stored flags, the other only on its record. That difference
    // decides which of them counts as owned further down.
    UnlockCar(bought->_CarName);
    given->_IsCarUnlocked = true;
    // An unknown name and a repeated one are put in on purpose: the first has to drop out, the
    // second to stay, and the order has to be kept.
    PopularCars = std::vector<std::string>{"nobody", bought->_CarName, DefaultCar, bought->_CarName};
    catalogue->UpdateCategoryLists();

    EXPECT_FALSE(bought->_UnlockByCoin || bought->_UnlockByAds || bought->_UnlockByIAP);
    const std::vector<CarRecord>& mine = catalogue->CarsOf(VehicleCategory::MYCARS);
    for (const CarRecord& car : {bought, given}) EXPECT_EQ(std::ranges::count(mine, car), 1) << car->_CarName;
    // Built from the stored unlocks and not from the MYCARS list, which is why `given` is missing
    // here although it is shown there.
    const std::vector<std::string> owned = catalogue->GetUnlockedCarList();
    EXPECT_EQ(std::ranges::count(owned, given->_CarName), 0);
    EXPECT_EQ(std::ranges::count(owned, bought->_CarName), 1);

    std::vector<std::string> popular;
    for (const CarRecord& car : catalogue->CarsOf(VehicleCategory::POPULAR)) popular.push_back(car->_CarName);
    EXPECT_EQ(popular, (std::vector<std::string>{bought->_CarName, DefaultCar, bought->_CarName}));

    EXPECT_TRUE(catalogue->GetCarProperties("ford_mustang", true));
    EXPECT_FALSE(catalogue->GetCarProperties("ford_mustang"));
    // An unknown name falls back to MUSCLE, so the answer alone does not tell whether the car
    // exists.
    EXPECT_EQ(CarDynamicData::GetTheVehicleCategoryOfThisCar("nobody"), VehicleCategory::MUSCLE);
}

TEST_F(CarCatalogue, DownloadsComeInBatchesAndTestDrivesCountDown) {
    std::vector<std::string> downloadable;
    // The batches follow the sorted order, so the expected names are gathered from the sorted list
    // and not from the loaded one.
    for (const CarRecord& car : catalogue->SortedDynamicCars) {
        if (car->isAssetBundle) downloadable.push_back(car->_CarName);
    }
    ASSERT_GE(downloadable.size(), 4u);
    const std::string& first = downloadable.front();
    // The batch begins with the car that was asked for and goes on with the next downloadable
    // ones.
    EXPECT_EQ(catalogue->GetNextAssetBundleCarNames(first, 3),
              (std::vector<std::string>(downloadable.begin(), downloadable.begin() + 3)));
    // Only three cars remain from here on, fewer than the five asked for. The answer is then the
    // one car alone and not the three that are left.
    const std::string& thirdLast = downloadable.end()[-3];
    EXPECT_EQ(catalogue->GetNextAssetBundleCarNames(thirdLast, 5), std::vector<std::string>{thirdLast});
    // A car that needs no download comes back alone, whatever the size of the batch.
    EXPECT_EQ(catalogue->GetNextAssetBundleCarNames(DefaultCar, 3), std::vector<std::string>{DefaultCar});

    const auto testDriven = std::ranges::find_if(
        catalogue->SortedDynamicCars, [](const CarRecord& car) { return car->_IsTestDrive && !car->_IsCarUnlocked; });
    ASSERT_NE(testDriven, catalogue->SortedDynamicCars.end());
    const std::string name = (*testDriven)->_CarName;
    EXPECT_EQ(catalogue->GetTestDriveBalance(name), 0) << "its videos are still owed";
    // The stored number is what is still owed, so 0 opens the test drive and the full number of
    // levels becomes the balance.
    prefs::SetInt(name + "_testDriveUnlockWatchAdsCount", 0);
    EXPECT_EQ(catalogue->GetTestDriveBalance(name), testDriveLevelsCount.Get());
    // Here too the stored number counts down: 0 means that no levels are left, although the key
    // speaks of levels played.
    prefs::SetInt(name + "_testDriveUnlockedLevelPlayedCount", 0);
    EXPECT_EQ(catalogue->GetTestDriveBalance(name), 0);
    EXPECT_EQ(catalogue->GetTestDriveBalance(DefaultCar), 0);

    // Both prefixes are read, and a missing alpha counts as full. 80 in hexadecimal is 128, hence
    // 128 / 255 for green.
    for (const char* text : {"#FF8000", "0xFF8000FF"})
        EXPECT_EQ(pricing::hexToColor(text), Color(1, 128 / 255.f, 0, 1));
    EXPECT_EQ(pricing::hexToColor("NULL"), Color(0, 0, 0, 0));
}

}  // namespace

TEST(PriceTable, TiersResolveToTheFirstRowOfTheirKindAndCarryTheirNameIntoTheOptionsLabel) {
    // The rows cover the odd cases: 2.9 videos are cut to 2, amounts that are left out count as 0,
    // a row without "Lab" is BASIC1, and "hot" in small letters is no known name and becomes NONE.
    const std::optional<Json> document = Json::Parse(R"({
        "RimPrc": [{"V": 2.9, "C": 300, "Lab": "HOT"}, {"V": 9, "Lab": "HOT"}, {"K": 4, "Lab": "IAP"},
                   {"B": 1}, {"C": 5, "Lab": "hot"}],
        "PolPrc": [{"V": 4, "K": 4, "B": 4, "C": 1200, "Lab": "SPECIAL"}]})");
    ASSERT_TRUE(document);
    const CustomisationPricingData table(*document);
    EXPECT_EQ(table.version, 1) << "a document without a version";
    EXPECT_TRUE(table.isDataSet);
    EXPECT_EQ(table.rimPricingData.size(), 5u);
    EXPECT_TRUE(table.colorPricingData.empty());

    using Tier = OptionTier;
    // The tier and the kind are what is asked for; the amounts, the label and the flag are what
    // the price built from the found row has to hold.
    struct Case {
        Tier tier;
        CustomiseOptions kind;
        int videos, keys, blueprints, coins;
        CustomOptionType label;
        bool byIAP;
    };
    for (const Case& each : std::initializer_list<Case>{
             {Tier::HOT, CustomiseOptions::RIMS, 2, 0, 0, 300, CustomOptionType::HOT, false},  // first of two wins
             {Tier::IAP, CustomiseOptions::RIMS, 0, 4, 0, 0, CustomOptionType::IAP, true},
             {Tier::BASIC1, CustomiseOptions::RIMS, 0, 0, 1, 0, CustomOptionType::BASIC1, false},  // "Lab" absent
             {Tier::NONE, CustomiseOptions::RIMS, 0, 0, 0, 5, CustomOptionType::NONE,
              false},  // a name matched as written
             {Tier::SPECIAL, CustomiseOptions::POLICE_DECAL, 4, 4, 4, 1200, CustomOptionType::SPECIAL, false},
             {Tier::PERFECT, CustomiseOptions::RIMS, 0, 0, 0, 0, CustomOptionType::BASIC1, false},  // no such row
             {Tier::HOT, CustomiseOptions::COLORS, 0, 0, 0, 0, CustomOptionType::BASIC1, false},    // no rows at all
             {Tier::HOT, static_cast<CustomiseOptions>(3), 0, 0, 0, 0, CustomOptionType::BASIC1, false},
         }) {
        // A tier without a row, a kind without rows and an unknown kind all give a zero row
        // labelled BASIC1. The label therefore does not show that the search failed.
        const CustomOptionPricing price(table.GetPricingDataFromType(each.tier, each.kind), "", "");
        const std::string what = EnumName(each.tier) + " of " + std::to_string(static_cast<int>(each.kind));
        EXPECT_EQ(price.VideoAds, each.videos) << what;
        EXPECT_EQ(price.Keys, each.keys) << what;
        EXPECT_EQ(price.Blueprints, each.blueprints) << what;
        EXPECT_EQ(price.Coins, each.coins) << what;
        EXPECT_EQ(price.Label, each.label) << what;
        EXPECT_EQ(price.unlockByIAP, each.byIAP) << what;
        EXPECT_TRUE(price.iapId.empty()) << what;
    }
    EXPECT_EQ(CustomisationPricingData().GetPricingDataFromType(Tier::HOT, CustomiseOptions::RIMS).Coins, 0)
        << "a table that holds no prices answers the zero row";
    EXPECT_EQ(table.GetPricingDataIndexFromType(Tier::IAP, CustomiseOptions::RIMS), 2);
    // A tier that is not found gives 0, which is also the index of the first row, so the index
    // alone does not tell a miss from a hit.
    EXPECT_EQ(table.GetPricingDataIndexFromType(Tier::PERFECT, CustomiseOptions::RIMS), 0);
    EXPECT_EQ(table.rimPricingData[0].ToString(), "V:2,K:0,C:300,B:0,Lab:HOT");
    const CustomOptionPricing hot(table.rimPricingData[0], "", "");
    EXPECT_EQ(hot.ToString(), "V:2,K:0,C:300,B:0,Label:HOT");
    // The way to recognise a miss: the row given for it has no amount at all.
    EXPECT_TRUE(
        CustomOptionPricing(table.GetPricingDataFromType(Tier::MAX, CustomiseOptions::RIMS), "", "").isAllZero());
    // A product id and price text are kept when given, and an empty one leaves the field as it was.
    const CustomOptionPricing sold(table.rimPricingData[0], "com.vornel.qmrt.rims", "$ 0.99");
    EXPECT_EQ(sold.iapId, "com.vornel.qmrt.rims");
    EXPECT_EQ(sold.iapValue, "$ 0.99");
    EXPECT_TRUE(hot.iapId.empty() && hot.iapValue.empty());

    FinishOptionPricing color;
    // 7 is no finish of the enumeration. Setting and reading both fall back to glossy, so the
    // price lands in one known place and the matte price keeps its default.
    color.SetPricing(hot, static_cast<CarPaintFinish::Type>(7));
    EXPECT_EQ(color.GetPricings(CarPaintFinish::Type::GLOSSY).Coins, 300) << "an unknown finish is glossy";
    EXPECT_EQ(color.GetPricings(static_cast<CarPaintFinish::Type>(7)).Coins, 300);
    EXPECT_EQ(color.GetPricings(CarPaintFinish::Type::MATTE).VideoAds, 2) << "a new colour costs two videos";
}
