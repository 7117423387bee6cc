#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "game/navigation/minimap/mini_map_icons.h"

class City;
class Animator;
class AudioSource;
class Collider;
class MeshRenderer;
class Camera;
class MiniMapPicture;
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

/// The map around the car. A rig of its own hangs above the car, follows it and turns with it; its camera draws only
/// the minimap layer (the city's picture on a plane, and the route) into the picture that the small and the full map
/// show, and the icons stand over it at their places. The small map looks down in perspective; the full map stands
/// north up, orthographic, and is panned and zoomed.
class MiniMapView : public Component {
public:
    enum class RenderType { RealTime, Picture };
    enum class CanvasRenderMode { ScreenSpace, WorldSpace };
    enum class MapMode { Local, Global };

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
    static constexpr const char* kCameraHeightKey = "MinimapCameraHeight";

    // Authored.
    Ref<Object> m_Target;
    std::string LevelName;
    int MiniMapLayer = 8;
    Ref<Camera> miniMapCamera;
    RenderType renderType = RenderType::Picture;
    CanvasRenderMode canvasRenderMode = CanvasRenderMode::ScreenSpace;
    MapMode mapMode = MapMode::Local;
    bool Ortographic2D = false;  ///< The map lies in the x-y plane.
    bool isMobile = true;        ///< When false, the desktop keys work.
    int UpdateRate = 5;          ///< Icons and rotation targets are refreshed every this many frames.
    Color playerColor = kWhite;
    float IconMultiplier = 1;
    std::string PlayerIconSprite;
    bool useCompassRotation = false;  ///< Icons are held on a ring instead of the frame's border.
    float CompassSize = 175;          ///< Units across the ring.
    bool iconsAlwaysFacingUp = true, DynamicRotation = true, SmoothRotation = true;
    float LerpRotation = 8;
    std::string MapPointerPrefab;  ///< The destination pointer's template.
    bool ShowAreaGrid = true;
    float AreasSize = 4;
    bool ShowLevelName = true, ShowPanelInfo = true, FadeOnFullScreen = false;
    Ref<Animator> BottonAnimator, PanelInfoAnimator;
    Vec3 FullMapPosition{0}, FullMapRotation{0};
    Vec2 FullMapSize{0};  ///< Units; zero takes the whole canvas.
    float LerpTransition = 7;
    bool ResetOffSetOnChange = true;
    TexturePtr MapTexture;
    ui::Rect WorldSpace;  ///< Metres, (x, z): the area that the map plane covers.
    Ref<ui::Canvas> m_Canvas;
    Ref<ui::Frame> MiniMapUIRoot, IconsParent;
    Ref<ui::Image> PlayerIcon;
    Ref<ui::Group> RootAlpha;

    // Run time.
    bool isFullScreen = false;
    bool hasError = false;
    Ref<Object> mapPointer;  ///< The destination marker.
    Vec2 MiniMapPosition{0}, MiniMapSize{0};
    Vec3 MiniMapRotation{0};
    Vec2 DragOffset{0};  ///< Metres (x, z) added to the car's place on the full map.
    bool DefaultRotationMode = true;
    Vec3 DeafultMapRot{90, 0, 0};
    bool DefaultRotationCircle = false;
    bool isAlphaComplete = false;
    bool isPlanedCreated = false;
    Ref<ui::Frame> PlayerIconTransform;
    std::vector<Ref<MiniMapEntry>> miniMapItems;
    Vec3 playerPosition{0}, targetPosition{0};
    Vec3 playerRotation{0};  ///< The rig's wanted angles.
    bool isUpdateFrame = false;
    Ref<Object> mapPlane, gridPlane;
    Ref<MiniMapMaskSwitch> MaskHelper;
    float planeCameraHeight = 0;
    std::string centreMarkerPrefab;  ///< A template whose item stands ahead of the car; none when empty.
    Ref<Camera> worldCanvasCamera;   ///< Of a world-space canvas.
    Ref<ui::Group> shownGroup;       ///< The small map's group: hidden, it needs no picture.  ///< Metres: the camera's
                                     ///< height as the plane first saw it.

