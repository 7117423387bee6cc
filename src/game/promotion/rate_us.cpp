/*
 * Decides when to ask for a rating, runs the popup that asks, and drives the store's in-app
 * review. LevelWon counts wins, CanReviewGame weighs them with the stored status, prompt count and
 * time, and the popup's Init calls ReviewPrompted, which restarts the count and the wait.
 * Separately, InAppReview passes requests and launches to ReviewManagerAndroid and takes the
 * answers through its callbacks. The button components read the shared dynamic_rateus flag.
 */
#include "game/promotion/rate_us.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/versions.h"
#include "game/core/game_constants.h"
#include "game/core/lib/server_time_manager.h"
#include "game/promotion/promotion_links.h"
#include "services/backends/store_review.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace RateUs {
namespace {

constexpr int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;

void SetStatus(int status) {
    ReviewVersion = ApplicationVersion;
    Status = status;
    prefs::Save();
}

}  // namespace

void Init() {
    // Only status 1 reopens: a cycle used up at version 1.1 starts again at 1.2, while a reviewed
    // game (2) stays settled.
    if (ApplicationVersion > ReviewVersion && Status == 1) {
        Status = 0;
        prefs::Save();
    }
}

bool CanReviewGame() {
    if (Status != 0 || ReviewPromptCount > promptThreshold - 1) return false;
    // The first prompt of a cycle needs exactly 3 wins; a later one needs 1 or more, counted from
    // the last prompt, and a day's wait.
    const bool enoughWins = HasPrompted() ? ReviewLevelWins >= winThresholdPrompt : ReviewLevelWins == winThreshold;
    return enoughWins && HasTimeElapsed();
}

bool HasPrompted() {
    return !ReviewPromptTime.Get().empty();
}

bool HasTimeElapsed() {
    const std::string prompted = ReviewPromptTime;
    if (prompted.empty()) return true;
    // A time that is no number, or none that a clock could have given, cannot hold prompting back for ever.
    const std::optional<int64_t> then = ParseLong(prompted);
    const int64_t now = ServerTimeManager::NOW();
    // A stamp up to a day ahead of the clock is kept and counts as not elapsed, since the
    // difference is negative; one further ahead is ignored.
    if (!then || *then < 0 || *then > now + kDayMilliseconds) return true;
    // A day is 86,400,000 ms: prompted at 1,000,000,000, the wait ends at 1,086,400,000.
    return now - *then >= kDayMilliseconds;
}

bool IsDone() {
    return Status == 2 && ReviewVersion <= ApplicationVersion;
}

void ReviewPrompted() {
    ReviewPromptTime = std::to_string(ServerTimeManager::NOW());
    ReviewPromptCount = ReviewPromptCount + 1;
    ReviewLevelWins = 0;
    // On the third prompt the count goes from 2 to 3, so status becomes 1 and the count and time
    // are cleared. Once Init reopens prompting, the first-prompt rule of 3 wins applies again.
    if (ReviewPromptCount >= promptThreshold) {
        SetStatus(1);
        ReviewPromptCount = 0;
        ReviewPromptTime = "";
    }
    prefs::Save();
}

void ReviewCompleted() {
    SetStatus(2);
}

void LevelWon() {
    // Wins count only while status is 0, so none gather while prompting is closed.
    if (Status == 0) ReviewLevelWins = ReviewLevelWins + 1;
}

}  // namespace RateUs

// The popup.

void RateUsPopup::Init(std::shared_ptr<IPopupData> data) {
    Popup::Init(data);
    // Opening the popup counts as a prompt, even if SetData then finds data of the wrong type.
    RateUs::ReviewPrompted();
    SetData(data);
}

void RateUsPopup::SetData(const std::shared_ptr<IPopupData>& data) {
    const auto* record = dynamic_cast<const RateUsPopupData*>(data.get());
    if (!record) return LogError("The rate-us popup was given no count");
    countForFirebase = record->count;
}

void RateUsPopup::TriggerShowEvent(int count) {
    TriggerShowPopupEvent("shown", "", count);
}

void RateUsPopup::TriggerShowPopupEvent(const std::string& action, const std::string& buttonName, int count) {
    Report("display_custom_rateus_popup", action, buttonName, count);
}

void RateUsPopup::TriggerPopupEvent(const std::string& action, const std::string& buttonName) const {
    Report("tap_custom_rateus_popup", action, buttonName, countForFirebase);
}

void RateUsPopup::Report(const std::string& event, const std::string& action, const std::string& buttonName,
                         int count) {
    AnalyticsEvent(event)
        .Add("action", action)
        .Add("source", "auto_levelend")
        .Add("count", count)
        .AddIfGiven("button_name", buttonName)
        .Add("content_name", GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents())
        .Add("level", lastPlayedLevelInt())
        .Send();
}

void RateUsPopup::Close() {
    Popup::Close();
    TriggerPopupEvent("tap", "close");
    if (OnRateUsClosed) OnRateUsClosed();
}

