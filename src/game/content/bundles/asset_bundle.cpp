/*
 * Reads and writes bundles: zip archives whose index, bundle.json, lists the assets. Opening goes
 * in stages, from the archive's directory to the index and then to each listed asset, and the
 * first thing wrong rejects the whole bundle with a reason in `error`. An opened bundle holds its
 * assets in memory, so searches need no archive. Writing lays out the same format in a temporary
 * file and renames it when complete.
 */
#include "game/content/bundles/asset_bundle.h"

#include <zip.h>

#include <set>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "world/cars/car_description.h"

namespace VNL::AssetBundleHandler {
namespace {

/// Closes the archive however the reading ends.
struct Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

/// Reads one entry whole; libzip checks its CRC once the last byte is read.
bool ReadEntry(zip_t* zip, zip_uint64_t index, int64_t size, std::string& bytes) {
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) return false;
    bytes.assign(static_cast<size_t>(size), '\0');
    const zip_int64_t read = size > 0 ? zip_fread(file, bytes.data(), static_cast<zip_uint64_t>(size)) : 0;
    char extra = 0;
    // One byte more is asked for, to prove that the entry ends where the directory says. An entry
    // listed as 10 bytes that unpacks to 12 gives 1 here and is refused; an empty entry is tested
    // by this read alone.
    const zip_int64_t beyond = zip_fread(file, &extra, 1);
    const bool good = read == size && beyond == 0;
    zip_fclose(file);
    return good;
}

// The null pointer converts to the bundle pointer, so Open can set the reason and return in one
// statement.
std::nullptr_t Fail(std::string& error, std::string message) {
    error = std::move(message);
    return nullptr;
}

/// Why an asset's content cannot be used, or an empty text. `pixels` adds up the bundle's pictures, which are decoded
/// here only while they keep to `mostPixels`.
std::string CheckContent(BundleAsset& asset, int64_t& pixels, int64_t mostPixels) {
    if (asset.type == "sprite") {
        int64_t size = 0;
        if (std::string wrong = intake::CheckPicture(asset.bytes, &size); !wrong.empty()) return wrong;
        // The sum is tested before decoding, so an oversized picture costs no memory for its
        // pixels. With a limit of 1,000,000, two pictures of 600,000 pixels end at the second, at
        // 1,200,000.
        pixels += size;
        if (pixels > mostPixels) return Format("the pictures hold more than {0} pixels", mostPixels);
        asset.picture = Texture::Decode(asset.bytes);
        return asset.picture ? "" : "its picture cannot be decoded";
    }
    // Other types pass unchecked, and their bytes are kept as they are.
    if (asset.type != "car") return {};
    const intake::Result model = intake::Document("carModel", asset.bytes);
    if (!model) return model.error;
    try {
        // The result is dropped; the call is made for its exceptions, so that a faulty car model
        // is refused on opening and not when the car is built.
        CarDescription::FromJson(asset.name, *model);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path, std::string& error, BundleLimits limits) {
    int code = 0;
    Archive archive{zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)};
    if (!archive.zip) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = Format("not a bundle: {0}", zip_error_strerror(&zipError));
        // Frees the text that zip_error_strerror returned, so it must follow the Format that
        // copies it.
        zip_error_fini(&zipError);
        return nullptr;
    }

