#pragma once

#include "engine/base/clocks.h"
#include "engine/base/color.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

/// A showroom's round floor with a lit rim and a soft shadow in its middle, as a child "Floor" of `stage`.
Object& AddStageFloor(Object& stage, float radius, Color top);

/// Turns the offered car slowly on its stage, as a showroom's turntable does.
class UpsellTurntable : public Component {
public:
    float degreesPerSecond = 14;
    float yaw = 210;      ///< Degrees; where it starts, its good side to the camera.
    bool turning = true;  ///< Off while a close-up holds one part of the car in view.

    void Update() override {
        if (turning) yaw = Repeat(yaw + degreesPerSecond * clocks::UnscaledDeltaTime(), 360.f);
        Self().SetLocalEuler({0, yaw, 0});
    }
};

/// Lets a stage's camera draw only when its picture would change: the car turned by a step the eye can tell, the
/// camera moved, a model came or went, or the view took a new size; and now and then in any case, for a change of
/// paint or part on a car that stands still. The picture in between stays on its texture.
class UpsellStageView : public Component {
public:
    Ref<Camera> camera;
    Ref<UpsellTurntable> turntable;
    Ref<Object> spawnPoint;                  ///< Holds the model on show.
    float turnStep = 0.8f;                   ///< Degrees of turn worth a new picture.
    float longestWait = 0.2f;                ///< Seconds.
    static constexpr float kMoved = 0.001f;  ///< Metres, and about radians of the camera's turn.

    void LateUpdate() override {
        if (!camera) return;
        const Pose pose = camera->Self().WorldPose();
        const Object* model = spawnPoint && spawnPoint->ChildCount() > 0 ? &spawnPoint->Child(0) : nullptr;
        // A frame that was not drawn (a hidden window) leaves the camera waiting, at the newest picture.
        const bool waiting = camera->IsEnabled() && camera->drawnFrames == drawnWhenAsked;
        const bool turned = turntable && std::abs(DeltaAngle(drawnYaw, turntable->yaw)) >= turnStep;
        const bool moved = glm::distance(pose.position, drawnPose.position) > kMoved ||
                           1 - std::abs(glm::dot(pose.rotation, drawnPose.rotation)) > kMoved * kMoved;
        sinceDrawn += clocks::UnscaledDeltaTime();
        const bool redraw = waiting || !drawnOnce || sinceDrawn >= longestWait || turned || moved ||
                            model != drawnModel || camera->target.get() != drawnTarget ||
                            camera->backgroundColor != drawnBackground;
        if (camera->IsEnabled() != redraw) camera->SetEnabled(redraw);
        if (!redraw) return;
        drawnWhenAsked = camera->drawnFrames;
        drawnOnce = true;
        sinceDrawn = 0;
        drawnPose = pose;
        drawnModel = model;
        drawnTarget = camera->target.get();
        drawnBackground = camera->backgroundColor;
        if (turntable) drawnYaw = turntable->yaw;
    }

private:
    bool drawnOnce = false;
    float sinceDrawn = 0;
    int drawnWhenAsked = -1;
    Pose drawnPose{};
    float drawnYaw = 0;
    const Object* drawnModel = nullptr;
    const void* drawnTarget = nullptr;
    Color drawnBackground{};
};
