/*
 * Follows translation tables from the content server or the disk into the texts that the game
 * shows. A table is asked for by name, type and version, stored in the localisation folder and
 * noted in the preferences, so a later run can use it without a connection. The tests imitate such
 * a run by making the component anew, and several empty the extra tables first, as those outlast
 * the component. Bad names, addresses, contents and bundles have to leave neither a text nor a
 * file behind.
 */
#include "game/device/languages/dynamic_localisation.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/content/bundles/asset_bundle.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

using Type = LocalisationAsset::Type;

/// The content server ships "sample_texts.csv", which renames the share button.
class DynamicLocalisationTest : public GameTest {
protected:
    void SetUp() override {
        Prepare();
        StartTables();
    }

    /// A fresh run's downloader, as the first scene makes it.
    static void StartTables() {
        LoadScene([](Object& root) { root.AddChild("Localisation").Add<DynamicLocalisation>(); });
    }

    static DynamicLocalisation& Tables() { return *DynamicLocalisation::Instance; }
    // A CSV table is stored under its name with the extension, a bundle under its bare name.
    static std::string Stored(std::string_view name) { return files::DataPath("Localisation/" + std::string(name)); }

    static const inline LocalisationAsset kSample{1, Type::CSV, "sample_texts", ""};
};

TEST_F(DynamicLocalisationTest, ATableIsFetchedOnceAndServesAgainOffline) {
    Tables().AddLocalisations({kSample});
    ASSERT_TRUE(RunUntil([] { return Tables().IsAssetLoaded("sample_texts"); }, 10));
    EXPECT_EQ(Tr("SettingsScreen.Share"), "Invite a friend");
    EXPECT_TRUE(files::Exists(Stored("sample_texts.csv")));
    // The preference holds the version of the stored copy, here the 1 of kSample.
    EXPECT_EQ(prefs::GetInt("localize_sample_texts"), 1);

    // The next run has no connection, and the stored copy is current.
    localisation::SetExtraTables({});
    // With the extra tables emptied and the connection gone, the file on disk is the one source
    // left that can bring the text back.
    network::SetConnected(false);
    StartTables();
    Tables().AddLocalisations({kSample});
    ASSERT_TRUE(RunUntil([] { return Tables().IsAssetLoaded("sample_texts"); }, 10));
    EXPECT_EQ(Tr("SettingsScreen.Share"), "Invite a friend");
}

TEST_F(DynamicLocalisationTest, NamesAndAddressesFromOutsideCannotReachBeyondTheFolder) {
    // This is a well-formed table outside the folder, so reading it by whatever route would show
    // up as "Leaked" on the share button.
    files::Write(files::DataPath("secret.csv"), "Key,English\nSettingsScreen.Share,Leaked\n");
    const std::string local = "file://" + files::DataPath("secret.csv");
    // The first six entries vary the name, with parent and current folders, an empty name and both
    // kinds of separator. The last two have plain names and vary the scheme of the address.
    const std::vector<LocalisationAsset> hostile{
        {1, Type::CSV, "../escaped", ""},
        {1, Type::CSV, "..", ""},
        {1, Type::CSV, ".", ""},
        {1, Type::CSV, "", ""},
        {1, Type::CSV, "nested/table", ""},
        {1, Type::CSV, "back\\slash", ""},
        {1, Type::CSV, "from_disk", local},
        {1, Type::CSV, "from_ftp", "ftp://127.0.0.1/sample_texts.csv"},
    };
    Tables().AddLocalisations(hostile);
    RunFor(3);
    for (const LocalisationAsset& asset : hostile) EXPECT_FALSE(Tables().IsAssetLoaded(asset.name)) << asset.name;
    EXPECT_NE(Tr("SettingsScreen.Share"), "Leaked");
    // Seen from the localisation folder, "../escaped" lands in the data folder itself, so this
    // path is built without Stored.
    EXPECT_FALSE(files::Exists(files::DataPath("escaped.csv")));
    EXPECT_FALSE(files::Exists(Stored("from_disk.csv")));
    EXPECT_FALSE(files::Exists(Stored("from_ftp.csv")));
}

