#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "engine/storage/stored.h"
#include "game/core/lib/ui/popup.h"

namespace FeaturePromotion {

/// What sets one feature popup apart from the others.
struct Feature {
    int id;                    ///< In the promotion lists.
    const char* templatePath;  ///< Where the popup's template is registered.
    int analyticsIndex;        ///< Reported with its events; the investments and stunts share one.
    const char* popupName;     ///< Reported with its events.
    const char* eventName;     ///< The feature as analytics sources name it.
    const char* interstitialButton;
    const char* shownKey;  ///< The stored mark of a popup shown.
    const char* picture;   ///< A sprite.
    const char* titleKey;
    const char* messageKey;
    bool* arrivalFlag;         ///< What free drive does first on arrival; none for the investments and stunts.
    bool startsPastEntryPass;  ///< Straight into free drive, not through the city choice.
    bool setsLastChapterFree;
};

/// The promotion ids of a remote list, or none when one of its texts is no number.
std::optional<std::vector<int>> ParseIds(const std::vector<std::string>& texts);

/// A random order of `ids`, each drawn uniformly and drawn again while taken, of `length` entries at most: a list
/// that repeats an id can fill no longer an order than its distinct ids.
std::vector<int> DrawOrder(const std::vector<int>& ids, size_t length);

/// The five features, by id.
const std::vector<Feature>& Features();
const Feature* FindFeature(int id);

/// A popup that advertises one of the game's own free-drive features, with drive-now and close.
class FeaturePromoPopup : public Popup {
public:
    static inline int TotalPromos = 3;
    static inline bool ShowedInThisSession = false;
    /// How many popups of the current cycle have been shown.
    static constexpr Stored<int> TotalEventPromosShown{"TotalEventPromosShown", 0};

    const Feature* feature = nullptr;
    std::string source;  ///< "_auto" on the hub, "_levelend" elsewhere.

    /// Marks the run as having shown one, and reports the showing.
    void OnCreate() override;
    void Close() override;
    /// The drive-now button.
    virtual void OnPromotionClicked();
    virtual void OnPromoClosed();
    virtual void StartSceneFree();
    void OpenFreeDrive();
};

/// The popup of feature `id`, with the stored mark of that popup shown.
template <int id>
class FeaturePromoPopupOf : public FeaturePromoPopup {
public:
    static bool IsPopUpShown() { return prefs::GetInt(FindFeature(id)->shownKey) == 1; }
};

}  // namespace FeaturePromotion

class PassengerMissionPromoPopup : public FeaturePromotion::FeaturePromoPopupOf<0> {};
class OpenWorldValetParkingPromoPopup : public FeaturePromotion::FeaturePromoPopupOf<1> {};
class OpenWorldSpeedLimitPromoPopup : public FeaturePromotion::FeaturePromoPopupOf<2> {};
class OpenWorldIvestmentsPromoPopup : public FeaturePromotion::FeaturePromoPopupOf<3> {};
class OpenWorldStuntsEventPromoPopup : public FeaturePromotion::FeaturePromoPopupOf<4> {};

/// Picks which feature popup opens, from the remote list in an order drawn once per install, one a run at most; and
/// keeps the lessons after which the level end offers no promotion panel.
namespace FeaturePromoHandler {

inline std::vector<int> PromosToShow{0, 1};
inline std::vector<int> EventsPromoLevels{4};  ///< The lessons at whose end none shows.

inline constexpr Stored<std::vector<int>> promosListOrder{"promosListOrder"};

/// Opens the next feature popup when the rules allow; a new session may start a new cycle.
void AttemptToShowFeaturePromoPopup(bool newSession = false);
/// The remote list; the list in force when it is empty or one of its texts is no number.
std::vector<int> GetPromosList();
/// The order of the ids, drawn once and stored.
std::vector<int> RandomList();
void GetFeaturePromoLevels();

}  // namespace FeaturePromoHandler

/// Registers the templates of the five popups.
void RegisterFeaturePromotions();
