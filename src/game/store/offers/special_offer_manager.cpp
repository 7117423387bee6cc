/*
 * Turns the stored offer document into a set of loaded pictures and texts, then answers, shows and
 * grants from it. Populate replaces DataModel, LoadAssets resets the counters, and LoadImages
 * fetches the pictures one after another. Pictures and text table share the pair totalAssets and
 * assetsLoaded; when both sides are done and the counts agree, VerifyAssetStatus raises
 * SpecialOfferReady. The popup calls walk the offers from a stored rotation index through
 * FindOffer and Open. Purchases come in by product id, from a panel or from the purchase helper's
 * unclaimed ones.
 */
#include "game/store/offers/special_offer_manager.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/render/picture_intake.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/logger.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/languages/dynamic_localisation.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/store_prices.h"
#include "game/store/vnl_iap_helper.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

// Where the next popup starts its search, kept between runs. A new document may have fewer offers,
// so FindOffer reads a value outside the list as 0.
constexpr Stored<int> SpecialOfferShowIndex{"SpecialOfferShowIndex", 0};
// Larger than any real time left, so std::min takes the first running offer. The store's area
// compares with the same value to learn that nothing runs.
constexpr double kNoOfferRuns = std::numeric_limits<double>::max();

/// A picture's name becomes a file name, so it must be a plain one.
bool IsPlainName(const std::string& name) {
    return files::IsSafeName(name) && name.find("..") == std::string::npos;
}

bool IsWebAddress(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && http::IsAllowed(url);
}

/// A base that begins with a slash lies on the game's own content server.
std::string WebAddress(const std::string& base) {
    return base.starts_with('/') ? services::Url(base) : base;
}

std::string CachePath(const std::string& name) {
    // The name "timer" becomes "SpecialOffer/timer.offer" in the data folder. The version is not
    // part of the path, so a newer picture overwrites the older one.
    return files::DataPath(std::string(SpecialOfferManager::ROOT_FOLDER) + "/" + name +
                           SpecialOfferManager::IMAGE_EXTENSION);
}

/// About the largest a picture of that name is drawn in the offers' screens, on a large phone: a bigger one is shrunk
/// to this as it is decoded.
glm::ivec2 PictureFit(const std::string& name) {
    // The order decides for names that match twice: "ic_coin_bd_1" is an icon of 256 by 256, not a
    // badge of 1024 by 512.
    if (name.starts_with("ic_") || name == "timer" || name == "plus") return {256, 256};  // Icons.
    if (name.find("_bd_") != std::string::npos) return {1024, 512};                       // Badges and titles.
    return {1600, 1024};                                                                  // Backgrounds and scenes.
}

/// Its header checked at once, then decoded off the main thread; none when the bytes are no picture.
std::optional<pictures::Later> DecodePicture(std::string bytes, const std::string& name) {
    // CheckPicture answers with a text, and an empty one means the bytes passed.
    if (!intake::CheckPicture(bytes).empty()) return std::nullopt;
    return std::make_optional<pictures::Later>(std::move(bytes), PictureFit(name));
}

/// The offers' pictures are held for the whole run and drawn only on the offers' screens: each that was not shrunk is
/// kept as its file, a fraction of its pixels' room, and decoded again when it is next sent to the GPU.
TexturePtr KeptEncoded(const pictures::Later& later, std::string file) {
    // Call it after the decoding has been awaited. A failed decoding gives null here, which
    // LoadImageAsset takes as having no picture.
    const TexturePtr& picture = later.Get().picture;
    if (picture) picture->KeepEncoded(std::move(file));
    return picture;
}

}  // namespace

void SpecialOfferManager::OnCreate() {
    // A second instance stops here, before it touches the folder or the purchase hook; OnStart
    // makes the same check.
    if (!KeepFirstInstance(Instance, *this)) return;
    const std::string folder = files::DataPath(ROOT_FOLDER);
    if (!files::MakeFolders(folder)) {
        // Only noted here. OnStart then stays with the built-in document and neither listens for
        // new configuration nor loads pictures.
        hasStorageIssues = true;
        VNL::Trace::Logger::LogException(VNL::Trace::HandledException("Directory creation failed for " + folder));
    }
    // A bought offer that nobody waited for, such as one paid just before the game was killed, is granted here.
    VNLIAPHelper::grantUnclaimed = [](const std::string& productId) {
        // Goes through Instance instead of capturing this component. False answers for a product
        // that is no offer of the current document.
        if (!Instance || !Instance->IsSpecialOffer(productId)) return false;
        Instance->OnSpecialOfferPurchased(productId);
        return true;
    };
}