TEST_F(DynamicLocalisationTest, AnUnreadableDownloadIsFetchedAgainNextTime) {
    // Served, but not a table: its first cell is no key column.
    LocalisationAsset table = kSample;
    // The address leads to a real document, so the download itself succeeds and the rejection has
    // to come from reading it as a table.
    table.url = services::Url("documents/customisation_prices.json");
    Tables().AddLocalisations({table});
    RunFor(3);
    EXPECT_FALSE(Tables().IsAssetLoaded(table.name));
    EXPECT_FALSE(files::Exists(Stored("sample_texts.csv"))) << "a kept copy would count as current for ever";

    // The next run, under the same version, finds a table there.
    table.url.clear();
    StartTables();
    // The version is the same as before, so this fetch takes place because the failed one left no
    // copy that counts as current.
    Tables().AddLocalisations({table});
    ASSERT_TRUE(RunUntil([] { return Tables().IsAssetLoaded("sample_texts"); }, 10));
    EXPECT_EQ(Tr("SettingsScreen.Share"), "Invite a friend");
}

TEST_F(DynamicLocalisationTest, TheTablesAreLaidOnceAListChangesAndNotAtAllWhenNoneArrives) {
    int laid = 0;
    // Declared after the count that its handler refers to, and so destroyed before it.
    Owner counter;
    Tables().AssetsLoaded.Add(counter, [&laid] { ++laid; });

    Tables().AddLocalisations({kSample});
    ASSERT_TRUE(RunUntil([&laid] { return laid > 0; }, 10));
    Tables().AddLocalisations({kSample});
    RunFor(1);
    EXPECT_EQ(laid, 1) << "the same list again changes nothing";

    network::SetConnected(false);
    // One missing table of each type, neither of them on disk. The list differs from the last one,
    // so it is not passed over as unchanged.
    Tables().AddLocalisations({{1, Type::CSV, "first_missing", ""}, {1, Type::BUNDLE, "second_missing", ""}});
    RunFor(3);
    EXPECT_EQ(laid, 1) << "no table arrived, so none is laid and no one is told";
    EXPECT_FALSE(Tables().IsAssetLoaded("first_missing"));
    // Zero is what an unset preference reads as: a failed fetch records no version.
    EXPECT_EQ(prefs::GetInt("localize_first_missing"), 0);
}

TEST_F(DynamicLocalisationTest, ABundledTableIsReadFromItsBundleAndABundleWithoutItIsDropped) {
    using VNL::AssetBundleHandler::AssetBundle;
    const std::string table = "Key,English\nSettingsScreen.Share,Share from a bundle\n";
    struct Case {
        const char* name;
        std::vector<VNL::AssetBundleHandler::BundleAsset> assets;  ///< None: the file is no bundle.
        bool laid;
    };
    // The table is found by the asset's name and kind: "bundled_texts" has both right,
    // "other_texts" holds a table under another name, and "sprite_texts" has the right name on a
    // manifest instead of a text.
    const Case cases[] = {
        {"bundled_texts", {{"bundled_texts", "text", table}}, true},
        {"other_texts", {{"bundled_texts", "text", table}}, false},
        {"sprite_texts", {{"sprite_texts", "manifest", "{}"}}, false},
        {"broken_texts", {}, false},
    };
    for (const Case& one : cases) {
        if (one.assets.empty()) {
            files::Write(Stored(one.name), "not a zip archive");
        } else {
            ASSERT_TRUE(AssetBundle::Write(Stored(one.name), one.name, one.assets));
        }
        prefs::SetInt("localize_" + std::string(one.name), 1);  // Current, so it is read from disk at once.
        // The extra tables outlast a scene, so the first case's text would otherwise still answer
        // in the later ones.
        localisation::SetExtraTables({});
        StartTables();
        Tables().AddLocalisations({{1, Type::BUNDLE, one.name, ""}});
        // No wait is needed here: a current copy is read within the call above.
        EXPECT_EQ(Tables().IsAssetLoaded(one.name), one.laid) << one.name;
        EXPECT_EQ(Tr("SettingsScreen.Share") == "Share from a bundle", one.laid) << one.name;
        EXPECT_EQ(files::Exists(Stored(one.name)), one.laid) << one.name << ": a kept copy would count as current";
    }
}

}  // namespace
