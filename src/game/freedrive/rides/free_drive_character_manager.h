#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/vehicle/characters/passenger_link.h"
#include "game/vehicle/characters/vehicle_side.h"

class MainCharacter;

/// The city's passengers: their templates, the pools of those in use and those free, the current passenger with how
/// the car stood at its pick-up and drop, and the ways in and out of the car.
class FreeDriveCharacterManager : public Component {
public:
    static inline Ref<FreeDriveCharacterManager> Instance;
    static constexpr size_t kMostPicked = 4;  ///< Passengers remembered as carried.
    static constexpr float kGetOutWait = 2;   ///< Seconds from the start of the way out to the reward.

    int city = 0;  ///< Not read.
    /// The templates by path; a passenger is named by its figure's name, the last word of the path.
    std::vector<std::string> AllCharctersList;
    Ref<Object> ActiveCharcterHeader, DeActiveCharcterHeader;
    Ref<MainCharacter> CurrentCharacter;
    VehicleSide StartVehicleSide = VehicleSide::LEFT;  ///< Where the passenger stands, seen from the car.
    std::vector<Ref<MainCharacter>> ActiveCharcterPool, FreeCharcterPool;
    std::function<void()> OnGetInAnimationComplete, OnGetOutAnimationComplete;
    std::vector<std::string> pickedCharactersList;

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    /// How the car stood at the pick-up and at the drop; setting either works out the door side again.
    const ParkedBehaviour& PickUpBehaviour() const { return pickUpBehaviour; }
    void PickUpBehaviour(ParkedBehaviour behaviour);
    const ParkedBehaviour& DropBehaviour() const { return dropBehaviour; }
    void DropBehaviour(ParkedBehaviour behaviour);
    void ReSetVechicleSide() { PickUpBehaviour(pickUpBehaviour); }

    void Init() { CurrentCharacter = nullptr; }
    MainCharacter* PopFromFreePool(const std::string& name);
    void FreeCharcter(MainCharacter& character);
    void PushToFreePool(MainCharacter& character) { FreeCharcter(character); }
    bool HasTemplate(const std::string& name) const;

    void AcceptCustomer();
    void RejectCustomer() { CurrentCharacter = nullptr; }
    void DropCustomer();
    void ReSet();
    void Refresh();
    void UpdatePickedCharacterslist(const std::string& name);
    bool IsCharacterPickedinRide(const std::string& name) const;

    void GetInAnimationComplete();
    void GetOutAnimationComplete();
    /// Waits `time` seconds, then calls `onCallBack`.
    Routine ExecuteAfterTime(float time, std::function<void()> onCallBack);

    /// The name a template gives its passenger.
    static std::string NameOf(const std::string& templatePath);

private:
    void SideFrom(const ParkedBehaviour& behaviour);
    Routine AfterGetOut();
    void Hide(MainCharacter& character);
    static void SeatInOpenCar(MainCharacter& character);

    ParkedBehaviour pickUpBehaviour, dropBehaviour;
};