void SpecialOfferManager::OnStart() {
    if (Instance != this) return;
    if (hasStorageIssues) {
        DataModel = DEFAULT_DATA();
        return;
    }
    // Subscribed before the first read: the call below takes the text already stored, and each
    // later fetch runs Populate again.
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this, &SpecialOfferManager::Populate);
    Populate();
}

void SpecialOfferManager::OnDestroy() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Remove(*this);
    if (DynamicLocalisation::Instance) DynamicLocalisation::Instance->AssetsLoaded.Remove(*this);
}

// The document -------------------------------------------------------------------------------------------------------

void SpecialOfferManager::Populate() {
    std::optional<SpecialOfferDataModel> stored = SpecialOfferDataModel::Read(Special_Offer_Data.Get());
    // A text that is gone or unusable puts the built-in document back, whose offers have ended: what it replaced is
    // neither shown nor sold any more.
    if (!stored || stored->ver == 0) {
        DataModel = DEFAULT_DATA();
        return;
    }
    // A text of the version in use is not read again, whatever it holds; the next run takes it.
    if (DataModel.ver == stored->ver) return;
    // The display limit counts per document, so a new version may pop up by itself again in the
    // same run.
    offerDispCount = 0;
    DataModel = std::move(*stored);
    // Its cards ask what the store will charge, whatever the document says.
    store_prices::Apply(DataModel);
    if (DataModel.is_enabled) LoadAssets();
}

void SpecialOfferManager::LoadAssets() {
    if (DynamicLocalisation::Instance) DynamicLocalisation::Instance->AssetsLoaded.Remove(*this);
    // The listener and the routine of the earlier document go before the counters are reset;
    // otherwise its late results would be counted towards the new document.
    Stop(&SpecialOfferManager::LoadImages);
    imageLoadingCompleted = false;
    // LoadImages adds one for each picture as it reaches it. A table, two common pictures and
    // three offer pictures end at 6.
    totalAssets = 1;  // The text table.
    assetsLoaded = 0;
    // A table that is already in is counted at once, since no further signal need come for it.
    // Otherwise LocalisationAssetsLoaded counts it.
    if (IsTextTableLoaded()) {
        assetsLoaded = 1;
    } else if (DynamicLocalisation::Instance) {
        DynamicLocalisation::Instance->AssetsLoaded.Add(*this, &SpecialOfferManager::LocalisationAssetsLoaded);
    }
    images.clear();
    Start(&SpecialOfferManager::LoadImages);
}

bool SpecialOfferManager::IsTextTableLoaded() const {
    return DynamicLocalisation::Instance && DynamicLocalisation::Instance->IsAssetLoaded(DataModel.loc_asset);
}

Routine SpecialOfferManager::LoadImages() {
    images.clear();
    // Copies: a new document may replace these lists while a download is awaited.
    std::vector<SpecialOfferDataModel::ImageAsset> wanted = DataModel.common_assets;
    for (const Offer& offer : DataModel.offers) {
        // Pictures of disabled offers are neither fetched nor counted, so they cannot hold back
        // readiness.
        if (offer.is_enabled) wanted.insert(wanted.end(), offer.images.begin(), offer.images.end());
    }
    for (const SpecialOfferDataModel::ImageAsset& asset : wanted) {
        ++totalAssets;
        // One at a time, and a picture that fails does not end the loop: the rest are still
        // fetched and cached for a later run.
        co_await LoadImageAsset(asset);
    }
    imageLoadingCompleted = true;
    VerifyAssetStatus();
}

