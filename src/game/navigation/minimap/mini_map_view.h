#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls.h"

class City;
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

/// What a map icon stands for. A new kind of marker adds its value before `Place` and sets its look.
enum class MapIconKind { Passenger, SpeedControl, Valet, Property, Stunt, TestDrive, Place, Count };

/// How the icons of one kind are drawn: a picture on a disc of a colour, in a white rim.
struct MapIconLook {
    std::string sprite;  ///< The picture's asset path.
    Color color;
};
/// Every icon of that kind is drawn so from the next frame on.
void SetMapIconLook(MapIconKind kind, MapIconLook look);
const MapIconLook& MapIconLookOf(MapIconKind kind);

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

class Camera;
class MapPicture;

/// The map around the car. A rig of its own hangs above the car, follows it and turns with it; its camera draws only
/// the minimap layer (the city's picture on a plane, and the route) into the picture that the small and the full map
/// show, and places the icons. The small map looks down in perspective; the full map stands north up, orthographic,
/// and is panned and zoomed.
class MiniMapView : public Component {
public:
    static inline Ref<MiniMapView> instance;
    static constexpr float kRigHeight = 200;                 ///< Metres above the car.
    static constexpr float kFieldOfView = 28;                ///< Degrees, of the small map.
    static constexpr float kSmallDistance = 350;             ///< Metres from the rig up to the small map's camera.
    static constexpr float kFullDistance = 100;              ///< Metres from the rig up to the full map's camera.
    static constexpr float kPlaneBelowCar = 2;               ///< Metres.
    static constexpr float kMinZoom = 150, kMaxZoom = 1600;  ///< Metres: the full map's half height.
    /// Metres from the middle of the small map to its top: what the camera's field of view takes in from its height.
    static constexpr float kSmallHalfHeight = 137.6f;
    /// The small map's picture is drawn again at most every this many frames, and only when it has moved.
    static constexpr int kSmallRedrawEvery = 4;

    Ref<Object> m_Target;
    Ref<Object> mapPointer;  ///< The destination marker.
    const City* city = nullptr;
    std::vector<Ref<MiniMapEntry>> miniMapItems;
    int MiniMapLayer = 8;
    float LerpRotation = 8;
    float fullHalfHeight = 700;  ///< Metres: the full map as it opens.
    Color playerColor = Color::Hex(0xffb81f);
    bool isFullScreen = false;
    bool hasError = false;
    bool DynamicRotation = true;

    Ref<Object> rig;
    Ref<Camera> miniMapCamera;
    Ref<Object> mapPlane;
    Ref<MapPicture> smallPicture, fullPicture;  ///< The small map shows the camera unless the full one is open.
    float fullZoom = 700;                       ///< Metres: where the full map's zoom is easing to.
    Vec2 DragOffset{0};                         ///< Metres (x, z) added to the car's place on the full map.

    Vec3 TargetPosition() const;
    /// Where the map's plane lies now.
    float PlaneHeight() const;
    /// The ground point below a world point, on the plane: what the camera shows for it.
    Vec3 OnPlane(Vec2 world) const;
    /// Whether the camera draws this frame: only while one of the pictures can be seen.
    bool IsDrawing() const;
    void ToggleSize();
    /// Places the destination pointer when there is none, and routes to it.
    void SetPointMark(Vec3 position);
    void RegisterItem(MiniMapEntry& item);
    void RemoveItem(MiniMapEntry& item);
    /// The interactable item whose icon lies within `metres` of a world point seen on the full map.
    MiniMapEntry* ItemNear(Vec2 world, float metres) const;

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    /// Gives the camera a picture of the shown map's size in pixels.
    void SizeTarget();
    /// Where the rig should be: above the car, turned with it, at the full map's zoom.
    void Follow();
    /// Lets the camera draw this frame when the view has changed, moving the rig there.
    void Redraw();

    Vec3 rigPoint{0};
    float rigYaw = 0, rigZoom = 700;
    bool redrawn = false, resized = false;
    int framesSinceDrawn = 0;
    int drawnFramesWhenAsked = 0;  ///< The camera's count of drawn frames when it was last let draw.
    size_t drawnRoute = 0;
    float smoothYaw = 0;
    bool sizedFull = false;
    int framesSinceSized = 0;
};

/// Puts an in-world marker on the minimap: a child of the marker carries its icon, held at the map's border while the
/// marker is far, until the child or the marker is destroyed. Null when there is no minimap.
Object* AddMapIcon(Object& marker, MapIconKind kind);

/// Makes the minimap follow the player's car.
namespace MinimapController {
void SetMinimapTarget(Object& car);
}  // namespace MinimapController

/// A map picture on the screen: what the map's camera draws, with the icons, the pointer and the car over it. On the
/// full map a tap chooses a destination and a drag pans.
class MapPicture : public ui::Control {
public:
    Ref<MiniMapView> map;
    bool full = false;
    bool round = true;

    /// The world (x, z) at a point of the picture's own units, and back, as the map's camera sees them.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    /// Whether this picture is the one the camera draws for.
    bool Shows() const { return map && map->isFullScreen == full; }

    void Paint(Painter& painter, const ui::Placement& placement) override;
    void Press(const ui::Touch& touch) override;
    void Drag(const ui::Touch& touch) override;
    void Release(const ui::Touch& touch) override;
    bool KeepsDrags() const override { return full; }

private:
    Vec2 Size() const;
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
    Ref<Object> mapPointerObject;           ///< The pointer placed by a tap, from the frame after it was placed.
    Ref<Object> EndPonit;                   ///< Where the route last started leads.
    std::uint32_t layerMask = 0;            ///< Layers that a tap on the map ignores: all but the minimap's.
    Vec3 originalPos{0}, originalEuler{0};  ///< The camera's local placement over the small map.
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
    /// A tap on the full map's picture at a pixel of the camera's own rectangle: the road it hits becomes the
    /// destination. False when the ray meets no road of the map.
    bool SpawnPointer(Vec2 screenPoint);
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

/// Makes the minimap's object when its scene is created and moves it into the city's minimap scene, whose name it
/// matches ignoring case; with neither scene loaded the copy stays where it was made.
class MinimapSpawner : public Component {
public:
    static constexpr const char* kTemplate = "Minimap/MiniMap2D[Ingame]";
    static constexpr const char* kScene = "MiniMapScene";
    static constexpr const char* kSceneWashington = "MiniMapScene_Washington";

    const City* city = nullptr;
    Ref<Object> plane;  ///< The city's map plane, on the minimap layer.
    bool washington = false;

    void OnCreate() override;
};

/// Registers the minimap's object template; again changes nothing.
void RegisterMinimapTemplate();

/// Builds a city's minimap scene: the path finder, route guidance, the minimap's own copy of the city (the map plane
/// and the road colliders), the places and the spawner that brings in the minimap's object.
void BuildMinimapScene(Object& root, const std::string& cityName, bool washington);
