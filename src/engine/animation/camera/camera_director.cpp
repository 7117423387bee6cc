/*
 * Each frame picks the foremost virtual camera, asks it for a shot and writes that to the object's
 * pose and its `Camera`. When the choice changes, `SwitchTo` records where the blend starts, and
 * `Step` mixes from there towards the live shot until `blendAge` reaches `blendLength`. The
 * outgoing camera keeps advancing meanwhile, unless the switch came in mid-blend; then the last
 * shown shot is the fixed start.
 */
#include "engine/animation/camera/camera_director.h"

#include "engine/render/camera.h"
#include "engine/scene/frame.h"

namespace {

std::vector<CameraDirector*> directors;

const frame::System kDirect{frame::Phase::Late, CameraDirector::StepAll, 10};

/// Goes around the subject instead of through it.
Pose Swing(const Shot& a, const Shot& b, float t) {
    const Vec3 armA = a.pose.position - *a.subject;
    const Vec3 armB = b.pose.position - *b.subject;
    // Leaning one way keeps a half turn from changing sides as the subject sways.
    const float turn = DeltaAngle(YawOf(armA), YawOf(armB) - 20) + 20;
    // Distance is blended apart from direction: halfway between level arms of 5 m on opposite
    // sides, the camera is still 5 m away and not at the subject.
    const float reach = Lerp(std::hypot(armA.x, armA.z), std::hypot(armB.x, armB.z), t);
    const Vec3 arm = Euler(0, YawOf(armA) + turn * t, 0) * Vec3(0, Lerp(armA.y, armB.y, t), reach);
    // The rotation left over after looking straight at the subject, so that an off-centre framing
    // survives the swing.
    const Quat glanceA = glm::conjugate(LookRotation(-armA)) * a.pose.rotation;
    const Quat glanceB = glm::conjugate(LookRotation(-armB)) * b.pose.rotation;
    return {Lerp(*a.subject, *b.subject, t) + arm, LookRotation(-arm) * Slerp(glanceA, glanceB, t)};
}

Shot Mix(const Shot& a, const Shot& b, float t) {
    Shot mixed = b;
    mixed.fieldOfView = Lerp(a.fieldOfView, b.fieldOfView, t);
    // The smaller near plane holds during the blend, so that neither shot loses what it shows up
    // close.
    mixed.nearPlane = std::min(a.nearPlane, b.nearPlane);
    mixed.pose = a.subject && b.subject
                     ? Swing(a, b, t)
                     : Pose{Lerp(a.pose.position, b.pose.position, t), Slerp(a.pose.rotation, b.pose.rotation, t)};
    return mixed;
}

}  // namespace

void CameraDirector::OnEnable() {
    directors.push_back(this);
}

void CameraDirector::OnDisable() {
    std::erase(directors, this);
    // With no live camera, the next enabling cuts to its first view.
    live = nullptr;
    blendLength = 0;
}

void CameraDirector::StepAll() {
    for (CameraDirector* director : directors) Guarded([&] { director->Step(); });
}

bool CameraDirector::IsChanging() const {
    const VirtualCamera* next = Foremost();
    return IsBlending() || (next && live != next && BlendTimeTo(*next) > 0);
}

VirtualCamera* CameraDirector::Foremost() const {
    const Camera& output = Self().Require<Camera>();
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : VirtualCamera::All()) {
        if (!output.ShowsLayer(camera->Self().Layer())) continue;
        // On equal priority the later camera in the list wins.
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    }
    return foremost;
}

float CameraDirector::BlendTimeTo(const VirtualCamera& next) const {
    // The shorter time decides, so either camera can force a cut with 0.
    return live ? std::min(live->blendTime, next.blendTime) : 0;
}

void CameraDirector::SwitchTo(VirtualCamera& next) {
    // `IsBlending` must be asked before `blendLength` is overwritten, and `live` changes last
    // because `BlendTimeTo` reads the old one.
    outgoing = IsBlending() ? nullptr : live;
    from = shown;
    blendLength = BlendTimeTo(next);
    blendAge = 0;
    live = next;
}

void CameraDirector::Step() {
    VirtualCamera* next = Foremost();
    if (!next) {
        blendLength = 0;
        return;
    }
    if (live != next) SwitchTo(*next);

    Camera& output = Self().Require<Camera>();
    const float seconds = useUnscaledTime ? clocks::UnscaledDeltaTime() : clocks::DeltaTime();
    shown = live->Advance(seconds, output.Aspect());
    blendAge += seconds;
    // This also settles a cut, whose length is 0, so the division below is reached only with a
    // positive length.
    if (blendAge >= blendLength) blendLength = 0;
    if (IsBlending()) {
        if (outgoing) from = outgoing->Advance(seconds, output.Aspect());
        shown = Mix(from, shown, SmoothStep(0, 1, blendAge / blendLength));
    }
    Self().SetPose(shown.pose);
    output.fieldOfView = shown.fieldOfView;
    output.nearPlane = shown.nearPlane;
    output.farPlane = shown.farPlane;
}
