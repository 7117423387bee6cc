#include "game/promotion/cross/also_play_cache.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/intake.h"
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

}  // namespace

std::string DynamicAlsoPlay::PicturePath(int slot) {
    return files::DataPath(Format("alsoPlayImg_{0}.alsoplay", slot));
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
        const std::string imageUrl = game["image_url"].String();
        if (imageUrl == prefs::GetString(SlotKey("image_url", slot))) continue;
        co_await RefreshSlot(slot, imageUrl, game["click_url"].String(), game["campaign"].String());
    }
    MoreGamesDataReady = true;
}

Routine DynamicAlsoPlay::RefreshSlot(int slot, std::string imageUrl, std::string clickUrl, std::string campaign) {
    if (!promotion_links::IsFetchable(imageUrl)) {
        LogWarning(Format("The picture of other game {0} is no web address: \"{1}\"", slot, imageUrl));
        co_return;
    }
    http::Transfer& transfer = imgLinks.at(slot - 1);
    transfer = http::Send(intake::Get("picture", promotion_links::Resolve(imageUrl)));
    co_await transfer;
    const http::Response& answer = transfer.Result();
    if (!answer.Succeeded() || !intake::CheckPicture(answer.body).empty()) co_return;
    const TexturePtr picture = Texture::Decode(answer.body);
    if (!picture) co_return;

    // Whatever format it came in, the tile's picture is kept as a PNG.
    savedAlsoPlays.clear();
    savedAlsoPlays[slot] = picture->EncodePng();
    const bool written = files::Write(PicturePath(slot), savedAlsoPlays[slot]);
    savedAlsoPlays.clear();
    transfer = {};
    if (!written) co_return;
    prefs::SetString(SlotKey("image_url", slot), imageUrl);
    prefs::SetString(SlotKey("click_url", slot), clickUrl);
    prefs::SetString(SlotKey("campaign", slot), campaign);
    prefs::Save();
}