// Loads one picture from the cache or the network into `images`. Success raises assetsLoaded by
// one; each failing exit leaves it alone, so the totals stay apart and the document does not
// become ready. The asset is taken by value because the routine outlives the caller's expression
// while it waits.
Routine SpecialOfferManager::LoadImageAsset(SpecialOfferDataModel::ImageAsset asset) {
    // A name listed twice, say by two offers, was counted twice in totalAssets, so it must count
    // as loaded twice too. The first entry's picture serves both.
    if (images.contains(asset.name)) {
        ++assetsLoaded;
        co_return;
    }
    // Checked before the name is used in a path or a preference key.
    if (!IsPlainName(asset.name)) {
        LogError("Special offer: the picture name " + asset.name + " is no plain file name");
        co_return;
    }
    const std::string path = CachePath(asset.name);
    const std::string versionKey = KEY_VERSION_PREFIX + asset.name;
    TexturePtr picture;
    // The version must match exactly, so a lower number also causes a new download. A picture
    // without a stored version reads as -1.
    if (files::Exists(path) && prefs::GetInt(versionKey, -1) == asset.ver) {
        const std::optional<std::string> bytes = files::Read(path);
        if (const std::optional<pictures::Later> later = bytes ? DecodePicture(*bytes, asset.name) : std::nullopt) {
            // The decoding runs off the main thread; its result is read only after this wait.
            co_await *later;
            picture = KeptEncoded(*later, *bytes);
        }
        if (picture) {
            images[asset.name] = picture;
            ++assetsLoaded;
            co_return;
        }
        // A copy that does not decode would hide its offer for good: it goes with its version, to be fetched again.
        VNL::Trace::Logger::LogException(VNL::Trace::HandledException("Reading failed for file " + path));
        // From here control falls through to the download below, within the same call.
        files::Remove(path);
        prefs::Delete(versionKey);
        prefs::Save();
    }

    // The two parts are joined as they are, so the slash between them must come from one of them:
    // "/offers/" and "a.png" give the content server's address for "/offers/" followed by "a.png".
    const std::string url = WebAddress(DataModel.asset_url) + asset.url;
    if (!IsWebAddress(url)) {
        LogError("Special offer: " + url + " is no web address");
        co_return;
    }
    const http::Transfer transfer = http::Send(intake::Get("picture", url));
    co_await transfer;
    if (!transfer.Result().Succeeded()) co_return;
    // A reference into the transfer, which stays alive to the end of the routine, across the wait
    // for the decoding below.
    const std::string& bytes = transfer.Result().body;
    if (const std::optional<pictures::Later> later = DecodePicture(bytes, asset.name)) {
        co_await *later;
        picture = KeptEncoded(*later, bytes);
    }
    // Tested before anything is written, so bytes that do not decode never reach the cache.
    if (!picture) {
        LogError("Special offer: " + url + " is no picture");
        co_return;
    }
    // The file is written before its version. If the run ends between the two, the stored version
    // does not match and the picture is fetched again. A failed write also leaves the picture
    // uncounted, although it was decoded.
    if (!files::Write(path, bytes)) {
        VNL::Trace::Logger::LogException(VNL::Trace::HandledException("Writing failed for file " + path));
        co_return;
    }
    prefs::SetInt(versionKey, asset.ver);
    prefs::Save();
    images[asset.name] = picture;
    ++assetsLoaded;
}

void SpecialOfferManager::LocalisationAssetsLoaded() {
    // The signal does not say which table arrived, so the one this document needs is looked up.
    if (IsTextTableLoaded()) ++assetsLoaded;
    // Equal counts prove nothing while pictures are still being fetched, because totalAssets grows
    // along the way: with the table in and two of five pictures done, both read 3.
    if (imageLoadingCompleted) VerifyAssetStatus();
    if (DynamicLocalisation::Instance) DynamicLocalisation::Instance->AssetsLoaded.Remove(*this);
}

// Reached from the end of LoadImages and from the text table's signal, so whichever comes last
// finds the counts equal. The listeners run inside this call, after IsReady is set.
void SpecialOfferManager::VerifyAssetStatus() {
    if (totalAssets != assetsLoaded) return;
    IsReady = true;
    SpecialOfferReady();
}

// Queries ------------------------------------------------------------------------------------------------------------

bool SpecialOfferManager::IsOnline() const {
    return IsInternetAvailable();
}

bool SpecialOfferManager::CanShowSpecialOffer() const {
    if (!DataModel.is_enabled || !IsOnline() || !IsReady) return false;
    return std::ranges::any_of(DataModel.offers,
                               [](const Offer& offer) { return offer.is_enabled && offer.HasTimeLeft(); });
}

bool SpecialOfferManager::CanShowSpecialOffer(int index) const {
    if (!DataModel.is_enabled || DataModel.offers.empty()) return false;
    if (index < 0 || index >= std::ssize(DataModel.offers)) index = 0;
    const Offer& offer = DataModel.offers.at(index);
    return offer.is_enabled && offer.HasTimeLeft();
}

