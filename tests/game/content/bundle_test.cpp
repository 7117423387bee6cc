/*
 * Checks how bundle files are written, opened and refused. A bundle is a zip archive whose
 * `bundle.json` lists named, typed assets and the entry that holds each. Valid files come from
 * `AssetBundle::Write`; damaged ones are made by altering their bytes, and malformed ones are
 * built with libzip directly, past any checks of the writer. Opening must yield either a complete
 * bundle or null, in most refusals with a message checked as well. The last test turns to the
 * registry that keeps opened bundles by path and version.
 */
#include <zip.h>

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "game/content/asset_bundle_ref_manager.h"
#include "game/content/bundles/asset_bundle.h"
#include "support/engine_test.h"

using VNL::AssetBundleHandler::AssetBundle;
using VNL::AssetBundleHandler::BundleAsset;
using VNL::AssetBundleHandler::BundleLimits;

namespace {

class BundleTest : public EngineTest {
protected:
    // Each test gets its own folder, so files of the same name do not meet.
    std::string folder = files::MakeTemporaryFolder();

    // Writes a valid bundle of two assets and returns its path. The picture is padded to 3000
    // bytes so that the limit tests have a known size to work against.
    std::string WriteGood(const std::string& name = "car_one") {
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(AssetBundle::Write(
            path, name,
            {{"Car_One", "car", R"({"family":"muscle"})"}, {"Car_One_Image", "sprite", Picture(16, 16, 3000)}}));
        return path;
    }

    /// A PNG file of that size in pixels, padded to that many bytes.
    static std::string Picture(int width, int height, size_t bytes = 0) {
        // Four bytes a pixel, all set to 200; 16 by 16 pixels make 1024 bytes before encoding.
        std::string png =
            Texture::FromPixels(width, height, std::vector<uint8_t>(size_t(width) * height * 4, 200))->EncodePng();
        // The padding comes after the PNG's end marker, where a decoder no longer reads, so the
        // picture stays valid. It only ever lengthens: the default of 0 changes nothing.
        if (png.size() < bytes) png.resize(bytes, 'p');
        return png;
    }

    /// An archive written entry by entry, names as given: what a hostile server could send.
    std::string WriteRaw(const std::vector<std::pair<std::string, std::string>>& entries) {
        // The counter gives each archive a path of its own, so a test can write many in a loop.
        const std::string path = folder + "/raw" + std::to_string(rawCount++);
        int error = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const auto& [name, bytes] : entries) {
            // The last argument, 0, leaves the bytes owned by `entries`. libzip reads them only in
            // `zip_close`, so they must stay alive until then, as the parameter does.
            zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
            zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE);
        }
        zip_close(zip);
        return path;
    }

    // A well-formed index of one asset; only the path of its file varies, so a refusal comes down
    // to that path.
    static std::string Index(const std::string& file) {
        return R"({"format":1,"name":"car_one","assets":[{"name":"Car_One","type":"car","file":")" + file + R"("}]})";
    }

    int rawCount = 0;
};

TEST_F(BundleTest, AWrittenBundleReadsBackWithItsNamedTypedAssets) {
    std::string error;
    const auto bundle = AssetBundle::Open(WriteGood(), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Name(), "car_one");
    ASSERT_TRUE(bundle->Find("car_one", "car"));  // Asset names ignore case.
    EXPECT_EQ(bundle->Find("Car_One", "car")->bytes, R"({"family":"muscle"})");
    EXPECT_EQ(bundle->Find("Car_One_Image")->bytes.size(), 3000u);
    // The name exists, but as a car: when a type is given, both must match.
    EXPECT_FALSE(bundle->Find("Car_One", "sprite"));
    EXPECT_EQ(bundle->AssetNames("sprite"), std::vector<std::string>{"Car_One_Image"});
}

