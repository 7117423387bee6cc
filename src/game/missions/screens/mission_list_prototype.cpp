/*
 * Shows a row of cards that sweep across the stage while the player drags a scroller. The scroller
 * supplies a progress value; the list turns it into one position per cell, and each cell freezes
 * its animator at that point of the "scroll" state. The scene component sets this going by handing
 * over its items, for which the list makes cells. A pose set too early is repeated in LateUpdate
 * through the `posePending` flag.
 */
#include "game/missions/screens/mission_list_prototype.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "engine/ui/node.h"
#include "game/core/constants/scene_names.h"
#include "game/theme/theme.h"

namespace MissionSystem {

void MissionListUIScrollViewCell::OnStart() {
    ui::Node(Self()).Fill();
    // This left-end pose may overwrite one the list has already given; the list's pending pass in
    // LateUpdate puts the right one back.
    UpdatePosition(0);
}

void MissionListUIScrollViewCell::UpdatePosition(float position) {
    if (!animator) return;
    animator->Play(scrollTriggerHash, position);
    // With speed 0 the state doesn't run on, so the pose holds until the next call.
    animator->speed = 0;
}

void MissionListUIScrollView::OnCreate() {
    if (scrollPositionController)
        scrollPositionController->scrolled.Add(*this, &MissionListUIScrollView::UpdatePosition);
}

void MissionListUIScrollView::UpdateData(std::vector<Ref<MissionSetUIHandler>> items) {
    cellData = std::move(items);
    if (cell && cellParent) {
        // Cells are added but not removed: after a shorter list the surplus ones are switched off
        // below and wait for reuse.
        while (cells.size() < cellData.size()) {
            Object& made = Instantiate(cell, "cell", cellParent.Get());
            cells.push_back(made.Get<MissionListUIScrollViewCell>());
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        cells[i]->Self().SetActive(i < cellData.size());
        if (i < cellData.size()) cells[i]->UpdateContent(cellData[i]);
    }
    UpdatePosition();
    // Set without a check, because the loop above has already switched the cells on and
    // UpdatePosition would not notice that they are fresh.
    posePending = true;
}

void MissionListUIScrollView::LateUpdate() {
    if (!posePending) return;
    // Cleared before posing, so a cell switched on by this very pass can ask for another one.
    posePending = false;
    UpdatePosition();
}

void MissionListUIScrollView::UpdatePosition() {
    const float progress = scrollPositionController ? scrollPositionController->Progress() : 0;
    // Index at the middle, as a fraction. With 7 items and progress 0.5 it is 3: cell 3 stands at
    // 0.5, cell 5 at 0.9, and cell 6 at 1.1 is hidden.
    const float first = cellData.empty() ? 0 : progress * static_cast<float>(cellData.size() - 1);
    for (size_t i = 0; i < cells.size() && i < cellData.size(); ++i) {
        if (!cells[i]) continue;
        // The cell at the scrolled-to index stands in the middle, its neighbours an interval to either side.
        const float position = 0.5f + (static_cast<float>(i) - first) * cellInterval;
        const bool shown = position >= 0 && position <= 1;
        // Has to be read before SetActive, which would make the cell look as if it had been on all
        // along.
        if (shown && !cells[i]->Self().IsActiveSelf()) posePending = true;
        cells[i]->Self().SetActive(shown);
        cells[i]->UpdatePosition(std::clamp(position, 0.f, 1.f));
    }
}

void MissionListUIScene::OnStart() {
    // The items are empty references; their number alone matters here, and it matches the seven
    // card widths of the scroller's content.
    if (scrollView) scrollView->UpdateData(std::vector<Ref<MissionSetUIHandler>>(7));
}

void MissionListUIScene::Leave() {
    scenes::Load(VNLGameConstants::sceneNameChapterSelect);
}

namespace {

constexpr float kStageWidth = 960;  ///< Units the "scroll" state sweeps a card across.

void BuildCell(Object& root) {
    auto& cell = root.Add<MissionListUIScrollViewCell>();
    const ui::Node card = theme::Card(root, "card").Size(200, 240).At(ui::kCentre);
    theme::Title(card, "MISSION").At(ui::kCentre);
    Animator& animator = root.Add<Animator>();
    Object& moved = card;
    // Across the stage from left to right, largest in the middle.
    animator.AddState(MissionListUIScrollViewCell::scrollTriggerHash, 1)
        .Sample([&moved](float seconds) {
            // The state is 1 long, so seconds equal the cell's position: 0.3 gives (0.3 - 0.5) *
            // 960 = -192, left of the centre.
            ui::Node(moved).At(ui::kCentre, {(seconds - 0.5f) * kStageWidth, 0});
        })
        .Scale(moved, {{0, {0.6f, 0.6f, 1}}, {0.5f, {1, 1, 1}}, {1, {0.6f, 0.6f, 1}}});
    cell.animator = animator;
}

}  // namespace

void BuildMissionListUIScene(Object& root) {
    const ui::Node screen = theme::Screen(root, "Mission list");
    theme::Backdrop(screen);
    auto& scene = root.Add<MissionListUIScene>();
    theme::TopBar(screen, "Mission list", {scene, &MissionListUIScene::Leave});
    const ui::Node stage = ui::Box(screen, "cells").Fill();
    // The scroller only measures the drag: its content is as wide as the seven cards would be side by side.
    const ui::Scroller drag = ui::Scroll(screen, "mission_list_scroll", ui::ScrollView::Axis::Horizontal);
    drag.view.Fill({0, 112, 0, 0});  // below the top bar and its back button
    ui::Box(drag.content, "length").Size(7 * 400, 240);
    auto& list = root.Add<MissionListUIScrollView>();
    list.scrollPositionController = drag.view.As<ui::ScrollView>();
    list.cell = BuildCell;
    list.cellParent = stage;
    scene.scrollView = list;
}

}  // namespace MissionSystem