// Several offers may share a product id; one that is enabled and running is enough.
bool SpecialOfferManager::CanShowSpecialOffer(const std::string& offerID) const {
    if (!DataModel.is_enabled || !IsOnline() || !IsReady) return false;
    return std::ranges::any_of(DataModel.offers, [&](const Offer& offer) {
        return offer.offer_iap_id == offerID && offer.is_enabled && offer.HasTimeLeft();
    });
}

bool SpecialOfferManager::IsSpecialOffer(const std::string& offerID) const {
    return GetOfferFromIAPID(offerID) != nullptr;
}

// Wraps once, which suffices for an index inside the list and a step from 0 to the number of
// offers. With four offers, 3 plus 1 gives 0.
int SpecialOfferManager::IncrementOfferIndexBy(int index, int inc) const {
    const int next = index + inc;
    const int count = static_cast<int>(DataModel.offers.size());
    return next >= count ? next - count : next;
}

double SpecialOfferManager::LongestOfferTimeInSecs() const {
    if (!DataModel.is_enabled) return 0;
    // Starting at 0 drops ended offers, whose time left is negative.
    double longest = 0;
    for (const Offer& offer : DataModel.offers) {
        if (offer.is_enabled) longest = std::max(longest, offer.GetTimeLeft());
    }
    return longest;
}

double SpecialOfferManager::ShortestOfferTimeInSecs() const {
    if (!DataModel.is_enabled) return kNoOfferRuns;
    double shortest = kNoOfferRuns;
    for (const Offer& offer : DataModel.offers) {
        const double left = offer.GetTimeLeft();
        // Ended offers are skipped, or they would win as the smallest: of -20, 300 and 90 seconds
        // the answer is 90.
        if (offer.is_enabled && left > 0) shortest = std::min(shortest, left);
    }
    return shortest;
}

double SpecialOfferManager::OfferTimeInSecs(int index) const {
    // Unlike CanShowSpecialOffer, an index outside the list is not turned into 0: at() throws.
    return DataModel.offers.at(index).GetTimeLeft();
}

// The pointer leads into DataModel and dangles once Populate replaces the document, so copy the
// offer before calling anything that may do so. Neither the enabled flag nor the end time is
// asked, so a purchase completed after the offer ended is still found. The first of several equal
// ids wins.
const SpecialOfferManager::Offer* SpecialOfferManager::GetOfferFromIAPID(const std::string& iapID) const {
    const auto found = std::ranges::find(DataModel.offers, iapID, &Offer::offer_iap_id);
    return found == DataModel.offers.end() ? nullptr : &*found;
}

std::optional<std::string> SpecialOfferManager::GetIAPIDFromName(const std::string& name) const {
    const auto found = std::ranges::find(DataModel.offers, name, &Offer::name);
    if (found == DataModel.offers.end()) return std::nullopt;
    return found->offer_iap_id;
}

TexturePtr SpecialOfferManager::GetTexture(const std::string& name) const {
    const auto found = images.find(name);
    // Null for a picture that has not been loaded, so callers can ask before the offers are ready.
    return found == images.end() ? nullptr : found->second;
}

int SpecialOfferManager::offerIndex() const {
    return SpecialOfferShowIndex;
}

void SpecialOfferManager::setOfferIndex(int index) {
    SpecialOfferShowIndex = index;
}

// Showing ------------------------------------------------------------------------------------------------------------

std::optional<int> SpecialOfferManager::FindOffer(int start) const {
    const int count = static_cast<int>(DataModel.offers.size());
    int index = start < 0 || start >= count ? 0 : start;
    // Tries each offer once, wrapping at the end. With three offers of which only 0 can show, a
    // start at 2 tries 2, then 0. The index check asks neither for a connection nor for readiness,
    // so the ShowOffer methods ask for those first.
    for (int tried = 0; tried < count; ++tried) {
        if (CanShowSpecialOffer(index)) return index;
        index = IncrementOfferIndexBy(index, 1);
    }
    return std::nullopt;
}

void SpecialOfferManager::Open(int index, const std::string& screen) {
    if (!PopupManager::Instance) return;
    std::shared_ptr<PopupTemplate> popup = assets::Load<PopupTemplate>(SpecialOfferPopup::ResourcePath);
    // The popup gets its offer and screen before it is queued for showing.
    popup->Init(std::make_shared<SpecialOfferPopup::Data>(index, screen));
    PopupManager::Instance->AddPopup(popup, PopupManager::PopupOpenMode::Immediate);
    // Blocks the automatic popup until OfferClosed clears it.
    IsOfferTriggered = true;
}