TEST_F(BundleTest, DamagedFilesFailWithAMessage) {
    const std::string good = files::Read(WriteGood()).value();
    std::string flipped = good;
    // Inside the first stored file's data, so that only its checksum can tell.
    flipped[40] = static_cast<char>(flipped[40] ^ 0x5a);
    // A zip keeps its directory at the end. The end record takes 22 bytes, so cutting 30 removes
    // it and the tail of the directory while the stored files stay whole.
    const std::pair<std::string, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut before the directory", good.substr(0, good.size() - 30)},
        {"flipped", flipped},
        {"empty", ""},
        {"not a zip", "hello, this is text"},
    };
    for (const auto& [label, bytes] : cases) {
        const std::string path = folder + "/" + label;
        ASSERT_TRUE(files::Write(path, bytes));
        std::string error;
        EXPECT_FALSE(AssetBundle::Open(path, error)) << label;
        EXPECT_FALSE(error.empty()) << label;
    }
    std::string error;
    EXPECT_FALSE(AssetBundle::Open(folder + "/missing", error));
}

TEST_F(BundleTest, HostileArchivesAreRefusedBeforeAnythingIsRead) {
    // In the first three rows the archive really holds an entry under the name that the index
    // gives, so they cannot be refused merely because the file is missing.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> cases = {
        {"climbs out", {{"bundle.json", Index("../../evil.json")}, {"../../evil.json", "{}"}}},
        {"absolute path", {{"bundle.json", Index("/etc/evil.json")}, {"/etc/evil.json", "{}"}}},
        {"nested climb", {{"bundle.json", Index("a/../../b.json")}, {"a/../../b.json", "{}"}}},
        {"index names a missing file", {{"bundle.json", Index("gone.json")}}},
        {"no index", {{"Car_One.json", "{}"}}},
        {"index of another format", {{"bundle.json", R"({"format":7,"name":"car_one"})"}}},
        {"index not JSON", {{"bundle.json", "{{{"}}},
    };
    for (const auto& [label, entries] : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundle::Open(WriteRaw(entries), error)) << label;
        EXPECT_FALSE(error.empty()) << label;
    }
}

// Each row breaks one rule in an otherwise plausible archive, and the final check opens an intact
// one built from the same pieces, so the refusals cannot be blamed on those.
TEST_F(BundleTest, AnIndexThatRepeatsOrContentThatCannotBeBuiltFailsTheBundle) {
    // A picture's header names its size; the pixels it would decode to are what count.
    const auto sized = [](int width, int height) {
        // A PNG stores its width at byte 16 and its height at byte 20, four bytes each with the
        // highest first: 2048 becomes 0, 0, 8, 0. Everything else stays that of a one-pixel
        // picture, so `sized(16, 16)` promises pixels that are not there.
        std::string png = Picture(1, 1);
        for (int at = 0; at < 4; ++at) {
            png[16 + at] = static_cast<char>(width >> (24 - 8 * at));
            png[20 + at] = static_cast<char>(height >> (24 - 8 * at));
        }
        return png;
    };
    const auto index = [](const std::string& assets) {
        return R"({"format":1,"name":"car_one","assets":[)" + assets + "]}";
    };
    const std::string car = R"({"name":"Car_One","type":"car","file":"car.json"})";
    const std::string image = R"({"name":"Car_One_Image","type":"sprite","file":"image.png"})";
    const std::string other = R"({"name":"Car_One_Other","type":"sprite","file":"other.png"})";
    const std::string third = R"({"name":"Car_One_Third","type":"sprite","file":"third.png"})";
    const std::pair<std::string, std::string> goodCar = {"car.json", R"({"family":"muscle"})"};
    // The spare entries "x" and "y" keep the first row from being refused for having more assets
    // than files. Among the pictures, three of 2048 by 1400 make 8,601,600 pixels together, though
    // each one's 2,867,200 is less than the 4,194,304 accepted at the end.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> cases = {
        {"a file listed twice", {{"bundle.json", index(car + "," + car)}, goodCar, {"x", "x"}, {"y", "y"}}},
        {"a name listed twice",
         {{"bundle.json", index(car + "," + R"({"name":"car_one","type":"text","file":"x"})")}, goodCar, {"x", "x"}}},
        {"more assets than files", {{"bundle.json", index(car + "," + image)}, goodCar}},
        {"a picture of too many pixels",
         {{"bundle.json", index(car + "," + image)}, goodCar, {"image.png", sized(8192, 8192)}}},
        {"pictures of too many pixels together",
         {{"bundle.json", index(image + "," + other + "," + third)},
          {"image.png", sized(2048, 1400)},
          {"other.png", sized(2048, 1400)},
          {"third.png", sized(2048, 1400)}}},
        {"a picture that is none", {{"bundle.json", index(image)}, {"image.png", "not a picture"}}},
        {"a picture whose pixels are damaged", {{"bundle.json", index(image)}, {"image.png", sized(16, 16)}}},
        {"a car of an unknown family", {{"bundle.json", index(car)}, {"car.json", R"({"family":"hovercraft"})"}}},
        {"a car without a family", {{"bundle.json", index(car)}, {"car.json", R"({"length":4})"}}},
        {"a car model that is no object", {{"bundle.json", index(car)}, {"car.json", "[1]"}}},
        {"a car model out of range",
         {{"bundle.json", index(car)}, {"car.json", R"({"family":"muscle","length":1e9})"}}},
    };
    for (const auto& [label, entries] : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundle::Open(WriteRaw(entries), error)) << label;
        EXPECT_FALSE(error.empty()) << label;
    }
    std::string error;
    EXPECT_TRUE(AssetBundle::Open(
        WriteRaw({{"bundle.json", index(car + "," + image)}, goodCar, {"image.png", Picture(2048, 2048)}}), error))
        << error;
}

