#pragma once

#include <string>
#include <vector>

#include "engine/storage/stored.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// One of the game's own free-drive features, as the level end's promotion panel shows it.
struct PromoInfo {
    std::string eventName;
    std::string titleDetials;  ///< A localisation key.
    std::string promoPic;      ///< A sprite.
};

/// The level end's promotion panel: a picture and title of one free-drive feature in a fixed rotation, whose button
/// starts free drive at once, locked or not, with the car taken to the next valet-parking spot.
class GameOverPromoUpsell : public Component {
public:
    Ref<ui::Image> promoImg;
    Ref<ui::Button> promoBtn;
    Ref<ui::Text> titleText;  ///< May be absent.
    /// Passenger rides, valet parking, speed control, investments, stunts: the ids of the promotion lists.
    std::vector<PromoInfo> promos;
    PromoInfo prInfo;
    std::vector<int> promoOrderList;
    std::string source;

    static inline std::vector<int> PromosToShow{0, 1, 2, 4};
    static inline std::vector<int> PromosToShowInOrder{1, 0, 2, 4};
    static inline int totalPromos = 0;
    /// The position in the order of the promotion to show next.
    static constexpr Stored<int> promosShown{"GameOverPromoUpsell_Shown", 0};
    static constexpr Stored<std::vector<int>> promosListOrder{"promosListOrder_GO_Upsell"};

    void OnStart() override;
    /// Each showing of the panel takes the next promotion.
    void OnEnable() override;

    void AttemptToShowFeaturePromoPopup();
    void promoClicked();
    void OpenFreeDrive(const std::string& eventName);
    void OpenChapterSelect();
    /// The remote list of promotion ids; the list in force when it is empty or one of its texts is no number.
    static std::vector<int> GetPromosList();
    /// A random order of `PromosToShow`, drawn once and stored.
    static std::vector<int> RandomList();
    void OWPromoFirebaseEvent(const PromoInfo& promotion, const std::string& action, const std::string& buttonName);

    /// The position after `shown` in an order of `total` promotions: it wraps at one less than the count, as it
    /// always has, and stays at 0 when that leaves nothing to wrap at.
    static int NextPosition(int shown, int total);
};
