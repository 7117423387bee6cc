#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"
#include "game/ads/ad_type.h"
#include "game/core/lib/answer.h"

namespace ui {
class Image;
class Text;
}  // namespace ui
class ImageFillerAnimation;
class MultiplierUpsell;

/// The offer panel of a reward screen, of a challenge event or of a passenger ride: each showing offers the next kind
/// of a rotation that survives restarts, double or triple the earnings for one video, or the multiplier wheel. The
/// screen pays the earnings first, sets `totalEarnings` and calls `LoadRewardMultiplier`; a claim pays only the
/// extra coins.
class OpenWorldRewarMultiplierManager : public Component {
public:
    enum class MultiplerType { twoX, threeX, wheel };

    /// The look of the double or the triple offer. The double's panel carries its amount in white, the triple's in
    /// black.
    struct MultiplierData {
        std::string panelSprite;
        std::string titleSprite;
    };

    /// The earnings that a claim multiplies, in coins: the event's total reward, or the ride's fare.
    static inline int totalEarnings = 0;
    /// The fare of the ride that is running; free drive answers it.
    static inline const Answer<int> rideFare{[] { return 0; }};

    std::array<Ref<Object>, 2> rewards;  ///< 0: the wheel's panel; 1: the double and triple panel.
    MultiplierData twoXMultiplyData, threeXMultiplyData;
    Ref<ui::Image> bgImage, titleImage;
    Ref<ui::Text> rewardTxt, multiplyButtonText;
    Ref<Object> claimVideoButton, collectedStatus;
    Ref<ImageFillerAnimation> charImageFiller;
    MultiplerType currentMultyiplierType = MultiplerType::wheel;
    Ref<MultiplierUpsell> multiplierUpsell;

    static constexpr float kFillDelay = 2;  ///< Seconds before the picture of the double or triple offer fills.

    void LoadRewardMultiplier();
    /// The claim button of the double and triple offer.
    void WatchToRewardMultiply();
    /// Pays the extra coins of a watched video and shows the offer as collected.
    void OnRewardClaimed();

private:
    /// The kind that the next showing offers: 0 double, 1 triple, 2 the wheel.
    static constexpr Stored<int> GetOWScoreMultiplier{"GetOWScoreMultiplier", 0};

    void ShowMultiplied(const MultiplierData& look, int times, Color amountColor);
    void SetNextMultiplier();
    void VideoWatched(AdType type);
    void ReportClaim(int times) const;
};
