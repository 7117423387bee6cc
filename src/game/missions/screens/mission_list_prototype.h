#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/missions/screens/mission_views.h"

namespace MissionSystem {

/// One card of the prototype list of sets: its animator's "scroll" state poses it for where it stands in the list,
/// 0 at the left end, 0.5 in the middle, 1 at the right end.
class MissionListUIScrollViewCell : public Component {
public:
    static constexpr char scrollTriggerHash[] = "scroll";

    Ref<Animator> animator;
    std::string message;
    const MissionRewardData* missionRewardData = nullptr;

    /// Stretches itself over its parent and takes the first pose.
    void OnStart() override;
    /// The cells show no mission data.
    void UpdateContent(const Ref<MissionSetUIHandler>&) {}
    /// Holds the "scroll" state at `position` of its length.
    void UpdatePosition(float position);
};

/// The prototype list of sets on a scroller that only measures the drag: its cells are placed by their animators.
class MissionListUIScrollView : public Component {
public:
    Ref<ui::ScrollView> scrollPositionController;
    Builder cell;               ///< Makes one cell, carrying a `MissionListUIScrollViewCell`.
    Ref<Object> cellParent;     ///< Where the cells stand.
    float cellInterval = 0.2f;  ///< Of the "scroll" state between two neighbouring cells.
    std::vector<Ref<MissionSetUIHandler>> cellData;

    /// Follows the position controller from here on.
    void OnCreate() override;
    /// Poses the cells again after a change: a new cell takes its first pose as it starts, and one switched on
    /// again starts its animator afresh.
    void LateUpdate() override;
    void UpdateData(std::vector<Ref<MissionSetUIHandler>> items);

private:
    void UpdatePosition();
    std::vector<Ref<MissionListUIScrollViewCell>> cells;
    bool posePending = false;
};

/// Hands seven empty items to its list when it starts.
class MissionListUIScene : public Component {
public:
    Ref<MissionListUIScrollView> scrollView;

    void OnStart() override;
    /// Back to the hub.
    void Leave();
};

/// The scene of the prototype list, by its name.
inline constexpr char kMissionListUIScene[] = "MissionListUI";
void BuildMissionListUIScene(Object& root);

}  // namespace MissionSystem
