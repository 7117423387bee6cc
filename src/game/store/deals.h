#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

/// The showcase of car packs, reached from the store: three pack screens of cars to look at. A pack that has a product
/// of its own is bought on its screen through the pack service, which grants its cars; the emergency cars have none
/// and lead to the store, whose big packs hold them.
class Deals : public Component {
public:
    static inline Ref<Deals> _inst;
    static inline bool purchased = false;
    static inline int LastOpenPack = -1;    ///< 0 once a pack screen was left.
    static inline std::string CarViewin3D;  ///< The car that "DealsCarsView" shows.

    Ref<Object> DealsMainScreen, FourCarPackScreen, SUVPackScreen, PolicePackScreen;
    Ref<Object> Deals_IAP_button;
    Ref<ui::Text> coinBalance;

    /// What one pack screen sells and shows as owned; filled by the layout.
    struct PackView {
        std::string productId;  ///< Empty for a pack sold only inside bigger packs.
        Ref<ui::Button> buyButton;
        Ref<ui::Text> cardPrice;                                       ///< On the pack's card of the main screen.
        std::vector<std::pair<std::string, Ref<Object>>> ownedBadges;  ///< Car name, its "owned" badge.
    };
    std::vector<PackView> packViews;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OpenPack(int pack);  ///< 1 to 3.
    void BackFromDeals();
    void ViewCarin3D(const std::string& carName);
    void GarageBtn();
    void SettingsBtn();
    void OpenStore();
    /// Buys the product of pack `pack`, 1 to 3, when it has one and is not owned.
    void BuyPack(int pack);
    void IAP_PackOf4CarsDeal() { BuyPack(1); }
    /// Redraws prices, owned badges and purchased buttons.
    void Refresh();

private:
    Ref<Object> Pack(int pack) const;
    void ProductPurchased(const std::string& productId);
};

/// What a car deal's product is, in words, for the purchase question; empty for any other product.
std::string DealDescription(const std::string& productId);

/// Shows one deal car large, until back leads to the garage.
class DealsCarsView : public Component {
public:
    void Back();
};

void BuildDealsScene(Object& root);
void BuildDealsCarsViewScene(Object& root);