void SpecialOfferManager::ShowOffer() {
    const bool canShow = CanShowSpecialOffer();
    LogInfo(Format("Special Offer isready -----> {0}", IsReady ? "True" : "False"));
    LogInfo(Format("Special Offer offerDispCount -----> {0}", offerDispCount));
    LogInfo(Format("Special Offer dataModel.disp_count -----> {0}", DataModel.disp_count));
    LogInfo(Format("Special Offer IsOfferTriggered -----> {0}", IsOfferTriggered ? "True" : "False"));
    LogInfo(Format("Special Offer CanShowSpecialOffer -----> {0}", canShow ? "True" : "False"));
    // With a display count of 1 the first popup raises offerDispCount to 1, and later calls in
    // this run stop here until a new document resets it.
    if (!IsReady || offerDispCount >= DataModel.disp_count || IsOfferTriggered || !canShow) return;
    const std::optional<int> found = FindOffer(offerIndex());
    if (!found) return;
    LogInfo("Special offer condition button worked 1");
    Open(*found, "auto");
    LogInfo("Special offer condition button worked 2");
    ++offerDispCount;
    // Moves on from the offer that was shown, not from where the search began: if 0 has ended and
    // 1 is shown, 2 is stored.
    setOfferIndex(IncrementOfferIndexBy(*found, 1));
}

// The player asked for this one, so neither the display count nor an open offer popup holds it
// back. It does advance the rotation that the automatic popup shares.
void SpecialOfferManager::ShowOffer(const std::string& screen) {
    const bool canShow = CanShowSpecialOffer();
    LogInfo(Format("Special Offer CanShowSpecialOffer -----> {0}", canShow ? "True" : "False"));
    if (!canShow) return;
    if (const std::optional<int> found = FindOffer(offerIndex())) {
        LogInfo("Special offer condition button worked 1");
        Open(*found, screen);
        LogInfo("Special offer condition button worked 2");
        setOfferIndex(IncrementOfferIndexBy(*found, 1));
    }
}

// Starts at the given offer and falls forward to the next that can show. The stored rotation stays
// as it was.
void SpecialOfferManager::ShowOffer(int index, const std::string& screen) {
    if (!CanShowSpecialOffer()) return;
    if (const std::optional<int> found = FindOffer(index)) Open(*found, screen);
}

// Buying -------------------------------------------------------------------------------------------------------------

void SpecialOfferManager::OnSpecialOfferPurchased(const std::string& offerID) {
    const Offer* found = GetOfferFromIAPID(offerID);
    // Checked before the first grant, so a missing offer or helper leaves nothing half given and
    // nothing recorded.
    if (!found || !VNLIAPHelper::instance) return;
    const Offer offer = *found;  // The grants below may bring a new document.
    VNLIAPHelper& purchases = *VNLIAPHelper::instance;
    for (const SpecialOfferDataModel::Consumable& reward : offer.rewards_c) {
        switch (reward.type) {
            case RewardType::KEY: purchases.GiveKeys(reward.count); break;
            case RewardType::COIN:
                purchases.GiveCoins(reward.count, offer.offer_iap_id, offer.offer_value, false);
                break;
            case RewardType::BLUEPRINT: purchases.GiveBlueprints(reward.count); break;
            // Cars are granted by name from the list below; an entry here carries only a count.
            case RewardType::CAR: break;
        }
    }
    for (const SpecialOfferDataModel::NonConsumable& reward :
         offer.rewards_nc.value_or(std::vector<SpecialOfferDataModel::NonConsumable>{})) {
        // An absent list counts as empty, and entries of other types grant nothing.
        if (reward.type == RewardType::CAR) UnlockCar(reward.name);
    }
    // Recorded after the rewards and before the signal, so listeners that redraw on the signal run
    // when both are done.
    SetOfferPurchased(offer.ver, offer.offer_iap_id);
    SpecialOfferPurchased();
}

void SpecialOfferManager::SetOfferPurchased(int version, const std::string& offerID) {
    // One entry per product id holding the document version of the offer, so buying a later
    // version overwrites the earlier number.
    prefs::SetInt("spl_offer_" + offerID, version);
    prefs::Save();
}
