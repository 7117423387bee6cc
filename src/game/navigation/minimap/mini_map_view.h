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
class Camera;
class MiniMapPicture;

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

/// Makes the minimap follow the player's car.
namespace MinimapController {
void SetMinimapTarget(Object& car);
}  // namespace MinimapController
