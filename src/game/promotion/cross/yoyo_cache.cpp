#include "game/promotion/cross/yoyo_cache.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/render/picture_intake.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/stored.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/analytics/vnl_firebase_initialize.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/run_state.h"
#include "game/core/level_session.h"
#include "game/promotion/promotion_links.h"

using namespace VNLGameConstants;

namespace {

constexpr Stored<int> yoyoCount{"yoyoCount", 0};
constexpr Stored<int> currentyoyocount{"currentyoyocount", 0};

std::string SlotKey(const char* name, int index) {
    return Format("yoyo_{0}{1}", name, index);
}

bool IsVideo(const std::string& address) {
    return address.find(".mp4") != std::string::npos;
}

/// Removes a file that is there; false only when it stays.
bool RemoveIfThere(const std::string& path) {
    return !files::Exists(path) || files::Remove(path);
}

}  // namespace

std::string VNLYoYocaching::PicturePath(int index) {
    return files::DataPath(Format("yoyoImg_{0}.yoyo", index));
}

std::string VNLYoYocaching::VideoPath(int index) {
    return files::DataPath(Format("yoyoImg_{0}.mp4", index));
}

void VNLYoYocaching::Forget(int index) {
    LogError(Format("The cached promotion picture of slot {0} does not decode: it is fetched again", index + 1));
    files::Remove(PicturePath(index));
    if (prefs::Has(SlotKey("image_url", index))) prefs::Delete(SlotKey("image_url", index));
    prefs::Save();
}

void VNLYoYocaching::OnCreate() {
    if (yoyo && yoyo.Get() != this) return Destroy(Self());
    yoyo = this;
    Self().KeepAcrossLoads();
}

void VNLYoYocaching::OnStart() {
    if (yoyo.Get() != this || yoyoLoaded || LevelSession::controllerExists()) return;
    VNLFirebaseInitialize::RunOrHold([self = Ref<VNLYoYocaching>(this)] {
        if (self) self->CheckForYoYo();
    });
}

void VNLYoYocaching::CheckForYoYo() {
    Start(FatchDynamicyoyo());
}

Routine VNLYoYocaching::FatchDynamicyoyo() {
    co_await Until([] { return VNLFirebaseRemoteConfig::IsSettled(); });
    co_await Until([] { return IsInternetAvailable(); });
    const intake::Result document = intake::Document("promotionList", Ingame_multi_promo.Get());
    if (!document) co_return;
    const int members = static_cast<int>(document->Members().size());
    for (int index = 0; index < members; ++index) {
        const Json& slot = (*document)[std::to_string(index + 1)];
        if (!slot.IsObject() || !slot.Has("image_url")) continue;
        const std::string imageUrl = slot["image_url"].String();
        if (imageUrl == prefs::GetString(SlotKey("image_url", index))) {
            if (files::Exists(IsVideo(imageUrl) ? VideoPath(index) : PicturePath(index))) yoyoLoaded = true;
            continue;
        }
        co_await CacheSlot(index, members, imageUrl, slot["click_url"].String(), slot["campaign"].String());
    }
    if (members < kClearedIndexes) ClearFrom(members);
}

Routine VNLYoYocaching::CacheSlot(int index, int members, std::string imageUrl, std::string clickUrl,
                                  std::string campaign) {
    if (!promotion_links::IsFetchable(imageUrl)) {
        LogWarning(Format("The promotion of slot {0} is no web address: \"{1}\"", index + 1, imageUrl));
        co_return;
    }
    const bool isVideo = IsVideo(imageUrl);
    const http::Transfer media =
        http::Send(intake::Get(isVideo ? "promotionVideo" : "picture", promotion_links::Resolve(imageUrl)));
    co_await media;
    // The store link is asked for too, as a visit; only a web address is, and its answer goes unread.
    if (promotion_links::IsFetchable(clickUrl)) co_await http::Get(promotion_links::Resolve(clickUrl));
    const http::Response& answer = media.Result();
    if (!answer.Succeeded()) {
        co_await NextFrame();
        co_return;
    }

    // Whatever format it came in, a picture is kept as a PNG of the size it is shown at.
    std::optional<pictures::Later> picture;
    if (!isVideo && intake::CheckPicture(answer.body).empty()) {
        picture.emplace(answer.body, kPictureFit, true);
        co_await *picture;
    }

    yoyoCount = members;
    savedYoYos.clear();
    const std::string written = isVideo ? VideoPath(index) : PicturePath(index);
    const std::string other = isVideo ? PicturePath(index) : VideoPath(index);
    if (!RemoveIfThere(other)) LogWarning(isVideo ? "yoyo file delete fail" : "video yoyo file delete fail");
    if (isVideo) {
        savedYoYos[index] = answer.body;
    } else if (picture && picture->Get().picture) {
        savedYoYos[index] = picture->Get().png;
    } else {
        LogError(
            Format("Error in yoyo caching error message: slot {0} is no picture , error message {1}", index, imageUrl));
        co_return;
    }
    files::Write(written, savedYoYos[index]);
    savedYoYos.clear();
    if (!files::Exists(written)) co_return;
    yoyoLoaded = true;
    prefs::SetString(SlotKey("image_url", index), imageUrl);
    prefs::SetString(SlotKey("click_url", index), clickUrl);
    prefs::SetString(SlotKey("campaign", index), campaign);
    prefs::Save();
}

void VNLYoYocaching::ClearFrom(int first) {
    for (int index = first; index < kClearedIndexes; ++index) {
        for (const char* name : {"image_url", "click_url", "campaign"}) {
            if (prefs::Has(SlotKey(name, index))) prefs::Delete(SlotKey(name, index));
        }
        if (!RemoveIfThere(PicturePath(index)) || !RemoveIfThere(VideoPath(index))) {
            LogWarning("remaining yoyo file delete fail");
            break;
        }
    }
    prefs::Save();
}

void VNLYoYocaching::showYoYo() {
    if (!yoyoLoaded || !yoyoImage) return;
    const int index = currentyoyocount > yoyoCount - 1 ? 0 : currentyoyocount.Get();
    std::optional<std::string> bytes = files::Read(PicturePath(index));
    if (!bytes || !intake::CheckPicture(*bytes).empty()) return;
    Start(ShowWhenDecoded(std::move(*bytes), index));
}

Routine VNLYoYocaching::ShowWhenDecoded(std::string bytes, int index) {
    // A picture from outside is decoded off the main thread, like every other one, so a large one holds no frame up.
    const pictures::Later picture(std::move(bytes), kPictureFit);
    co_await picture;
    const TexturePtr& decoded = picture.Get().picture;
    if (!decoded || !yoyoImage) co_return;
    decoded->repeat = false;
    yoyoImage->texture = decoded;
    currentyoyocount = index + 1;
}
