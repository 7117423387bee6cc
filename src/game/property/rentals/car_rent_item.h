#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "game/property/rentals/rental_data.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One tile of the rentals screen. A car not owned offers itself for its price; an owned car pays its rent when
/// collect is tapped, and then counts 24 hours of the server clock down to the next rent. Rent does not pile up: a
/// collection after three days pays one rent and starts the 24 hours again.
class CarRentItem : public Component {
public:
    static constexpr char TimerKey[] = "CarRentalTimer";
    static constexpr int64_t kRentPeriod = 24 * 3600 * 1000;  ///< Milliseconds.

    CarRentData carRentalData;
    Ref<Object> banner;  ///< The "on rent" band of an owned car.
    Ref<ui::Image> carImage;
    Ref<ui::Text> nameText, priceText, rentText, rentInfoText, timerText, richRentText;
    Ref<Object> buyButton, collectButton, collectPanel, buyPanel, timerPanel;
    std::string _key;  ///< "CarRentalTimer" and the car's name.
    /// What the buy button does; the screen binds it.
    std::function<void(const CarRentData&)> onBuy;

    void Init();
    void UpdateText();
    void TimerUpdate();
    /// Pays `amount` when a rent is due, and starts the next 24 hours.
    void CollectRent(int amount);
    void Collect() { CollectRent(carRentalData.rentAmount); }
    void Buy();

    /// The server time of the last collection; the server's now when the car never paid rent.
    DateTime GetTimerStart() const;
    void SetTimerStart();
    int RentCollectedDaysTotal() const;
    void SetRentCollectedDaysTotal(int days);
    /// Milliseconds until the next rent: 0 or less when it is due. A rent never collected is due.
    static int64_t MillisecondsLeft(const std::string& carName);

private:
    bool IsDue() const { return MillisecondsLeft(carRentalData.carName) <= 0; }
};
