// The crate reel and its slide.

#include "game/rewards/crates/crate_rewards_view_controller.h"
#include <algorithm>
#include "engine/ui/node.h"
#include "game/device/audio_manager.h"

// Slides the row of cells until the selected one sits mid-window. SetActiveObject stores the cell,
// then SpinAndStop starts Scroll, which works out the end position once and moves the container
// frame by frame on unscaled time.
void CrateRewardsViewController::SetActiveObject(Object& cell, int index) {
    selectedTransform = cell;
    positionIndex = index;
    SpinAndStop();
}

void CrateRewardsViewController::PlayAudio() {
    if (!audioSource.empty()) AudioManager::PlayEffect(audioSource);
}

void CrateRewardsViewController::SpinAndStop() {
    // A slide still running is stopped first, so two never move the container at once.
    Stop(&CrateRewardsViewController::Scroll);
    Start(&CrateRewardsViewController::Scroll);
}

Routine CrateRewardsViewController::Scroll() {
    if (!ContainTransform || !ScrollRectTransform || !selectedTransform) co_return;
    scrolling = true;
    PlayAudio();
    co_await RealSeconds(0.1f);
    ui::Frame& container = ContainTransform->Require<ui::Frame>();
    const ui::Frame& cell = selectedTransform->Require<ui::Frame>();
    const float window = ScrollRectTransform->Require<ui::Frame>().size.x;
    // The cell's middle, from the container's origin at the window's left edge, comes to the window's middle.
    const float cellMiddle = cell.Position().x + cell.size.x * (0.5f - cell.pivot.x);
    const Vec2 start = container.Position();
    // With start.x 0, a cell middle at 3100 and a 600 wide window, the container ends at -2800.
    const Vec2 end{start.x - (cellMiddle - window / 2), start.y};
    const double t0 = clocks::UnscaledTime();
    for (;;) {
        const float t = static_cast<float>(clocks::UnscaledTime() - t0) / kSlideSeconds;
        // Past t = 1 the clamp below holds the end position, so scrolling stays true until about
        // 3.3 seconds.
        if (t >= 1.1f) break;
        container.SetPosition(Lerp(start, end, std::min(t, 1.0f)));
        co_await NextFrame();
    }
    container.SetPosition(end);
    scrolling = false;
}
