#pragma once

#include "engine/scene/component.h"

/// On a notice panel, whose animation ends by calling it.
class HideNotification : public Component {
public:
    void HideNotificationPanel() { Self().SetActive(false); }
};

/// Lets an animation hold the instructor's panels against ordinary notices while it runs.
class LowerNotification : public Component {
public:
    void NotificationShowing();
    void NotificationDone();
};

/// Lets an animation put its own object away.
class DisableNotification : public Component {
public:
    void Disabele() { Self().SetActive(false); }
};

/// Stands where an animation would count up the experience a notice brings; experience is not counted yet.
class StartXPAnim : public Component {};
