#pragma once

#include <functional>

#include "engine/storage/stored.h"
#include "game/core/lib/ui/popup.h"
#include "services/backends/store_review.h"

/// The stored review state: whether the game was reviewed and for which version, when and how often the player was
/// prompted in the current cycle, and the wins since the last prompt.
namespace RateUs {

/// 0 not settled, 1 the cycle's prompts used for the recorded version, 2 reviewed.
inline constexpr Stored<int> Status{"ReviewStatus", 0};
inline constexpr Stored<float> ReviewVersion{"ReviewVersion", 0};
/// The server clock at the last prompt, in epoch milliseconds as decimal text; empty when none in this cycle.
inline constexpr Stored<std::string> ReviewPromptTime{"ReviewPromptTime", ""};
inline constexpr Stored<int> ReviewPromptCount{"ReviewPromptCount", 0};
inline constexpr Stored<int> ReviewLevelWins{"ReviewLevelWins", 0};

inline constexpr int promptThreshold = 3;     ///< Prompts a cycle.
inline constexpr int winThreshold = 3;        ///< Wins before the first prompt.
inline constexpr int winThresholdPrompt = 1;  ///< Wins before each later prompt.

/// A newer version reopens prompting after a cycle was used up.
void Init();
bool CanReviewGame();
bool HasPrompted();
/// No prompt yet in this cycle, or a day has passed since the last.
bool HasTimeElapsed();
/// Reviewed, for this version or an earlier one.
bool IsDone();
void ReviewPrompted();
void ReviewCompleted();
void LevelWon();

}  // namespace RateUs

/// The rate-us popup of the level-won screen: rate now opens the game's store page, not now and close let it be.
class RateUsPopup : public Popup {
public:
    static constexpr char ResourcePath[] = "UI/Popups/RateUsPopup";

    struct RateUsPopupData : IPopupData {
        explicit RateUsPopupData(int count) : count(count) {}
        int count;
    };
    using Data = RateUsPopupData;

    int countForFirebase = 0;  ///< The prompt number, reported with every event.
    std::function<void()> OnRateUsClosed;

    /// Records the prompt and keeps the count.
    void Init(std::shared_ptr<IPopupData> data) override;
    void SetData(const std::shared_ptr<IPopupData>& data);
    /// Reports a showing with that prompt number, as the level-won screen does before it opens the popup.
    static void TriggerShowEvent(int count);
    static void TriggerShowPopupEvent(const std::string& action, const std::string& buttonName, int count);
    void TriggerPopupEvent(const std::string& action, const std::string& buttonName) const;

    /// The close button.
    void Close() override;
    /// The rate-now button.
    void RateGame();
    /// The not-now button.
    void Later();

private:
    static void Report(const std::string& event, const std::string& action, const std::string& buttonName, int count);
};

/// The store's in-app review flow: asked for once the player has won enough on an install day, launched on demand.
class ReviewManagerAndroid : public Component {
public:
    services::StoreReview* reviewManager = nullptr;  ///< The store's review client, from creation on.
    int64_t reviewInfo = 0;                          ///< The flow a request gave; none after a launch.
    bool requestStatus = false, launchStatus = false;
    std::function<void(bool)> requestCompleted, launchCompleted;

    void OnCreate() override;
    void RequestReview();
    void LaunchReview();
};

/// Wraps the review flow so that a run asks for it once and launches it once. It lasts for the run.
class InAppReview : public Component {
public:
    static inline Ref<InAppReview> Instance;

    Ref<ReviewManagerAndroid> androidReviewManager;
    bool fetchInProgress = false, launchInProgress = false, requestStatus = false, launchStatus = false;
    std::function<void(bool)> requestCompleted, launchCompleted;

    void OnCreate() override;
    void FetchRateUsData();
    void ShowRateUs();
    void RequestCompleted(bool status);
    void LaunchCompleted(bool status);
};

/// Shows the rate-us button, or the purchase button once the game has started offline. Author both inactive.
class DynamicRateUs : public Component {
public:
    Ref<Object> rateUsButton, puchaseButton;
    void OnStart() override;
};

/// Hides itself, and the scene's "StarsRequired" label when there is one, when rating is switched off or done.
class RateUsButton : public Component {
public:
    void OnStart() override;
};

/// A purchase button of type 0 gives way while rate-us buttons show.
class PurchaseButtons : public Component {
public:
    int myType = 0;
    void OnEnable() override;
};

namespace rateuscount {
inline constexpr Stored<int> ratecounter{"ratecounter", 0};
void ShowRateUsPopUps();
}  // namespace rateuscount

namespace NativeReviewRequest {
/// The platform asks by itself; there is nothing to do.
inline void RequestReview() {}
}  // namespace NativeReviewRequest

/// Registers the rate-us popup's template.
void RegisterRateUs();
