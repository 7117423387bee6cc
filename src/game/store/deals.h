#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// The showcase of car packs, reached from the store: three pack screens of cars to look at. The packs are sold by
/// their product ids elsewhere; this screen sells nothing itself.
class Deals : public Component {
public:
    static inline Ref<Deals> _inst;
    static inline bool purchased = false;
    static inline int LastOpenPack = -1;    ///< 0 once a pack screen was left.
    static inline std::string CarViewin3D;  ///< The car that "DealsCarsView" shows.

    Ref<Object> DealsMainScreen, FourCarPackScreen, SUVPackScreen, PolicePackScreen;
    Ref<Object> Deals_IAP_button;
    Ref<ui::Text> coinBalance;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OpenPack(int pack);  ///< 1 to 3.
    void BackFromDeals();
    void ViewCarin3D(const std::string& carName);
    void GarageBtn();
    void SettingsBtn();
    void OpenStore();

private:
    Ref<Object> Pack(int pack) const;
};

/// Shows one deal car large, until back leads to the garage.
class DealsCarsView : public Component {
public:
    void Back();
};

void BuildDealsScene(Object& root);
void BuildDealsCarsViewScene(Object& root);