void RateUsPopup::RateGame() {
    // The base Close is called, not this class's, so neither the "close" event nor OnRateUsClosed
    // follows; Later does the same.
    Popup::Close();
    TriggerPopupEvent("tap", "rate_now");
    if (!IsInternetAvailable()) {
        VNLFirebaseEventsManager::DisplayNoAdsNoInternetFirebaseEvent("no_internet", "custom_rateus_popup");
        return ShowNoInternetPopup();
    }
    // Reached only online, so an offline tap leaves the status as it was.
    RateUs::ReviewCompleted();
    promotion_links::Open(RateUsLink);
}

void RateUsPopup::Later() {
    Popup::Close();
    TriggerPopupEvent("tap", "not_now");
}

// The store's review flow.

void ReviewManagerAndroid::OnCreate() {
    reviewManager = &services::Review();
}

void ReviewManagerAndroid::RequestReview() {
    requestStatus = false;
    if (!reviewManager) reviewManager = &services::Review();
    // The answer may come after the component is gone, hence the Ref. The flow is stored before
    // the listener runs, because a listener may launch it at once.
    reviewManager->RequestReviewFlow([self = Ref<ReviewManagerAndroid>(this)](bool succeeded, int64_t flow) {
        if (!self) return;
        self->requestStatus = succeeded;
        if (succeeded) self->reviewInfo = flow;
        // A listener may replace itself as it runs.
        if (const auto done = self->requestCompleted) done(self->requestStatus);
    });
}

void ReviewManagerAndroid::LaunchReview() {
    launchStatus = false;
    if (!reviewManager) reviewManager = &services::Review();
    reviewManager->LaunchReviewFlow(reviewInfo, [self = Ref<ReviewManagerAndroid>(this)](bool succeeded) {
        if (!self) return;
        // A flow serves for one launch, so it is dropped whether the launch succeeded or not.
        self->reviewInfo = 0;
        self->launchStatus = succeeded;
        if (const auto done = self->launchCompleted) done(succeeded);
    });
}

void InAppReview::OnCreate() {
    Instance = this;
    Self().KeepAcrossLoads();
    androidReviewManager = Self().Add<ReviewManagerAndroid>();
}

void InAppReview::FetchRateUsData() {
    if (fetchInProgress || requestStatus || !androidReviewManager) return;
    fetchInProgress = true;
    androidReviewManager->requestCompleted = [this](bool status) { RequestCompleted(status); };
    androidReviewManager->RequestReview();
}

void InAppReview::RequestCompleted(bool status) {
    requestStatus = status;
    fetchInProgress = false;
    // The manager calls a copy of the listener, so clearing it from inside that call does not
    // destroy the function being run.
    if (androidReviewManager) androidReviewManager->requestCompleted = nullptr;
    if (requestCompleted) requestCompleted(status);
}

void InAppReview::ShowRateUs() {
    if (launchInProgress || launchStatus || !androidReviewManager) return;
    launchInProgress = true;
    androidReviewManager->launchCompleted = [this](bool status) { LaunchCompleted(status); };
    if (!fetchInProgress) return androidReviewManager->LaunchReview();
    // Waits for the request on its way, and launches only a flow that it gave.
    const std::function<void(bool)> earlier = androidReviewManager->requestCompleted;
    androidReviewManager->requestCompleted = [this, earlier](bool status) {
        // RequestCompleted runs first and records the status; only then does the launch begin.
        if (earlier) earlier(status);
        if (status && androidReviewManager) androidReviewManager->LaunchReview();
    };
}

void InAppReview::LaunchCompleted(bool status) {
    launchStatus = status;
    launchInProgress = false;
    if (androidReviewManager) androidReviewManager->launchCompleted = nullptr;
    if (launchCompleted) launchCompleted(status);
}

// The button switches.

void DynamicRateUs::OnStart() {
    // Offline, the shared flag itself is cleared, so RateUsButton and PurchaseButtons find it off
    // too when they read it later.
    if (!IsInternetAvailable()) GameConstants::dynamic_rateus = false;
    const bool showsRateUs = GameConstants::dynamic_rateus;
    if (showsRateUs && rateUsButton) rateUsButton->SetActive(true);
    if (!showsRateUs && puchaseButton) puchaseButton->SetActive(true);
}

void RateUsButton::OnStart() {
    if (GameConstants::dynamic_rateus && prefs::GetInt("rated") != 1) return;
    Self().SetActive(false);
    if (Object* label = FindObject("StarsRequired")) label->SetActive(false);
}

void PurchaseButtons::OnEnable() {
    if (myType == 0 && GameConstants::dynamic_rateus) Self().SetActive(false);
}

void rateuscount::ShowRateUsPopUps() {
    // The stored counter rises from 0 to 4 over four calls; the fifth call and those after it show
    // the popup.
    if (ratecounter < 4) {
        ratecounter = ratecounter + 1;
        return;
    }
    GameConstants::ShowRateUsPopUp();
}
