/*
 * Keeps one advertising id for the device, starts the ad back end and adds up what impressions
 * earn. OnCreate settles the id, OnEnable subscribes and OnStart stores and publishes the id.
 * InitApplovin waits for a connection, passes on consent and starts the back end; OnInitialised
 * then marks the ads as set up and turns to interstitials and the banner. Revenue goes its own
 * way, from the impression signal to RecordAdRevenueEvent.
 */
#include "game/ads/vnl_ad_helper.h"

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "game/ads/ad_panels.h"
#include "game/ads/ad_state.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/lasting.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

constexpr Stored<std::string> adid{"adid"};
constexpr Stored<float> TotalRevenue{"TotalRevenue", 0};   // US cents.
constexpr Stored<int> LtvEventCount{"LtvEventCount", -1};  // Index of the last threshold reported.

constexpr float kOfflineRetrySeconds = 1;
constexpr int64_t kLeastFreeBytesForId = 20 * 1024 * 1024;
constexpr int kConsentGiven = 1, kConsentPassedOn = 2;

/// Made up on this device. It has a random stream of its own, so that a first run plays like any other.
std::string NewAdvertisingId() {
    Random random(clocks::UtcNow().ticks);
    return fmt::format("{:016x}{:016x}", random.Next(), random.Next());
}

}  // namespace

void VNLAdHelper::OnCreate() {
    // A later instance stops here with an empty id; OnEnable, OnStart and Update compare
    // `instance` so that it neither listens nor counts time.
    if (!KeepFirstInstance(instance, *this)) return;
    advertisingID = adid.Exists() ? adid.Get() : NewAdvertisingId();
}

void VNLAdHelper::OnEnable() {
    if (instance != this) return;
    // The owner has to exist before the first Add, which dereferences it.
    listening.emplace();
    services::Ads().impressionReady.Add(*listening, [this](const auto& ad) { RecordAdRevenueEvent(ad); });
    ListenToVideos();
    ListenToInterstitials();
    ListenToBanner();
}

void VNLAdHelper::OnDisable() {
    listening.reset();
}

void VNLAdHelper::OnStart() {
    if (instance != this) return;
    VNLFirebaseHelper::UserProperty("advertising_id", advertisingID);
    adid = advertisingID;
    advertising_ID = advertisingID;
}

void VNLAdHelper::Update() {
    if (instance == this) interstitialTimer += clocks::DeltaTime();
}

void VNLAdHelper::OnPause(bool paused) {
    services::Ads().SetPaused(paused);
}

void VNLAdHelper::InitApplovin() {
    if (!IsInternetAvailable()) return After(kOfflineRetrySeconds, &VNLAdHelper::InitApplovin);

    // Stands before the check for a finished start, so consent given later still reaches the back
    // end on the next call. Moving from 1 to 2 keeps it from being passed on twice.
    if (VNLConsentShown == kConsentGiven) {
        services::Ads().SetConsent(true);
        VNLConsentShown = kConsentPassedOn;
    }
    if (isAdSDKInitilized) return;
    using enum services::AdNetwork::AdUnit;
    const std::string appKey = services::Settings()["ads"]["appKey"].String();
    // Subscribed before Initialise, so that a start that completes at once is not missed.
    services::Ads().initialised.Add(*this, &VNLAdHelper::OnInitialised);
    services::Ads().SetUserId(advertisingID);
    services::Ads().Initialise(appKey, {RewardedVideo, Interstitial, Banner});
    if (files::FreeSpace() > kLeastFreeBytesForId) adid = advertisingID;
    advertising_ID = advertisingID;
    services::Ads().SetUserId(advertisingID);  // Once more, now that the back end is starting.
    try {
        services::AdQualityCompanion().Initialise(appKey, {.userId = advertisingID, .testMode = false},
                                                  std::make_shared<AdQualitySdkInit>());
    } catch (const std::exception& error) {
        LogError(std::string("Exceotion in Adquality settings  ") + error.what());
    }
    // Drops a retry that is still waiting, as when another call got through first.
    Cancel(&VNLAdHelper::InitApplovin);
}

void VNLAdHelper::OnInitialised() {
    isAdSDKInitilized = true;
    CheckForInterstitial(0);
    CreateBanner();
    ToggleBanner(false);
    services::Ads().initialised.Remove(*this, &VNLAdHelper::OnInitialised);
}

void VNLAdHelper::CheckPermission() {
    LogInfo("Ads need no permission");
}

// The exchange sets the flag even when the second condition ends the routine, so another call in
// the same run stops there.
Routine VNLAdHelper::RequestPermission() {
    co_await RealSeconds(1);
    // A desktop grants location without asking at run time, so only the one-shot prompt is recorded.
    if (std::exchange(HasAskedForPermission, true) || ftue_location_permission_popup != 0) co_return;
    ftue_location_permission_popup = 1;
    AnalyticsEvent("ftue_location_permission_popup").Add("action", "shown").Send();
}

bool VNLAdHelper::AreAdsRemovedByPack() {
    return ComboPurchased || Deal1Purchased || SUV_DealPurchased || PoliceCars_DealPurchased || NoAdsPurchased;
}

void VNLAdHelper::RecordAdRevenueEvent(const services::Impression& impression) {
    if (impression.revenue.value_or(0) <= 0) return;
    // Revenue arrives in dollars and is added up in cents: 0.02 on a total of 1.5 gives 3.5.
    const float total = static_cast<float>(*impression.revenue * 100) + TotalRevenue;
    TotalRevenue = total;
    const float revenue = static_cast<float>(*impression.revenue);
    VNLFirebaseEventsManager::AdValueEvent(impression.adUnit, revenue, impression.precision, total,
                                           impression.placement);
    VNLFirebaseHelper::UserProperty("ad_ltv", Format("{0}", total));

    // Resumes after the last threshold reported and may report several in one go. With a total of
    // 3.5 and index 0 stored, it reports 2 and 3, stops at 4 and leaves index 2. The break relies
    // on CohortEventValues being in ascending order.
    for (int i = std::max(0, LtvEventCount + 1); i < std::ssize(CohortEventValues); ++i) {
        if (total < static_cast<float>(CohortEventValues[i])) break;
        VNLFirebaseEventsManager::LTVCohortEvents(CohortEventValues[i], impression.adUnit, revenue,
                                                  impression.precision, total, impression.placement);
        LtvEventCount = i;
    }
}

bool VNLAdHelper::EventCountMatch(int count) const {
    return std::ranges::count(CohortEventValues, count) > 0;
}
