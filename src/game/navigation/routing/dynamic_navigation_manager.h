#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/navigation/routing/dynamic_arrows.h"
#include "game/navigation/routing/dynamic_checkpoints.h"

/// Route guidance as the rest of the game sees it: set up once per scene with how the route is drawn, then started
/// from the car to a destination, stopped, and asked for the route's length. One per scene, made on first use.
class DynamicNavigationManager : public Component {
public:
    /// NONE draws the same road and minimap arrows as ARROW.
    enum class DynamicPathViewType { ARROW, CHECKPOINTS, NONE };

    /// The facade of the active scene, made when there is none.
    static DynamicNavigationManager& Instance();
    static inline Ref<DynamicNavigationManager> instance;

    std::unique_ptr<DynamicArrowController> arrowController;
    std::unique_ptr<DynamicArrowController_Minimap> arrowController_Minimap;
    std::unique_ptr<DynamicCheckpointsController> checkpointsController;
    DynamicPathViewType pathViewType = DynamicPathViewType::ARROW;
    bool IsInitialised = false;
    Callback<bool> ShowEndPoint;

    /// Builds the presentation once: the checkpoint for CHECKPOINTS, else the road arrows and then the minimap's.
    /// `TrackerView` adds a status line to each arrow copy. A second call does nothing.
    void Init(bool includeStartPosition = true, bool TrackerView = false,
              DynamicPathViewType pathViewType = DynamicPathViewType::NONE);
    /// Starts a search for each presentation; `onNavigationComplete` runs once for each route found and drawn.
    void StartNavigation(Object& startPoint, Object& endPoint, Action onNavigationComplete = {});
    void StopNavigation();
    /// Metres along the first presentation's route, from its first node to the destination; 0 without one.
    float GetPathDistance() const;
    void SetStartPoint(Object& start);
    void SetEndPoint(Object& end);
    void AttemptToStartNavigation(Action onNavigationComplete);

    /// The minimap's route view, when guidance is set up.
    const DynamicArrowView* MinimapView() const;
    DynamicArrowView* RoadView() const;

    static void DebugLog(std::string_view message);

    void OnCreate() override { instance = this; }
    void OnDestroy() override;

private:
    std::vector<Navigator::NavigatorController*> Controllers() const;
};