    // Every entry is checked before any is read: its name, its size and the sum of all sizes.
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    // A negative limit means the general cap from intake.
    const int64_t mostEntries = limits.maxEntries >= 0 ? limits.maxEntries : intake::Cap("bundleFiles");
    if (count <= 0 || count > mostEntries) return Fail(error, Format("{0} files", count));
    std::map<std::string, std::pair<zip_uint64_t, int64_t>> entries;
    int64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name)
            return Fail(error, "unreadable entry");
        const std::string entry = stat.name;
        // Folder entries hold no data and stay out of `entries`, so they do not count in the
        // comparison with the index below.
        if (entry.ends_with('/')) continue;
        if (!files::IsSafePath(entry)) return Fail(error, Format("unsafe path \"{0}\"", entry));
        const auto size = static_cast<int64_t>(stat.size);
        total += size;
        if (size > limits.maxEntryBytes || total > limits.maxTotalBytes)
            return Fail(error, Format("\"{0}\" is too large", entry));
        if (!entries.emplace(entry, std::pair{static_cast<zip_uint64_t>(i), size}).second)
            return Fail(error, Format("\"{0}\" twice", entry));
    }

    // The file names in the index are only looked up among the checked entries; they never serve
    // as paths on the disk.
    const auto read = [&](const std::string& entry, std::string& bytes) {
        const auto found = entries.find(entry);
        return found != entries.end() && ReadEntry(archive.zip, found->second.first, found->second.second, bytes);
    };
    std::string indexText;
    if (!read(std::string(kIndexFile), indexText)) return Fail(error, "no readable bundle.json");
    const intake::Result index = intake::Document("bundleIndex", indexText, {.required = {"name"}});
    if (!index) return Fail(error, "bundle.json: " + index.error);
    if ((*index)["format"].Int() != kFormat || !(*index)["name"].IsString())
        return Fail(error, "bundle.json is not a bundle index");

    // An index may list each file and each name once, and no more assets than the archive has files: one that
    // repeats them would have the same bytes read, decoded and kept over and over.
    const std::vector<Json>& listed = (*index)["assets"].Items();
    // bundle.json is itself an entry, so there must be fewer assets than entries: an archive of
    // three files may list two assets, not three.
    if (listed.size() >= entries.size()) return Fail(error, Format("bundle.json lists {0} assets", listed.size()));
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name = (*index)["name"].String();
    std::set<std::string> listedFiles, names;
    const int64_t mostPixels = limits.maxPixels >= 0 ? limits.maxPixels : intake::Cap("bundlePixels");
    int64_t pixels = 0;
    for (const Json& asset : listed) {
        BundleAsset& added = bundle->assets.emplace_back();
        added.name = asset["name"].String();
        added.type = asset["type"].String();
        const std::string file = asset["file"].String();
        // Names are compared without case because Find ignores it: of "Wheel" and "wheel", a
        // search without a type would only ever reach the first. File names must differ exactly as
        // written.
        if (!listedFiles.insert(file).second || !names.insert(ToLower(added.name)).second)
            return Fail(error, Format("bundle.json lists \"{0}\" twice", added.name));
        if (added.name.empty() || !read(file, added.bytes))
            return Fail(error, Format("asset \"{0}\" cannot be read", added.name));
        if (const std::string wrong = CheckContent(added, pixels, mostPixels); !wrong.empty())
            return Fail(error, Format("asset \"{0}\": {1}", added.name, wrong));
    }
    return bundle;
}

bool AssetBundle::Write(const std::string& path, const std::string& name, const std::vector<BundleAsset>& assets) {
    // The bundle grows beside its target and takes the final name only when complete, so a failed
    // write leaves an earlier bundle at `path` untouched.
    const std::string temporary = path + ".part";
    files::Remove(temporary);
    int code = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return false;

    Json index = Json::Object({{"format", kFormat}, {"name", name}, {"assets", Json::Array()}});
    Json list = Json::Array();
    // The texts must outlive the sources, which read them only when the archive closes.
    std::vector<std::string> contents;
    contents.reserve(assets.size() + 1);
    std::vector<std::string> names;
    for (const BundleAsset& asset : assets) {
        // Sprites are stored as .png and every other type as .json, so "Wheel" of type "sprite"
        // becomes "Wheel.png".
        const std::string file = asset.type == "sprite" ? asset.name + ".png" : asset.name + ".json";
        list.Add(Json::Object({{"name", asset.name}, {"type", asset.type}, {"file", file}}));
        contents.push_back(asset.bytes);
        names.push_back(file);
    }
    index.Set("assets", list);
    contents.push_back(index.Dump(2));
    names.emplace_back(kIndexFile);

    bool good = true;
    for (size_t i = 0; i < contents.size() && good; ++i) {
        // Sources are made only now that `contents` is full: a vector that grew could move its
        // strings and leave the sources with stale pointers. The final 0 keeps libzip from freeing
        // the buffers.
        zip_source_t* source = zip_source_buffer(zip, contents[i].data(), contents[i].size(), 0);
        good = source && zip_file_add(zip, names[i].c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0;
        // Once added, a source belongs to the archive; only one that was not taken is freed here.
        if (!good && source) zip_source_free(source);
    }
    if (!good) {
        zip_discard(zip);
        return false;
    }
    // The file is written at this point. A failed close leaves the archive open, so it still has
    // to be discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return false;
    }
    return files::Rename(temporary, path);
}

const BundleAsset* AssetBundle::Find(std::string_view assetName, std::string_view type) const {
    const std::string wanted = ToLower(assetName);
    for (const BundleAsset& asset : assets) {
        // An empty type matches any; a given type must match in case too. The pointer leads into
        // `assets`, so it is good only while the bundle lives and its list is unchanged.
        if (ToLower(asset.name) == wanted && (type.empty() || asset.type == type)) return &asset;
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::AssetNames(std::string_view type) const {
    // Names keep the index's order and spelling.
    std::vector<std::string> names;
    for (const BundleAsset& asset : assets) {
        if (type.empty() || asset.type == type) names.push_back(asset.name);
    }
    return names;
}

}  // namespace VNL::AssetBundleHandler