TEST_F(BundleTest, SizesBeyondTheLimitsAreRefused) {
    const std::string path = WriteGood();
    std::string error;
    // The picture's 3000 bytes exceed the 1000 allowed for one entry. Limits not named here keep
    // their defaults.
    EXPECT_FALSE(AssetBundle::Open(path, error, BundleLimits{.maxEntryBytes = 1000}));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    // The picture and the 19-byte car model make 3019 bytes, which would fit; the index counts too
    // and takes the sum past 3100.
    EXPECT_FALSE(AssetBundle::Open(path, error, BundleLimits{.maxTotalBytes = 3100}));
    // Two assets and the index make three entries, one more than allowed.
    EXPECT_FALSE(AssetBundle::Open(path, error, BundleLimits{.maxEntries = 2}));
    EXPECT_TRUE(AssetBundle::Open(path, error));
}

// Writing into a folder that does not exist returns false, and the bundle written before under
// another path still opens.
TEST_F(BundleTest, AFailedWriteLeavesTheOldBundle) {
    const std::string path = WriteGood();
    EXPECT_FALSE(AssetBundle::Write(folder + "/no/such/folder/x", "x", {{"a", "text", "b"}}));
    std::string error;
    EXPECT_TRUE(AssetBundle::Open(path, error));
}

TEST_F(BundleTest, TheFileRegistryKeepsABundleByPathAndVersionUntilItIsUnloaded) {
    const std::string path = WriteGood();
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(path, 12));
    const auto bundle = AssetBundleRefManager::getAssetBundle(path, 12);
    ASSERT_TRUE(bundle);
    // The same object again, so callers that ask for one path and version share a bundle.
    EXPECT_EQ(AssetBundleRefManager::getAssetBundle(path, 12), bundle) << "read once";
    // The key is the path followed by the version: a path ending in "car_one1" with version 2
    // gives "car_one12", as "car_one" with version 12 does.
    EXPECT_TRUE(AssetBundleRefManager::hasAssetBundle(path + "1", 2)) << "path and version join without a separator";
    EXPECT_FALSE(AssetBundleRefManager::getAssetBundle(folder + "/missing", 1));
    // A failed open leaves no entry behind.
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(folder + "/missing", 1));

    AssetBundleRefManager::Unload(path, 12, true);
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(path, 12));
    // Under version 3 the same path is a separate key, so the unload of version 12 does not stand
    // in its way.
    AssetBundleRefManager::getAssetBundle(path, 3);
    AssetBundleRefManager::UnloadAll();
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(path, 3));
}

}  // namespace
