#include "game/chapters/tutorials/pointers.h"

#include "engine/scene/templates.h"

namespace {

Vec2 Along(OnboardingPointer::Direction direction) {
    static const Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return kDirections[static_cast<int>(direction)];
}

}  // namespace

OnboardingPointer& OnboardingPointer::Point(const Builder& pointer, Object& target, Direction direction, Vec2 inset) {
    auto& made = Instantiate(pointer, "pointer", &target).Require<OnboardingPointer>();
    made.Face(direction);
    made.Init(inset);
    return made;
}

void OnboardingPointer::Face(Direction direction) {
    targetDirection = direction;
    ui::Frame& frame = Self().Require<ui::Frame>();
    frame.SetAnchor(ui::kCentre - Along(direction) / 2.f);
    frame.pivot = ui::kCentre + Along(pointerDirection) / 2.f;

    // Turned a quarter for a direction across its own, and mirrored along the direction's axis when the two stand two
    // or three quarters apart: the hand of a pointer turned three quarters keeps its side.
    const int quarterTurns = static_cast<int>(pointerDirection) - static_cast<int>(direction);
    if (quarterTurns % 2 != 0) Self().SetLocalEuler({0, 0, 90.f * static_cast<float>(quarterTurns)});
    const float mirror = glm::abs(quarterTurns) > 1 ? -1.f : 1.f;
    const bool isAcross = static_cast<int>(direction) % 2 != 0;
    Self().SetLocalScale({isAcross ? mirror : 1.f, isAcross ? 1.f : mirror, 1});
}

void OnboardingPointer::Init(Vec2 inset) {
    axes = Along(targetDirection);
    startValue = glm::dot(axes, inset);
    stopValue = startValue - (axes.x + axes.y) * offset;
}

void OnboardingPointer::Update() {
    if (offset == 0) return;
    if (currentDuration >= duration) {
        currentDirection = -1;
        currentDuration = duration;
    } else if (currentDuration <= 0) {
        currentDirection = 1;
        currentDuration = 0;
    }
    currentDuration += clocks::DeltaTime() * currentDirection;
    // A sweep longer than a second rests at the far end for the rest of it.
    const float along = Lerp(startValue, stopValue, Clamp01(currentDuration));
    Self().SetLocalPosition({glm::abs(axes) * along, 0});
}

void OnboardingPointer::Fade(bool faded) {
    Self().Require<ui::Image>().color = kWhite.Shaded(faded ? 0.5f : 1);
}

void TutorialPointer::Show() {
    Clear();
    for (const PointerTarget& one : targetData) {
        Object& pointer = Instantiate(pointerPrefab, "pointer", one.target.Get());
        pointer.Require<ui::Frame>().SetAnchor(one.anchorPoint);
        pointers.push_back(pointer);
    }
}

void TutorialPointer::Hide() {
    for (const Ref<Object>& pointer : pointers) {
        if (pointer) pointer->SetActive(false);
    }
}

void TutorialPointer::Clear() {
    for (const Ref<Object>& pointer : std::exchange(pointers, {})) {
        if (pointer) Destroy(*pointer);
    }
}
