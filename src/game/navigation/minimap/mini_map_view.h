#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls.h"

class City;
struct CityMapPicture;
namespace ui {
class Text;
}

/// The minimap's state that other screens read.
namespace MiniMapVariables {
inline bool CanSetmarker = true;  ///< A destination may be chosen on the map; false during a ride.
inline bool isFullScreen = false;
inline bool isIconPressed = false;  ///< The destination is a place chosen by its icon, not a spot on a road.
inline std::string Destination;     ///< Its analytics word: the place's English label, or "road"; empty for none.
}  // namespace MiniMapVariables

/// What a map icon looks like.
enum class MapIconKind { Passenger, SpeedControl, Valet, Property, Stunt, TestDrive, Place };

/// Puts its object on the minimap as an icon; a place (whose `InfoItem` is a text key) can be tapped on the full map
/// to drive there.
class MiniMapEntry : public Component {
public:
    MapIconKind kind = MapIconKind::Place;
    std::string InfoItem;  ///< The label's text key.
    bool isInteractable = true;
    bool OffScreen = true;  ///< Held at the border when outside the map.
    float Size = 20;        ///< Units on the small map.
    std::string label;      ///< As shown, upper case.

    bool IsPlace() const { return isInteractable && InfoItem.find('.') != std::string::npos; }

    void OnStart() override;
    void OnDestroy() override;
};

/// The map around the car: its view of the city's picture, what it follows, its icons and the one destination
/// pointer. The small map turns with the car; the full map stands north up and is panned and zoomed.
class MiniMapView : public Component {
public:
    static inline Ref<MiniMapView> instance;

    /// What a map picture shows: the world point at its middle, how it is turned and how far it reaches.
    struct View {
        Vec2 centre{0};
        float yaw = 0;           ///< Degrees; the world heading that points up on the screen.
        float halfHeight = 120;  ///< Metres from the middle to the top.
    };

    Ref<Object> m_Target;
    Ref<Object> mapPointer;  ///< The destination marker.
    const CityMapPicture* picture = nullptr;
    const City* city = nullptr;
    std::vector<Ref<MiniMapEntry>> miniMapItems;
    int UpdateRate = 1;
    float LerpRotation = 8;
    float smallHalfHeight = 150;  ///< Metres: what the small map shows above the car.
    float fullHalfHeight = 700;   ///< Metres: the full map as it opens.
    Color playerColor = Color::Hex(0xffb81f);
    bool isFullScreen = false;

    View small, full;
    float fullZoom = 700;  ///< Metres: where the full map's zoom is easing to.
    Vec2 DragOffset{0};

    Vec3 TargetPosition() const;
    void ToggleSize();
    /// Places the destination pointer when there is none, and routes to it.
    void SetPointMark(Vec3 position);
    void RegisterItem(MiniMapEntry& item);
    void RemoveItem(MiniMapEntry& item);
    /// The interactable item whose icon lies within `radius` map units of a world point seen on the full map.
    MiniMapEntry* ItemNear(Vec2 world, float metres) const;

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
};

/// Makes the minimap follow the player's car.
namespace MinimapController {
void SetMinimapTarget(Object& car);
}  // namespace MinimapController

/// A map picture on the screen: the city's picture as a view sees it, with the route, the icons and the car. On the
/// full map a tap chooses a destination and a drag pans.
class MapPicture : public ui::Control {
public:
    Ref<MiniMapView> map;
    bool full = false;
    bool round = true;

    /// The world (x, z) at a point of the picture's own units, and back.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    void Paint(Painter& painter, const ui::Placement& placement) override;
    void Press(const ui::Touch& touch) override;
    void Drag(const ui::Touch& touch) override;
    void Release(const ui::Touch& touch) override;
    bool KeepsDrags() const override { return full; }

private:
    const MiniMapView::View& Seen() const;
    ui::Placement last;
    bool dragged = false;
};

/// The screen controller of the minimap: shows and hides it for other screens, opens the full map, and places,
/// removes and routes to the destination.
class MinimapUIHandler : public Component {
public:
    static inline Ref<MinimapUIHandler> instance;

    Ref<Object> minimapGroup;   ///< The small map; hidden by screens that cover the road.
    Ref<Object> fullMapScreen;  ///< The full map.
    Ref<Object> placeMarker;    ///< The hint to mark a destination.
    Ref<Object> startdriveButton, clearButton, youAreHereText;
    Ref<ui::Text> waterMarkText;
    Ref<Object> mapPointerObject;  ///< The pointer placed by a tap, from the frame after it was placed.
    Ref<Object> EndPonit;          ///< Where the route last started leads.
    bool washington = false;

    void ShowMap(float time);
    void HideMap(float time);
    bool IsFullScreen() const { return MiniMapVariables::isFullScreen; }
    void FullScreenMap();
    void CloseFullScreenMap() { CloseFullScreen("close"); }
    void CloseFullScreen(const std::string& buttonName);
    void SetMarker(bool triggerEvent);
    void RemoveMarker(bool triggerEvent);
    void DestroyMarker();
    void SetButtonStatus();
    void StartNavigation(Object* endPoint);
    void StopNavigation();
    /// Puts the pointer at a ride's drop; nothing while a tapped destination stands.
    void PlceMarker(Vec3 position);
    void OverrideCanvasSortingOrder(int order);
    /// Clears the destination, as the revive screen's way back to the city does.
    void RemoveDestination() { RemoveMarker(false); }
    void ZoomIn();
    void ZoomOut();

    /// A tap on the full map at a world point: a place icon near it, else the road under it, becomes the destination.
    /// False when nothing there can be driven to.
    bool ChooseAt(Vec2 world, float iconMetres);
    /// The place chosen by its icon.
    void ChoosePlace(MiniMapEntry& place);

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Show(float time);
    Routine Hide(float time);
    Routine PlaceAtFrameEnd(Vec3 point, bool road);
};

/// The destination pointer in the world: a beacon that announces the arrival when the car comes near enough.
class MiniMapPointer : public Component {
public:
    float distance = 10;  ///< Metres: arrival.

    void OnEnable() override;
    void Update() override;
};

/// The notice shown for a while when a chosen destination is reached.
class DestinationReachedNotification : public Component {
public:
    static inline Ref<DestinationReachedNotification> instance;
    static constexpr float kShown = 7;  ///< Seconds.

    Ref<Object> notificationPanel;
    Ref<ui::Text> reachText;

    void OnCreate() override { instance = this; }
    void ShowLocalisationText();
    void DisableNotification();

private:
    Routine HideLater();
};

/// Leads a first-time player through the minimap once: open the map, mark a destination, start driving. The
/// preference "minimap_onBoarding" marks it done.
class MinimapTutorialManager : public Component {
public:
    static inline Ref<MinimapTutorialManager> instance;

    Ref<Object> tapObject;           ///< Beside the small map: tap it.
    Ref<Object> markerTutorialHand;  ///< On the full map: mark a destination.
    Ref<Object> startDrivingHand;    ///< At the start-driving button.

    static bool Done();
    void EnableMinimapOnboarding();
    void EnableMinimapOnboarding_secondStep();
    void EnableMinimapOnboarding_fourthStep();
    void EnableMinimapOnboarding_fifthStep();
    void DisableTutorial();

    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// Builds the minimap of a city into its minimap scene: the path finder, the map, its screens and route guidance.
void BuildMinimapScene(Object& root, const std::string& cityName, bool washington);
