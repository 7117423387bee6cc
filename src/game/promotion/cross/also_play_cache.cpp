#include "game/promotion/cross/also_play_cache.h"

#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/intake.h"
#include "engine/render/picture_intake.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/analytics/remote/remote_state.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/run_state.h"
#include "game/promotion/promotion_links.h"
#include "game/promotion/promotion_state.h"

using namespace VNLGameConstants;

namespace {

constexpr std::array<const char*, DynamicAlsoPlay::kSlots> kSlotWords{"one", "two", "three", "four", "five", "six"};

std::string SlotKey(const char* name, int slot) {
    return Format("also_play_{0}_{1}", name, slot);
}

/// A slot's value as text, whatever JSON type it came as.
std::string TextForm(const Json& value) {
    if (value.IsString()) return value.String();
    return value.IsNull() ? "" : value.Dump();
}

template <class T>
T& SlotField(const std::array<T*, DynamicAlsoPlay::kSlots>& fields, int slot) {
    if (slot < 1 || slot > DynamicAlsoPlay::kSlots) throw std::out_of_range("other games count slots 1 to 6");
    return *fields[static_cast<size_t>(slot - 1)];
}

}  // namespace

std::string DynamicAlsoPlay::PicturePath(int slot) {
    return files::DataPath(Format("alsoPlayImg_{0}.alsoplay", slot));
}

void DynamicAlsoPlay::Forget(int slot) {
    LogError(Format("The cached picture of other game {0} does not decode: it is fetched again", slot));
    files::Remove(PicturePath(slot));
    if (prefs::Has(SlotKey("image_url", slot))) prefs::Delete(SlotKey("image_url", slot));
    prefs::Save();
}

http::Transfer& DynamicAlsoPlay::ImgLink(int slot) {
    return SlotField<http::Transfer>({&imgLink01, &imgLink02, &imgLink03, &imgLink04, &imgLink05, &imgLink06}, slot);
}

bool& DynamicAlsoPlayOld::AlsoPlayLoaded(int slot) {
    return SlotField<bool>({&AlsoPlay_1_Loaded, &AlsoPlay_2_Loaded, &AlsoPlay_3_Loaded, &AlsoPlay_4_Loaded,
                            &AlsoPlay_5_Loaded, &AlsoPlay_6_Loaded},
                           slot);
}

void DynamicAlsoPlay::OnCreate() {
    if (alsoPlay && alsoPlay.Get() != this) return Destroy(Self());
    alsoPlay = this;
    Self().KeepAcrossLoads();
}

void DynamicAlsoPlay::OnStart() {
    if (alsoPlay.Get() == this && IsInternetAvailable()) Start(FetchPromoData_alsoplay());
}

Routine DynamicAlsoPlay::FetchPromoData_alsoplay() {
    co_await Until([] { return isRemoteConfigDataReady; });
    const intake::Result document = intake::Document("promotionList", More_games.Get());
    // Neither a broken text nor one that is no object of slots raises the flag: the hub keeps its own pictures.
    if (!document) co_return;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Json& game = (*document)[kSlotWords.at(slot - 1)];
        if (!game.IsObject()) continue;
        const std::string imageUrl = TextForm(game["image_url"]);
        if (imageUrl == prefs::GetString(SlotKey("image_url", slot))) continue;
        co_await RefreshSlot(slot, imageUrl, TextForm(game["click_url"]), TextForm(game["campaign"]));
    }
    MoreGamesDataReady = true;
}

Routine DynamicAlsoPlay::DownloadSlot(int slot, std::string imageUrl, bool& written) {
    written = false;
    if (!promotion_links::IsFetchable(imageUrl)) {
        LogWarning(Format("The picture of other game {0} is no web address: \"{1}\"", slot, imageUrl));
        co_return;
    }
    http::Transfer& transfer = ImgLink(slot);
    transfer = http::Send(intake::Get("picture", promotion_links::Resolve(imageUrl)));
    co_await transfer;
    const http::Response answer = transfer.Result();
    transfer = {};
    if (!answer.Succeeded() || !intake::CheckPicture(answer.body).empty()) co_return;
    // Whatever format it came in, the tile's picture is kept as a PNG of the size it is shown at.
    const pictures::Later later(answer.body, kTileFit, true);
    co_await later;
    if (!later.Get().picture) co_return;
    savedAlsoPlays.clear();
    savedAlsoPlays[slot] = later.Get().png;
    // A slot whose file could not be written keeps its old addresses, so that a later run fetches it again.
    written = files::Write(PicturePath(slot), savedAlsoPlays[slot]);
    savedAlsoPlays.clear();
}

Routine DynamicAlsoPlay::RefreshSlot(int slot, std::string imageUrl, std::string clickUrl, std::string campaign) {
    bool written = false;
    co_await DownloadSlot(slot, imageUrl, written);
    if (!written) co_return;
    prefs::SetString(SlotKey("image_url", slot), imageUrl);
    prefs::SetString(SlotKey("click_url", slot), clickUrl);
    prefs::SetString(SlotKey("campaign", slot), campaign);
    prefs::Save();
}

void DynamicAlsoPlayOld::OnCreate() {
    if (alsoPlay && alsoPlay.Get() != this) return Destroy(Self());
    alsoPlay = this;
    Self().KeepAcrossLoads();
}

void DynamicAlsoPlayOld::OnStart() {
    if (alsoPlay.Get() == this && IsInternetAvailable()) Start(FetchPromoData_alsoplay());
}

Routine DynamicAlsoPlayOld::FetchPromoData_alsoplay() {
    const http::Transfer request = http::Send(intake::Get("dynamicLink", dynamicDataLink()));
    co_await request;
    const http::Response& answer = request.Result();
    if (!answer.Succeeded()) {
        LogError("Error! Error!");
        co_return;
    }
    const intake::Result document = intake::Document("dynamicLink", answer.body);
    if (!document || !(*document)["result"].IsObject()) co_return;
    const Json games = (*document)["result"]["more_games"];
    if (!games.IsObject()) co_return;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Json& game = games[kSlotWords.at(slot - 1)];
        const std::string imageUrl = game.IsObject() ? TextForm(game["image_url"]) : "";
        if (!game.IsObject() || imageUrl == prefs::GetString(SlotKey("image_url", slot))) {
            AlsoPlayLoaded(slot) = true;
            continue;
        }
        bool written = false;
        co_await DownloadSlot(slot, imageUrl, written);
        if (!written) continue;
        const std::string clickUrl = TextForm(game["click_url"]);
        LogInfo(Format("{0} Also Pay Image URL: {1}", slot, imageUrl));
        LogInfo(Format("{0} Also Pay Click URL : {1}", slot, clickUrl));
        prefs::SetString(SlotKey("image_url", slot), imageUrl);
        prefs::SetString(SlotKey("click_url", slot), clickUrl);
        prefs::Save();
        AlsoPlayLoaded(slot) = true;
    }
}
