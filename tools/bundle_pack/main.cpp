// Packs the downloadable content into bundles: one per downloadable car (its model and its pictures), the shared car
// bundle that ships with the app, the manifest of dependencies, and the package list that the game reads.
//
//     bundle_pack SOURCE_FOLDER STAGED_ASSETS_FOLDER

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "game/content/bundles/asset_bundle.h"
#include "world/cars/car_description.h"
#include "world/cars/car_picture.h"

using VNL::AssetBundleHandler::AssetBundle;
using VNL::AssetBundleHandler::BundleAsset;

namespace {

// This also names the manifest bundle itself, so the manifest lands at
// AssetBundles/Android/Android under the output folder.
constexpr const char* kPlatform = "Android";
constexpr const char* kSharedCarBundle = "car_shared4";
constexpr const char* kCityBundle = "washington";
// Bundles written here belong to packages with location 2 (REMOTE). Those in kClientFolder travel
// with the app, and the shared car bundle there is listed with location 1 (CLIENT).
constexpr const char* kServerFolder = "server/content/QMZRT/android/1_1/live/Android";
constexpr const char* kClientFolder = "AssetBundles/Android";
constexpr const char* kPackageFolder = "Android/Configs/BundlePackages";

// One rendering of a car: the suffix is added to the car id to make the asset's name, and the size
// is in pixels.
struct Picture {
    const char* suffix;
    int width, height;
};
// The asset pairs in main spell out these same two suffixes, so a change to this table needs the
// same change there.
constexpr Picture kPictures[] = {{"_Image", 512, 288}, {"_Thumbnail", 144, 88}};

// Returns the exit status 1, so that main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "bundle_pack: %s\n", message.c_str());
    return 1;
}

// The name serves twice, as the file's name in the folder and as the name stored in the bundle.
// False means that the write failed, and the caller chooses the message.
bool WriteBundle(const std::string& folder, const std::string& name, const std::vector<BundleAsset>& assets) {
    files::MakeFolders(folder);
    return AssetBundle::Write(folder + "/" + name, name, assets);
}

/// Locations and delivery kinds are stored as their numbers: CLIENT 1, REMOTE 2; CONTENT_DELIVERY 0.
Json Package(const std::string& name, int location, const std::vector<std::string>& bundles, const Json& pairs) {
    Json names = Json::Array();
    for (const std::string& bundle : bundles) names.Add(bundle);
    return Json::Object({{"packageName", name},
                         {"downloadLocation", location},
                         {"agentType", 0},
                         {"bundleNames", names},
                         {"assetNameBundleNamePair", pairs}});
}