    const City* city = nullptr;
    float fullHalfHeight = 700;  ///< Metres: the full map as it opens.
    Ref<Object> rig;
    Ref<MiniMapPicture> smallPicture, fullPicture;  ///< The small map shows the camera unless the full one is open.
    float fullZoom = 700;                           ///< Metres: where the full map's zoom is easing to.
    /// The full map's own buttons and notes: no icon, place name or pin stands under one that shows.
    std::vector<Ref<ui::Frame>> fullMapChrome;
    Ref<ui::Group> playerShown;  ///< The car's icon, which on the full map waits while a button or note covers it.

    Object* Target() const { return m_Target.Get(); }
    void SetTarget(Object* target) { m_Target = target; }
    Vec3 TargetPosition() const;
    /// Where the map's plane lies now.
    float PlaneHeight() const;
    /// The ground point below a world point, on the plane: what the camera shows for it.
    Vec3 OnPlane(Vec2 world) const;
    /// A world point in the map picture of a rect of that size: units from its middle.
    Vec2 PicturePosition(Vec3 world, Vec2 size) const;
    /// Whether the camera draws this frame: only while one of the pictures can be seen.
    bool IsDrawing() const;
    void ToggleSize();
    /// Places the destination pointer when there is none, and routes to it.
    void SetPointMark(Vec3 position);
    void RegisterItem(MiniMapEntry& item);
    void RemoveItem(MiniMapEntry& item);
    /// Eases the drag offset back to the car.
    void GoToTarget();
    /// The rectangles of the full map's buttons and notes that show now, in a frame's own units; none while small.
    std::vector<ui::Rect> ChromeIn(ui::Frame& frame) const;
    /// The interactable item whose icon lies within `metres` of a world point seen on the full map.
    MiniMapEntry* ItemNear(Vec2 world, float metres) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void CreateMapPlane();
    Routine RecordCameraHeight();
    Routine FadeIn(float wait);
    Routine ResetOffset();
    void DesktopKeys();
    /// The rig's place and wanted turn, the player icon and the size of the UI root.
    void UpdatePosition(float dt);
    void UpdateRotation(float dt);
    void UpdateSize(float dt);
    void UpdateItems(float dt);
    /// Gives the camera a picture of the shown map's size in pixels.
    void SizeTarget();
    /// Lets the camera draw this frame when the view has changed, moving the rig there.
    void Redraw();

    RoutineHandle fade, offsetReset;
    Vec3 rigPoint{0}, rigEuler{90, 0, 0};
    float rigZoom = 700;
    bool redrawn = false, resized = false;
    int framesSinceDrawn = 0;
    int drawnFramesWhenAsked = 0;  ///< The camera's count of drawn frames when it was last let draw.
    size_t drawnRoute = 0;
    bool sizedFull = false;
    int framesSinceSized = 0;
};

/// Whether a rectangle of the map meets any of these, as an icon, a name or the pin meets the full map's buttons.
inline bool MeetsAny(const ui::Rect& rect, const std::vector<ui::Rect>& others) {
    return std::ranges::any_of(others, [&](const ui::Rect& other) { return !rect.Overlap(other).IsEmpty(); });
}

/// Puts an in-world marker on the minimap: a child of the marker carries its icon, held at the map's border while the
/// marker is far, until the child or the marker is destroyed. Null when there is no minimap.
Object* AddMapIcon(Object& marker, MapIconKind kind);

/// Makes the minimap follow the player's car.
namespace MinimapController {
void SetMinimapTarget(Object& car);
}  // namespace MinimapController

/// A map picture on the screen: what the map's camera draws, with the icons, the pointer and the car over it. On the
/// full map a tap chooses a destination and a drag pans.
class MiniMapPicture : public ui::Control {
public:
    Ref<MiniMapView> MiniMap;
    bool full = false;
    bool round = true;

