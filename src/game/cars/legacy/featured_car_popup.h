#pragma once

#include "engine/ui/graphics.h"
#include "game/cars/legacy/featured_car_manager.h"

/// Offers the featured car at its discount.
class FeaturedCarPopup : public PanelBase {
public:
    static constexpr char PrefabPath[] = "UI/Featuredcar/FeaturedcarPanel";

    Ref<ui::Text> discountText, discountPriceText, originalPriceText;
    Ref<ui::Image> carImage;
    Ref<Object> coinPurchaseButton, DriveButton, DiscountPanel, StrikeOutPanel;

    void SetInfo(const FeaturedCarData& offer);
    void CoinPurchaseButton();
    void Drive();
    void Close();
    /// Shows the car's picture once it is at hand.
    void SetImage(const std::string& sprite);

    void PrepareEnablePanel(bool) override { UpdateUI(); }

private:
    void UpdateUI();
    void ReportTap(const std::string& button) const;

    FeaturedCarData carData;
    CarRecord car;
};

void BuildFeaturedCarPopup(Object& root);