// Tells which bundle holds an asset, for the assetNameBundleNamePair list of a package.
Json Pair(const std::string& asset, const std::string& bundle) {
    return Json::Object({{"assetName", asset}, {"bundleName", bundle}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: bundle_pack SOURCE_FOLDER STAGED_ASSETS_FOLDER");
    const std::string source = argv[1], out = argv[2];
    const std::optional<std::string> text = files::Read(source + "/dlc_cars.json");
    // A missing file and a malformed one both end up as an empty optional, and so share one
    // message.
    const std::optional<Json> cars = text ? Json::Parse(*text) : std::nullopt;
    if (!cars) return Fail("cannot read " + source + "/dlc_cars.json");

    Json manifest = Json::Object({{"bundles", Json::Object()}});
    // Gathers every bundle's dependencies as cars, shared bundle and city are written; it replaces
    // the manifest's empty object only once all are in.
    Json bundles = Json::Object();
    Json pairs = Json::Array();
    std::vector<std::string> carBundles;
    std::vector<std::string> carIds;
    for (const auto& [id, model] : (*cars)["cars"].Members()) {
        // The id becomes part of a file path below, so it is checked before any path is built from
        // it. A bad id stops the run, but bundles of earlier cars stay on disk.
        if (!files::IsSafeName(id)) return Fail("the car id \"" + id + "\" cannot name a bundle");
        // Only the bundle's name is lowered; asset names keep the id's case. An id "Car_A" gives
        // the bundle "car_a" with the assets "Car_A", "Car_A_Image" and "Car_A_Thumbnail".
        const std::string bundle = ToLower(id);
        const CarDescription car = CarDescription::FromJson(id, model);
        // The model is stored as its source JSON, not rebuilt from the parsed description, which
        // serves only to draw the pictures.
        std::vector<BundleAsset> assets{{id, "car", model.Dump()}};
        for (const Picture& picture : kPictures) {
            const TexturePtr drawn = DrawCarPicture(car, picture.width, picture.height);
            if (!drawn) return Fail("cannot draw " + id);
            assets.push_back({id + picture.suffix, "sprite", drawn->EncodePng()});
        }
        if (!WriteBundle(out + "/" + kServerFolder, bundle, assets)) return Fail("cannot write " + bundle);
        // The name given here must match the shared bundle written after the loop, hence the one
        // constant for both.
        bundles.Set(bundle, Json::Object({{"dependencies", Json::Array({kSharedCarBundle})}}));
        pairs.Add(Pair(id, bundle));
        pairs.Add(Pair(id + "_Image", bundle));
        pairs.Add(Pair(id + "_Thumbnail", bundle));
        carBundles.push_back(bundle);
        carIds.push_back(id);
    }

    // What every downloadable car shares travels with the app.
    Json shared = Json::Object({{"cars", Json::Array()}});
    // The ids go in with their original case, unlike the bundle names. They are complete only now,
    // after the loop over the cars.
    Json sharedCars = Json::Array();
    for (const std::string& id : carIds) sharedCars.Add(id);
    shared.Set("cars", sharedCars);
    if (!WriteBundle(out + "/" + kClientFolder, kSharedCarBundle, {{"car_shared", "text", shared.Dump()}}))
        return Fail("cannot write the shared car bundle");
    bundles.Set(kSharedCarBundle, Json::Object({{"dependencies", Json::Array()}}));

    // The second city travels as one bundle. Until free drive builds cities from data, it carries the descriptions
    // of the city's three scenes, which its download and its choice are tested with.
    const std::optional<std::string> cityText = files::Read(source + "/washington.json");
    const std::optional<Json> city = cityText ? Json::Parse(*cityText) : std::nullopt;
    if (!city) return Fail("cannot read " + source + "/washington.json");
    std::vector<BundleAsset> cityAssets;
    Json cityPairs = Json::Array();
    // Each scene becomes an asset of its own, named by its key, and all of them point to the one
    // city bundle.
    for (const auto& [scene, description] : (*city)["scenes"].Members()) {
        cityAssets.push_back({scene, "scene", description.Dump()});
        cityPairs.Add(Pair(scene, kCityBundle));
    }
    if (!WriteBundle(out + "/" + kServerFolder, kCityBundle, cityAssets)) return Fail("cannot write the city");
    bundles.Set(kCityBundle, Json::Object({{"dependencies", Json::Array()}}));
    manifest.Set("bundles", bundles);
    // The manifest comes after every other bundle because it must list the dependencies of them
    // all.
    if (!WriteBundle(out + "/" + kClientFolder, kPlatform, {{"AssetBundleManifest", "manifest", manifest.Dump(1)}}))
        return Fail("cannot write the manifest");

    const std::string packages = out + "/" + kPackageFolder;
    files::MakeFolders(packages);
    // The install package names its bundle but carries no asset pairs; the two remote packages
    // carry one for each asset they hold.
    const Json install = Package("INSTALL_TIME", 1, {kSharedCarBundle}, Json::Array());
    const Json dlc = Package("DLC_CARS", 2, carBundles, pairs);
    const Json washington = Package("WASHINGTON", 2, {kCityBundle}, cityPairs);
    // The writes run in order and stop at the first failure, so a failed run can leave some of the
    // package files in place.
    if (!files::Write(packages + "/INSTALL_TIME.json", install.Dump(2)) ||
        !files::Write(packages + "/DLC_CARS.json", dlc.Dump(2)) ||
        !files::Write(packages + "/WASHINGTON.json", washington.Dump(2)))
        return Fail("cannot write the package list");
    std::printf("bundle_pack: %zu car bundles\n", carBundles.size());
    return 0;
}
