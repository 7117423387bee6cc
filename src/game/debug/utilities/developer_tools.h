#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/debug/utilities/small_tools.h"

class Body;
class Camera;
class TrafficSpawner;
namespace ui {
class Image;
class ScrollView;
class Text;
class TextField;
}  // namespace ui
namespace VNL::UI {
class ColorPicker;
}

namespace DIZ::Avozuvivad {

/// Shows the pool and active counts of the vehicle and the pedestrian traffic, and takes a new count from each field
/// once its edit ends.
class TrafficConfigPanel : public Component {
public:
    Ref<ui::TextField> TotalCarsInPool, TotalCarsActive, TotalPedInPool, TotalPedActive;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace DIZ::Avozuvivad

/// W lets the traffic reach 180 m from its spawner, S keeps it within 80 m.
class DynamicRange : public Component {
public:
    static constexpr float kFar = 180, kNear = 80;  ///< Metres.
    /// Whether the traffic of the coming scenes carries it. Off until a developer turns it on: W and S also drive.
    static inline bool armed = false;

    Ref<TrafficSpawner> tst;

    void OnStart() override;
    void Update() override;
};

/// Shows the level-end offer's place in its order and the car on offer, and steps the second test drive.
class InterimTester : public Component {
public:
    Ref<ui::Text> testinfo;

    void OnCreate() override { Self().SetActive(false); }
    void OnStart() override;
    void OnDestroy() override;

    void ShowInfo();
    void SimulateInterim();
    void NextSecondTESTDRIVE();
    void PreviousSecondTESTDRIVE();
};

/// Route guidance to wherever the mouse lets go.
class DynamicArrowTest : public Component {
public:
    /// Whether the coming free drives carry it; a developer turns it on.
    static inline bool armed = false;

    Ref<Object> StartPoint, endPoint;
    Ref<Object> ReachedPopup;

    void OnStart() override;
    void Update() override;

    void PlaceDestinationPoint();
    /// Where a ray from the main camera through the pointer first meets a collider; the world origin elsewhere.
    static Vec3 GetObjectPosition();
    void SetEndPoint(Vec3 point);
    void ShowReachedPopup();

private:
    Routine HideReachedPopup();
};

/// Places itself so that a car at the spawn point shows where a point of the interface stands on the screen.
class MovePointForCarUpsellTest : public Component {
public:
    Ref<Object> positionOfUICenterPoint, positionOfUI, spawnPointGO;
    Ref<Camera> carCameraRef, uiCameraRef;

    void OnStart() override;
};

/// Logs what the car offer's decision tree answers for a car with none of its four marks.
class TempTest : public Component {
public:
    void OnStart() override;
};

/// Left Alt and the secondary mouse button pick the object up and carry it at its depth; the arrows turn it meanwhile.
class DraggableObject : public Component {
public:
    static inline Ref<Camera> Cam;  ///< Shared by every instance; the host scene sets it.

    Ref<Body> body;
    float distanceZ = 0;
    bool isTaken = false;
    Vec3 offset{0};

    void OnCreate() override;
    void Update() override;

private:
    bool PointerIsOver() const;
    Vec3 PointerAtDepth() const;
};

/// Shows the customisation colour picker's colour and its three channels.
class Demo1 : public Component {
public:
    Ref<VNL::UI::ColorPicker> cPicker;

    void Update() override;
};

/// A sample list of message cells in a scroll view: one cell for each entry, refreshed when the data changes, with
/// the position that the view last scrolled to.
class TempSampleScrollView : public Component {
public:
    Ref<ui::ScrollView> scrollPositionController;
    Builder cell;  ///< Makes one cell, with a text label for its message.
    std::vector<SampleCellData> cellData;
    int dataCount = 0;
    float position = 0;  ///< 0 at the start of the list, 1 at its end.

    /// Follows the view's position from here on.
    void OnCreate() override;
    void UpdateData(const std::vector<SampleCellData>& items);

private:
    void UpdatePosition();
    void Refresh();
};