    /// The world (x, z) at a point of the picture's own units, and back, as the map's camera sees them.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    /// Where the destination's pin stands, in the picture's own units from its middle; empty without a destination.
    ui::Rect PinRect() const;
    /// The tip of the destination's pin in the picture's own units: at the destination, or held inside the disc or
    /// the frame for one beyond it, and slid toward the middle off whatever `keepClear` holds. None without one.
    std::optional<Vec2> PinTip() const;
    /// The full map's buttons and notes that show, in the picture's own units: the pin never stands under one.
    std::vector<ui::Rect> keepClear;
    /// Whether this picture is the one the camera draws for.
    bool Shows() const { return MiniMap && MiniMap->isFullScreen == full; }

    void Paint(Painter& painter, const ui::Placement& placement) override;
    void Press(const ui::Touch& touch) override;
    void Drag(const ui::Touch& touch) override;
    void Release(const ui::Touch& touch) override;
    bool KeepsDrags() const override { return full; }
    /// A tap on the full map: the road under it becomes the destination while one may be chosen.
    void OnPointerClick(const ui::Touch& touch);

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
    /// The icon templates of the in-world markers, one for each kind but places.
    static constexpr const char* kPassengerPoint = "Minimap/Icons/Passenger";
    static constexpr const char* kSpeedControlPointer = "Minimap/Icons/SpeedControl";
    static constexpr const char* kValetParkingPointer = "Minimap/Icons/Valet";
    static constexpr const char* kPropertyPointer = "Minimap/Icons/Property";
    static constexpr const char* kStuntPointer = "Minimap/Icons/Stunt";
    static constexpr const char* kTestDrivePointer = "Minimap/Icons/TestDrive";

    std::uint32_t layerMask = 0;        ///< Layers that a tap on the map ignores: all but the minimap's.
    Ref<Object> placeMarker;            ///< The hint to mark a destination.
    Ref<ui::Group> minimapCanvasGroup;  ///< Shows and hides the minimap.
    Ref<MiniMapView> miniMap;
    std::string passengerPoint = kPassengerPoint, speedControlPointer = kSpeedControlPointer,
                valetParkingPointer = kValetParkingPointer, propertyPointer = kPropertyPointer,
                stuntPointer = kStuntPointer, testDrivePointer = kTestDrivePointer;
    Vec3 originalPos{0}, originalEuler{0};  ///< The camera's local placement over the small map.
    Ref<Object> closeButton, tapButton;     ///< The full map's close button and the small map's open button.
    Ref<Object> weatherButton, eventListButton;
    Ref<Object> mapPointerObject;  ///< The pointer placed by a tap, from the frame after it was placed.
    Ref<Object> mapTogglePanel;    ///< Shown on the full map once the first-time lesson is over.
    Ref<ui::Text> waterMarkText;   ///< The city's name on the full map.
    Ref<Object> EndPonit;          ///< Where the route last started leads.

    Ref<Object> fullMapScreen;  ///< The full map's screen: its picture and controls.
    bool washington = false;

    void ShowMap(float time);
    void HideMap(float time);
    bool IsFullScreen() const { return MiniMapVariables::isFullScreen; }
    /// Whether the small map can be seen now.
    bool IsShown() const;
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
    void EventButtonClick();
    void WeatherButtonClick() {}
    void OverrideCanvasSortingOrder(int order);
    /// Clears the destination, as the revive screen's way back to the city does.
    void RemoveDestination() { RemoveMarker(false); }
    void ZoomIn();
    void ZoomOut();
    /// The icon template of a marker kind.
    const std::string& IconTemplateOf(MapIconKind kind) const;

