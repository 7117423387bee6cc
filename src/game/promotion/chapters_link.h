#pragma once

#include <functional>
#include <string>

/// What the promotions ask of the folders above them: the level catalogue starts free drive, the ad service may show
/// an interstitial and the banner. The hub joins them; empty, they do nothing.
namespace PromotionAsks {

/// Where free drive is to begin: after the city choice, in LA, or in the city last played (the choice when none was).
enum class City { Unchosen, LA, LastPlayed };

/// Starts free drive past the entry pass, even while it is locked.
inline std::function<void(City)> startPastEntryPass;
/// Starts free drive as a feature popup does: the city choice when the second city is there and the arrival is a
/// ride's or a valet spot's, else LA.
inline std::function<void()> startFromPopup;
/// Offers an interstitial under that placement, for that button.
inline std::function<void(const std::string& placement, const std::string& button)> checkInterstitial;
inline std::function<void()> showBanner;

}  // namespace PromotionAsks
