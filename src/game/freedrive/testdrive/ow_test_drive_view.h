#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One card of the free-drive test-drive list: a car of the offer's order with its picture, a test drive for one
/// rewarded video and, for owners of the all-in-one or combo pack, a drive at once. Either puts the card's car on the
/// road in place of the player's.
class OWTestDriveView : public Component {
public:
    static constexpr int kSwitchRouteAfter = 2000;  ///< Milliseconds of real time.

    Ref<ui::Image> carImage;
    Ref<Object> loadingImg;
    Ref<Object> testDriveBtn, onlyDriveBtn;
    Ref<ui::Text> carTitle;
    int carUpsellNo = 0;  ///< The car's position in the order.
    CarRecord currentCar;
    std::string placementID;  ///< Of this card's last video request.

    void SetView(int orderPosition, const std::string& carName, bool packOwned);
    void SetClose();
    /// The order entry of the card.
    std::string GetTestCarName() const;

    void WatchTestDriveVideo();
    void OnlyDriveNow() { OnVideoRewardClaim(); }
    /// Puts the card's car on the road and counts its videos.
    void OnVideoRewardClaim();
    /// One test-drive video of the card's car, and one toward owning it.
    void UnlockTestDriveByAds();

private:
    void ShowPicture(const std::string& sprite);
    void CarUnlockByVideoAdsDecrease();
    void SendUnlockEvents() const;
};