    /// A tap on the full map at a world point: a place icon near it, else the road under it, becomes the destination.
    /// False when nothing there can be driven to.
    bool ChooseAt(Vec2 world, float iconMetres);
    /// A tap on the full map's picture at a pixel of the camera's own rectangle: the road it hits becomes the
    /// destination. False when the ray meets no road of the map.
    bool SpawnPointer(Vec2 screenPoint);
    /// The place chosen by its icon.
    void ChoosePlace(MiniMapEntry& place);
    /// Puts the pointer at a place chosen by its icon, at the end of the frame.
    void StartPlacing(Vec3 point) { Start(PlaceAtFrameEnd(point, false)); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The full map holds the world still while it is open, as the pause does; only what it froze is let go.
    void HoldTheWorld(bool hold);

    bool holdingTheWorld = false;
    Routine Show(float time);
    Routine Hide(float time);
    Routine PlaceAtFrameEnd(Vec3 point, bool road);
};

/// The destination pointer in the world: a beacon that announces the arrival when the car comes near enough, and
/// goes without a word when another car drives through it.
class MiniMapPointer : public Component {
public:
    std::string PlayerTag = "Player";
    std::string SpawnSound;  ///< A sound's asset path; none when empty.
    Ref<MeshRenderer> m_Render;
    Ref<AudioSource> ASource;
    float distance = 10;  ///< Metres: arrival.

    void SetColor(Color color);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float authoredDistance = -1;
};

/// Registers the destination pointer's template.
void RegisterPointerTemplate();
inline constexpr const char* kPointerTemplate = "Minimap/MapPointer";

/// The notice shown for a while when a chosen destination is reached.
class DestinationReachedNotification : public Component {
public:
    static inline Ref<DestinationReachedNotification> instance;
    static constexpr float kShown = 7;  ///< Seconds.

    Ref<Object> notificationPanel;
    Ref<ui::Text> reachText;
    /// One is drawn at random for each arrival.
    std::array<std::string, 3> localisationKeys{"Destination.Reached.Text", "Destination.Reached2.Text",
                                                "Destination.Reached3.Text"};

    void OnCreate() override { instance = this; }
    void ShowLocalisationText();
    void DisableNotification();

private:
    Routine HideLater();
};

/// Holds a label at the world rotation it was made with, after every frame's updates, so that it stays upright
/// whatever its parent does.
class YouAreHereRotation : public Component {
public:
    void OnCreate() override { rotation = Self().Rotation(); }
    void LateUpdate() override { Self().SetRotation(rotation); }

private:
    Quat rotation{1, 0, 0, 0};
};

/// Ends the minimap's first-time lesson when the player does not react to the map's call for attention: the call's
/// animation starts it, and the lesson's next step cancels it.
class DistableMinimapFTUE : public Component {
public:
    static constexpr float kWait = 3;  ///< Seconds.

    void DisableFTUE();
    void CancelMinimapCoroutine() { CancelAllTimers(); }
};

/// Leads a first-time player through the minimap once: open the map, mark a destination, start driving. The
/// preference "minimap_onBoarding" marks it done.
class MinimapTutorialManager : public Component {
public:
    static inline Ref<MinimapTutorialManager> instance;

    std::vector<Ref<Object>> tutorialObjects;  ///< Everything that belongs to the lesson alone.
    Ref<Object> overlay1, overlay2, overlay3;
    Ref<Object> tapObject;  ///< Beside the small map: tap it.
    Ref<Object> buttonsObject;
    Ref<Object> startdriveButton, clearButton;
    Ref<Object> markerTutorialHand;  ///< On the full map: mark a destination.
    Ref<Object> youAreHereText;
    Ref<Object> markDestinationHand;
    Ref<Object> startDrivingHand;  ///< At the start-driving button.
    Ref<Animator> minimapAnimator;
    Ref<DistableMinimapFTUE> minimapAnimEventScript;

    static bool Done();
    void EnableMinimapOnboarding();
    void EnableMinimapOnboarding_secondStep();
    void EnableMinimapOnboarding_thirdStep();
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
    static constexpr const char* kScene = "MinimapScene";
    static constexpr const char* kSceneWashington = "MinimapScene_Washington";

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
