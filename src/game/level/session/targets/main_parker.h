#pragma once

#include "engine/scene/component.h"

class GameManager;
class TickmarkScript;

/// A reverse bay's heading test: the car must point 60 to 120 degrees (exclusive) to the right of the bay's own
/// heading, measured round the circle. Both are yaws in degrees.
bool IsReverseHeadingRight(float carYaw, float targetYaw);

/// One target of a level: a parking bay, a checkpoint that only has to be touched, or an end spot to stop on. It
/// decides when the car has reached it and reports that to the level controller, which disables it when it is done.
class MainParker : public Component {
public:
    int myParkingNumber = 0;          ///< Its index in `GameManager::allParkings`.
    std::string NotificationMessage;  ///< A text key, shown when it reports.
    int notificationTimer = 5;        ///< Seconds that the message stays up.
    bool _checkpoint = false;
    bool isEndSpot = false;
    bool reverseDirection = false;  ///< The car must point along the bay's +X.
    bool showReversePointer = false;
    Ref<TickmarkScript> tickMark;
    Ref<Object> refrence_for_compass;
    Ref<Object> cameraBtn;  ///< Blinks as a hint while the car is on the target.

    int checks = 0;                    ///< The car's colliders inside the target's triggers.
    Ref<Object> myCheckPoint;          ///< The child "CheckPoint", a checkpoint's marker.
    std::vector<Ref<Object>> ParkObj;  ///< A bay's corner triggers, as they were when it was enabled.

    std::string notificationText() const;
    /// What the compass points at.
    Object& Marker() const { return myCheckPoint ? *myCheckPoint : Self(); }

    /// The test of a bay, for every physics step that the car is in it.
    void SingleColliderPark();
    /// The car has touched a checkpoint.
    void fullParked() { Start(WatchCheckpoint()); }
    void AIwin();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

private:
    Routine WatchCheckpoint();
    bool IsCarStanding() const;
    bool IsHeadingRight() const;
    bool IsHeldByPolice() const;
    void Report();
    void TellToReverse();
    void HintAtCameraButton(std::string_view animation);

    Ref<GameManager> gm;
    Ref<Object> targetCamera;
    bool hadBlinkAnimation = false;
    bool changedCam = false;
    double reverseNoticeShownAt = -1e9;  ///< Seconds of game time.
};
