#pragma once

#include "engine/base/date_time.h"
#include "engine/storage/stored.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/lib/ui/panel_base.h"

class FeaturedCarPopup;

struct FeaturedCarData {
    std::string carName;
    int discountPercentage = 0;
    int discountPrice = 0;  ///< Coins.
};

/// An offer document: {"carData": [{"carName", "discountPercentage", "discountPrice"}, ...]}.
struct FeaturedCarCollection {
    std::vector<FeaturedCarData> carData;

    /// None for text that is not such a document.
    static std::optional<FeaturedCarCollection> Parse(const std::string& json);
};

/// The offers that hold until a document brings others.
struct FeaturedCarConfig {
    std::vector<FeaturedCarData> featuredCarsData;
};

/// A discount on another car each day. The feature is switched off: the manager destroys itself when it is created.
class FeaturedCarManager : public Component {
public:
    static inline Ref<FeaturedCarManager> instance;
    static const std::vector<std::string> carNameListToShow;
    static inline int FeaturedCarShown = 0;  ///< Popups in this run.
    /// An offer document handed over in place of the stored one; while it is set, loading leaves the list alone.
    static inline std::optional<std::string> FeaturedCarDataString;

    static constexpr Stored<int> CarUpsellOrderCounter{"CarUpsellOrder_featuredcar", 0};
    static constexpr Stored<int> PopupShownCount{"featuredpopup_count", 0};
    static constexpr Stored<std::string> PreviousFeaturedcar{"pr_fe_car"};
    static constexpr Stored<bool> isFeaturedCarUnlockedToday{"unlocked_featuredpopup_", false};

    FeaturedCarConfig featuredCarConfig;
    std::vector<FeaturedCarData> featuredCarsData;
    Ref<FeaturedCarPopup> currentCarPopup;
    std::optional<FeaturedCarData> currentCarData;  ///< Today's offer, once asked for.

    static bool IsThisFeaturedcar(const std::string& /*car*/) { return false; }
    static int GetDiscountPrice();
    static int GetDiscountPercentage();
    static void ResetFeaturedCarFlag(const std::string& car);
    static void FirebaseEventsDisplay(const std::string& action, const FeaturedCarData& offer,
                                      const _DynamicCarProperties& car, const std::string& buttonName = "");

    /// From the last document received, else from the configuration.
    void LoadData();
    /// Takes an offer document and keeps it for later runs.
    void Init(const std::string& json);
    void SetTimerStart();
    DateTime GetTimerStart() const;
    void UpdateTimer();
    /// Moves on to the next car once a day has passed.
    void TimerUpdate();
    bool AreAllCarUnlocked() const;
    /// Today's offer; none when its car is owned.
    std::optional<FeaturedCarData> GetCurrentData();
    void ShowPopup(Object& parent);
    /// False when none was open.
    bool CloseOpenPopup();

    void OnCreate() override;
    void OnStart() override;

    /// Creates the panel template under the parent and readies it at once.
    static FeaturedCarPopup* LoadPanel(std::string_view path, Object& parent);

private:
    void ShowInvestmentDetailsPanel(const FeaturedCarData& offer, Object& parent);
};
