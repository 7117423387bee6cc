#pragma once

#include <string>

#include "game/traffic/zones/car_zone.h"
#include "game/traffic/zones/headlight_texts.h"
#include "game/traffic/zones/rule_steps.h"

/// Arms the turn-restriction zones of a junction once the car has come by the restricted approach.
class TurnRestriction : public CarZone {
public:
    bool isDetector = false;  ///< Not read.
    bool isActive = false;
    bool isExitArea = false;  ///< Leaving it disarms the restriction on its parent object.
    Ref<Object> oneWay;       ///< Switched on with the restriction.

protected:
    void OnCarEnter() override;
    void OnCarExit() override;
};

/// A piece of road that must not be driven into, unless by way of its trigger child. It fines once per pass; the
/// flags choose what the instructor says.
class OneWay : public CarZone, public HeadlightTexts, public LifeLossTexts {
public:
    bool isTriggered = false;  ///< The car came through the trigger child.
    bool isTrigger = false;    ///< This is the trigger child of the zone on its parent object.
    bool instantGameOver = false;
    bool isTurnRestriction = false;  ///< Fines only while `myTurnDetector` is active.
    bool isCentralLane = false;
    bool isDoNotPass = false;
    bool isNoUTurn = false;
    Ref<TurnRestriction> myTurnDetector;
    bool isTurnOnlyLane = false;
    bool isCenterOnlyLane = false;
    bool keepRight = false;
    bool isNoLeftTurnAcrossTracks = false;  ///< With `isStopSign`.
    bool isDontDriveonTracks = false;       ///< With `isStopSign`.
    bool isStopSign = false;                ///< Alone: a missed stop, which also switches the parent off.
    bool rewarded = false;                  ///< It has fined on this pass.

    /// A stop line switched off with its sign, while the car was on it, fines again once the sign is back.
    void OnEnable() override { rewarded = false; }
    void OnStart() override { rule_steps::ChooseLifeLossTexts(*this); }

protected:
    void OnCarEnter() override;
    void OnCarExit() override;

private:
    void SetPermission(bool allowed);
    void Penalise();
    void CountBreak();
};

/// A line that must not be crossed. It fines once and switches itself off.
class DoubleLine : public CarZone, public HeadlightTexts, public LifeLossTexts {
public:
    bool damageDone = false;
    int damageCoolDown = 2;                         ///< Not read.
    std::string reason = "DoubleLineCrossed.Text";  ///< Not read: the line says this unless a flag below is set.
    bool isStayInLane = false;
    std::string stayInLaneText = "Notification.CannotChangeLanes.Text";
    bool isDontDriveOnShoulder = false;
    std::string donotDriveOnShoulderText = "Notification.DoNotDriveShoulder.Text";
    bool isDividerSign = false;   ///< Speaks of a divider in levels 94 and 98.
    bool isDividerSign2 = false;  ///< The same in level 74.
    std::string laneDividerReason = "Notification.DoNotCrossDivider.Text";

    void OnStart() override { rule_steps::ChooseLifeLossTexts(*this); }
    void Reset();

protected:
    void OnCarEnter() override;

private:
    std::string Reason() const;
};

/// Warns a car that turns round where it must not, by how much health it has left.
class UTurn : public CarZone, public LifeLossTexts {
public:
    bool isCorrectSide = false;
    bool isWrongSide = false;
    bool isTrigger = false;  ///< Not read.
    bool instantDeath = false;

    void OnStart() override { rule_steps::ChooseLifeLossTexts(*this); }

protected:
    void OnCarEnter() override;
};

/// Speaks once to a car that enters with a yaw between 0 and 180, so it belongs on lanes that run the other way.
class WrongSide : public CarZone {
public:
    std::string msg;
    bool isMsgShowed = false;

    /// Takes one life.
    void causeDamage();

protected:
    void OnCarEnter() override;
};

/// A lane for cars with passengers. It fines on every physics step, so keep it short.
class HOVL : public CarZone, public HeadlightTexts {
public:
    bool isPassengerMoreThanOne = false;
    Ref<VehicleControl> car;
    std::string reason = "Notification.HOVL.Text";

    void OnStart() override;

protected:
    void OnCarStay() override;
};
