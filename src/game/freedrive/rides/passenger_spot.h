#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "game/core/lib/helpers.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/openworld/free_drive_point_manager.h"

class CharacterPoint;
class MainCharacter;
class MeshRenderer;

/// A roadside marker where a passenger waits and where a ride may end. It shows while the car is near and heads its
/// way, picks its passenger and destination when it comes into view, and reports a park as a pick-up or, during a
/// ride, as a drop. Its heading is its negative right axis.
///
/// The point manager that lists the spots sits in the open-world folder, below the vehicle and level folders that a
/// spot needs, so it holds them as the abstract `ParkingSpot`; this is the component placed in the city.
class PassengerSpot : public ParkingSpot, public ICarParked {
public:
    static constexpr float kReleaseAfter = 30;   ///< Seconds out of view after which the passenger goes.
    static constexpr int kLongestRotation = 64;  ///< Tries before a spot gives up finding a passenger.

    Ref<Object> carSpawnTransform;
    Ref<Object> Renderer;
    Ref<MeshRenderer> RenderView;
    Ref<Object> HailingStartPoint, HailingEndPoint;
    Ref<::ObjectVisible> ObjectVisible;    ///< Tells when the marker comes into and goes out of every camera's view.
    Ref<::CharacterPoint> CharacterPoint;  ///< Where the passenger gets in and out.
    std::vector<std::string> CharcterNameList;
    std::vector<Ref<PassengerSpot>> DropPointList;
    Ref<Object> spotName;         ///< The label, or none.
    Ref<Object> passenger_point;  ///< The spot's icon on the minimap, or none.

    /// How a layout check of the drops reads in the editor.
    enum class NoteKind { Info, Warning, Error };
    std::string dropPointValidationInfo = "Not Validated";
    bool dropPointsNotReachable = false;
    NoteKind dropPointsInfo = NoteKind::Info;

    static inline std::string lastCharacterName;
    int lastDropPointIndex = 0;
    int lastCharacterIndex = 0;
    Ref<MainCharacter> AttachedCharacter;
    Ref<PassengerSpot> AttachedDropPoint;
    Ref<MainParkerPoint> mainParkerPoint;  ///< The detector on the same object.
    bool IsDistroyed = false;

    MainParkerPoint& ParkerPoint() const { return *mainParkerPoint; }
    const Ref<Object>& CarSpawnTransform() const { return carSpawnTransform; }

    void OnCreate() override { mainParkerPoint = Self().Get<MainParkerPoint>(); }
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void SetParkerActions(std::function<void()> enter, std::function<void()> exit) override;
    void Init() override { ShowStartView(); }
    void ShowStartView() override;
    void ShowEndView() override;
    void HideView() override;
    void ShowView();
    void HideViewDistance();
    void ReSet() override;
    void ReSetDropPoint() { AttachedDropPoint = GetDropPoint(); }
    float DistanceFromCar() const override;
    /// The heading against the car's forward axis; -1 without a car.
    float directionFromCar() const;

    PassengerSpot* GetDropPoint();
    MainCharacter* GetAttachedCharcter();
    int RotationIndex();

    void CarParked() override;

    void OnBecameSeen();
    void OnBecameUnseen();

    /// Layout helpers: every spot that a ride may end at, the characters (none), and a check that a road leads to
    /// each drop, which writes its report to `dropPointValidationInfo`.
    static std::vector<PassengerSpot*> GetAllDropPointFromScene();
    static std::vector<std::string> GetAllCharacters() { return {}; }
    void ValidateDropPoints();

private:
    void ShowViewAs(Color tint, bool start);
    void Detach();
    Routine ReleaseLater();
    /// Without a passenger or a destination there is nothing to report: the car and its controls come back.
    void GiveBackCar();
};
