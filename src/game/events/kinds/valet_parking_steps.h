#pragma once

#include <string>

#include "game/openworld/base_event.h"

/// How a valet-parking event plays: a lent car with exactly one life, broken rules costing stars and coins.
class ValetParkingSteps final : public EventSteps<ValetParkingEvent> {
public:
    void Aborted(ValetParkingEvent& event) override;
    void Accepted(ValetParkingEvent& event) override;
    void Completed(ValetParkingEvent& event) override;
    void Failed(ValetParkingEvent& event) override;
    void Init(ValetParkingEvent& event) override;
    void Rejected(ValetParkingEvent& event) override;
    void Retry(ValetParkingEvent& event) override;

    /// The sprite path of a car's picture, "CarsImage/<car>_Image", or empty when there is no such picture.
    static std::string GetCarSprite(const std::string& carName);
};
