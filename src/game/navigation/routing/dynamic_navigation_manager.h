#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/navigation/routing/dynamic_arrows.h"

/// Route guidance as the rest of the game sees it: set up once per scene with how the route is drawn, then started
/// from the car to a destination, stopped, and asked for the route's length. One per scene, made on first use.
class DynamicNavigationManager : public Component {
public:
    enum class DynamicPathViewType { ARROW, CHECKPOINTS, NONE };

    /// The facade of the active scene, made when there is none.
    static DynamicNavigationManager& Instance();
    static inline Ref<DynamicNavigationManager> instance;

    std::unique_ptr<DynamicArrowController> arrowController, arrowController_Minimap;
    DynamicPathViewType pathViewType = DynamicPathViewType::ARROW;
    bool IsInitialised = false;
    Callback<bool> ShowEndPoint;

    /// Builds the road and minimap arrows; a second call does nothing. Route checkpoints are not offered: nothing asks
    /// for them, and they are drawn as arrows.
    void Init(bool includeStartPosition = true, bool TrackerView = false,
              DynamicPathViewType pathViewType = DynamicPathViewType::NONE);
    /// Starts both searches; `onNavigationComplete` runs once for each route found and drawn.
    void StartNavigation(Object& startPoint, Object& endPoint, Action onNavigationComplete = {});
    void StopNavigation();
    /// Metres along the road arrows' route; 0 without one.
    float GetPathDistance() const;
    void SetStartPoint(Object& start);
    void SetEndPoint(Object& end);
    void AttemptToStartNavigation(Action onNavigationComplete);

    /// The minimap's route view, when guidance is set up.
    const DynamicArrowView* MinimapView() const;
    const DynamicArrowView* RoadView() const;

    static void DebugLog(std::string_view message);

    void OnCreate() override { instance = this; }
    void OnDestroy() override;
};
