/*
 * Fills the card with one cached promotion at a time, video or picture, and reports when it is
 * shown or tapped. ShowNext starts a routine that searches the slots from a stored turn number.
 * The first usable slot ends in Present, which also loads the campaign id and link that Report and
 * Yoyo rely on.
 */
#include "game/level/screens/level_end/cross_promotion_card.h"

#include "engine/net/intake.h"
#include "engine/render/picture_intake.h"
#include "engine/storage/files.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/level/screens/level_end/offer_packs.h"
#include "game/promotion/promotion_links.h"
#include "game/promotion/promotions.h"

using namespace VNLGameConstants;

namespace {

constexpr Stored<int> yoyoCount{"yoyoCount", 0};
constexpr Stored<int> currentyoyocount{"currentyoyocount", 0};
constexpr float kVideoSettleSeconds = 0.1f;

std::string MediaPath(int index, const char* extension) {
    return files::DataPath(Format("yoyoImg_{0}{1}", index, extension));
}

}  // namespace

void CrossPromotionCard::ShowNext(bool showWhenNone) {
    ShowBlackPlaceholder();
    // ShowBlackPlaceholder also switches the image on, so it is hidden again here and only the
    // black texture is kept.
    yoyoRawImage->Self().SetActive(false);
    if (!VNLYoYocaching::yoyoLoaded) {
        yoyoRawImage->Self().SetActive(showWhenNone);
        card->SetActive(showWhenNone);
        return;
    }
    // An earlier search is stopped first, so two searches never advance the turn side by side.
    Stop(&CrossPromotionCard::ShowFirstReady);
    Start(&CrossPromotionCard::ShowFirstReady);
}

Routine CrossPromotionCard::ShowFirstReady() {
    bool waiting = false;
    // With yoyoCount 3 and the turn at 2, the tries go to slots 2, 0 and 1. With a count of 0,
    // slot 0 is still tried once.
    for (int tried = 0; tried < std::max(1, yoyoCount.Get()); ++tried) {
        const int index = currentyoyocount < yoyoCount ? currentyoyocount.Get() : 0;
        // The turn moves on before the slot is tested, so a slot that fails, or a search that is
        // stopped while decoding, does not hold up the next showing.
        currentyoyocount = index + 1;
        if (const std::string video = MediaPath(index, ".mp4"); files::Exists(video)) {
            // Without a decoder a video would wait for ever: the next slot shows instead.
            if (!PromotionVideoPlayer::CanDecode()) continue;
            Start(ShowVideoYoyoNow(video, index));
            co_return;
        }
        std::optional<std::string> bytes = files::Read(MediaPath(index, ".yoyo"));
        if (!bytes) continue;
        if (intake::CheckPicture(*bytes).empty()) {
            // The card stands with its spinner while the picture decodes off the main thread.
            const pictures::Later picture(std::move(*bytes), VNLYoYocaching::kPictureFit);
            ShowBlackPlaceholder();
            loadingCircleVideoYoyo->SetActive(true);
            card->SetActive(true);
            waiting = true;
            co_await picture;
            if (picture.Get().picture) {
                Present(picture.Get().picture, index);
                co_return;
            }
        }
        // Reached when the check rejects the bytes or the decode gives no picture; a missing file
        // has already gone on to the next slot.
        VNLYoYocaching::Forget(index);
    }
    // Every try has failed. The card is taken down only if this search put it up to wait for a
    // picture.
    if (waiting) {
        loadingCircleVideoYoyo->SetActive(false);
        card->SetActive(false);
    }
}

void CrossPromotionCard::ShowBlackPlaceholder() {
    if (!blackImageForYoyo) blackImageForYoyo = Texture::FromPixels(1, 1, {0, 0, 0, 255});
    yoyoRawImage->texture = blackImageForYoyo;
    yoyoRawImage->Self().SetActive(true);
}

Routine CrossPromotionCard::ShowVideoYoyoNow(std::string path, int index) {
    LogInfo(Format("ShowVideoYoyoNow {0} index {1}", path, index));
    ShowBlackPlaceholder();
    loadingCircleVideoYoyo->SetActive(true);
    card->SetActive(true);

    if (!videoPlayerYoyo) videoPlayerYoyo = Self().GetOrAdd<PromotionVideoPlayer>();
    videoPlayerYoyo->Prepare(path);
    while (videoPlayerYoyo && !videoPlayerYoyo->IsPrepared()) co_await NextFrame();
    videoPlayerYoyo->PlayLooping();
    // The black placeholder and spinner stay up for this wait, and the player's picture is fetched
    // only after it.
    co_await RealSeconds(kVideoSettleSeconds);
    Present(videoPlayerYoyo->Picture(), index);
}

void CrossPromotionCard::Present(TexturePtr picture, int index) {
    yoyoRawImage->texture = std::move(picture);
    yoyoRawImage->Self().SetActive(true);
    loadingCircleVideoYoyo->SetActive(false);
    card->SetActive(true);
    // Slot 2, for instance, reads yoyo_campaign2 and yoyo_click_url2. Both are read before Report,
    // which sends the campaign id.
    yoyoCampaignId = prefs::GetString(Format("yoyo_campaign{0}", index));
    yoyoClickURL = prefs::GetString(Format("yoyo_click_url{0}", index));
    Report("shown");
}

void CrossPromotionCard::Hide() {
    // A decode or video still in progress would otherwise reach Present and bring the card back.
    StopAllRoutines();
    card->SetActive(false);
}

void CrossPromotionCard::Yoyo() {
    // An offline tap is neither reported nor opened.
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    Report("tap");
    promotion_links::Open(yoyoClickURL);
}

void CrossPromotionCard::Report(const std::string& action) const {
    OfferSlotEvent()
        .Add("campaign_id", yoyoCampaignId)
        .Add("endscreen_popup_shown_left", "yoyo")
        .Add("action", action)
        .Send();

    AnalyticsEvent click("promo_clicked");
    click.Add("campaignid", yoyoCampaignId)
        .Add("session", SessionCounter)
        .Add("days_since_install", DateMaster::DayNumber());
    click.Mode().ChapterInfo().Add("action", action).Send();

    // The action "tap" selects the tap event; any other value counts as a display.
    AnalyticsEvent promotion(action == "tap" ? "tap_promotions" : "display_promotions");
    promotion.Add("campaign_type", "yoyo")
        .Add("campaign", yoyoCampaignId)
        .Mode()
        .ChapterInfo()
        .Add("action", action)
        .Send();
}
