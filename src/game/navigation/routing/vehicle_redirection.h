#pragma once

#include <memory>
#include <string_view>

#include "game/navigation/routing/tracker.h"

namespace ui {
class Text;
}

/// The settings and live state of one vehicle watched against one target, measured straight to the target. Loaded
/// once by name and shared.
class VehicleRedirectionModel : public Tracker::ITrackerModel {
public:
    static constexpr std::string_view ResourcePath = "VehicleRedirectionModel";

    Tracker::Status _state = Tracker::Status::NONE;
    Vec3 currentPosition{0};
    Vec3 targetPosition{0};
    float directionFromTargetLimit = 0;  ///< Degrees.
    float wanderDistance = 0;            ///< Metres from the target beyond which the vehicle is off track.
    float wanderTime = 0;                ///< Seconds off track before a redirect.
    float trackingInterval = 0;          ///< Seconds; nothing depends on it.
    float targetDistanceMargin = 0;      ///< Metres: the reach radius around the target.
    double _wanderStartTime = 0;
    Vec3 _currentDirection{0};
    // Authored for a redirect that moves the vehicle; nothing reads them yet.
    float redirectionDelay = 2;
    float redirectionOffsetDistance = 10;
    float redirectionHeightOffset = 2;

    Vec3 CurrentPosition() const override { return currentPosition; }
    /// Checks first, then reports a target reached from the previous position, then stores.
    void SetCurrentPosition(Vec3 point) override;
    Vec3 TargetPosition() const { return targetPosition; }
    void SetTargetPosition(Vec3 point) override { targetPosition = point; }
    Vec3 CurrentDirection() const override { return _currentDirection; }
    void SetCurrentDirection(Vec3 direction) override { _currentDirection = direction; }
    float DistancefromTarget() const override { return glm::distance(currentPosition, targetPosition); }
    float DirectionFromTarget() const override {
        return Tracker::AngleToTarget(currentPosition, targetPosition, _currentDirection);
    }
    float DirectionFromTargetLimit() const override { return directionFromTargetLimit; }
    float WanderDistance() const override { return wanderDistance; }
    float WanderTime() const override { return wanderTime; }
    double WanderStartTime() const override { return _wanderStartTime; }
    void SetWanderStartTime(double time) override { _wanderStartTime = time; }
    Tracker::Status State() const override { return _state; }
    /// Logs each change.
    void SetState(Tracker::Status status) override;
    float TargetDistanceMargin() const override { return targetDistanceMargin; }
    float TrackingInterval() const override { return trackingInterval; }
};

/// Feeds the vehicle's position to the model every frame and shows the tracking state in a status line.
class VehicleRedirectionView : public Component {
public:
    Tracker::ITrackerModel* model() const { return _model; }
    void SetModel(Tracker::ITrackerModel& watched) { _model = &watched; }
    Ref<ui::Text> RedirectionStatus;
    Ref<Object> vehicleTransform;

    /// Takes the target's position now; later moves of the target are not followed.
    void SetTargetTransform(Object& target);
    Object* TargetTransform() const { return _targetTransform.Get(); }

    void Update() override;

private:
    Tracker::ITrackerModel* _model = nullptr;
    Ref<Object> _targetTransform;
};

/// A tracker with one target that, when the vehicle has been off track for the wander time, logs a redirect and
/// starts again at once; within reach of the target its wander clock keeps restarting.
class VehicleRedirectionController : public Tracker::TrackerController {
public:
    VehicleRedirectionController(VehicleRedirectionModel& model, VehicleRedirectionView& view);

    Ref<VehicleRedirectionView> view;

private:
    void Redirect();
    void Reached(Vec3 point);
};

/// The facade: one per scene, made on first use, set up once with `Init`.
class VehicleRedirectionManager : public Component {
public:
    static inline Ref<VehicleRedirectionManager> instance;
    static VehicleRedirectionManager& Instance();

    std::unique_ptr<VehicleRedirectionController> _redirectionController;
    bool IsInitialised = false;

    /// Loads "VehicleRedirectionModel" and instantiates "VehicleRedirection"; without either it stays uninitialised.
    void Init();
    void SetVehicle(Object& vehicle);
    void SetTarget(Object& target);
    void StartTracking();
    void StopTracking();

    static void DebugLog(std::string_view message);

    void OnCreate() override { instance = this; }
    void OnDestroy() override { _redirectionController.reset(); }
};
