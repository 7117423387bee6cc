#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

class MiniMapView;
class MiniMapIcon;
class Animator;
namespace ui {
class Frame;
class Image;
class Text;
class Group;
}  // namespace ui

/// What a map icon stands for. A new kind of marker adds its value before `Place` and sets its look.
enum class MapIconKind { Passenger, SpeedControl, Valet, Property, Stunt, TestDrive, Place, Count };

/// How the icons of one kind are drawn: a picture on a disc of a colour, in a white rim.
struct MapIconLook {
    std::string sprite;  ///< The picture's asset path.
    Color color;
};
/// Every icon of that kind made from then on is drawn so.
void SetMapIconLook(MapIconKind kind, MapIconLook look);
const MapIconLook& MapIconLookOf(MapIconKind kind);

/// Puts its object on the minimap as an icon that stays at the object's place in the picture, held at the border
/// when it lies outside. A place (interactable, whose `InfoItem` is a text key) can be tapped on the full map to
/// drive there.
class MiniMapEntry : public Component {
public:
    MapIconKind kind = MapIconKind::Place;
    Ref<Object> Target;  ///< What the icon stands for; the item's own object when none.
    Vec3 OffSet{0};      ///< Metres added to the target's position.
    std::string Icon;    ///< The pictogram; the kind's when empty.
    std::string DeathIcon;
    Color IconColor{1, 1, 1, 0.9f};
    float Size = 20;  ///< Units.
    bool ShowCircleArea = false;
    float CircleAreaRadius = 10;  ///< Metres.
    Color CircleAreaColor{1, 1, 1, 0.9f};
    bool isInteractable = true;
    std::string InfoItem = "Info Icon here";  ///< The label's text key.
    bool keepTextAlwaysFacingUp = false;
    bool OffScreen = true;  ///< Held at the border when outside the map.
    bool DestroyWithObject = true;
    float BorderOffScreen = 0.01f;  ///< Units kept from the border.
    float OffScreenSize = 10;       ///< Units, while held at the border.
    bool isCentreMarker = false;    ///< Stands 100 m ahead of the map's target.
    float RenderDelay = 0.3f;       ///< Seconds before the icon shows.
    int m_Effect = 2;               ///< The appear animation: 1 or 0 play one, any other value none.
    bool useCustomIconPrefab = false;
    std::string CustomIconPrefab;  ///< An icon template's path.

    // Run time.
    Ref<MiniMapIcon> iconItem;
    Vec3 position{0};   ///< Units, in the icons' parent.
    Vec3 screenPos{0};  ///< The camera's viewport point of the place.
    bool clampedX = false, clampedY = false;
    bool held = false;      ///< On the border or the compass ring, for a place beyond them: it shows a way, not a spot.
    bool underPin = false;  ///< Waiting under the destination's pin, which marks the spot instead.
    Ref<Object> worldPosition;
    Ref<MiniMapView> miniMap;
    std::string label;  ///< As shown, upper case.

    bool IsPlace() const { return isInteractable && InfoItem.find('.') != std::string::npos; }
    Vec3 TargetPosition() const;

    void DestroyItem(bool immediate);
    void SetIcon(const std::string& sprite);
    void SetCircleArea(float radius, Color color);
    void HideCircleArea();
    void HideItem();
    void ShowItem();
    void SetIconText(const std::string& text);
    /// One pass of the map's update frames: the icon goes to the place, its size and turn.
    void UpdateItem(MiniMapView& map, float dt);
    float WantedSize() const { return wantedSize; }
    /// An icon covered by another of its kind shrinks away until it stands clear again.
    void SetCovered(bool covered) {
        if (covered) wantedSize = 0;
    }
    /// Where the icon stands, in the icons' parent: over its place, raised for a place to drive to.
    Vec2 IconAt() const;
    /// Moves the icon that many units aside from its place (`position` stays there), until its next placement.
    void StepAside(Vec2 offset);
    /// Every frame: the icon's size eases to the one its last placement wanted.
    void EaseSize(const MiniMapView& map, float dt);

    void OnStart() override;
    void OnDestroy() override;

protected:
    Ref<ui::Image> graphic;
    Ref<ui::Frame> rect, circleAreaRect;
    Ref<ui::Frame> iconsParent;
    Ref<Object> iconObject;

private:
    void CreateIcon(MiniMapView& map);
    float wantedSize = 0;
};

/// A named place on the map: its icon carries the localised building name.
class MiniMapItem : public MiniMapEntry {
public:
    std::string buildingName;  ///< A text key.

    void OnStart() override;
};

/// One icon on the map picture, made for an item from the icon template.
class MiniMapIcon : public Component {
public:
    float DestroyIn = 5;  ///< Seconds that the death icon shows.
    Ref<ui::Image> TargetGraphic;
    Ref<ui::Frame> CircleAreaRect;
    std::string DeathIcon;
    Ref<Object> textAreaBackground;  ///< The label.
    Ref<ui::Text> InfoText;
    Ref<ui::Group> m_CanvasGroup, infoAlpha;
    Ref<Animator> Anim;
    float delay = 0.1f;  ///< Seconds before the icon shows.
    Ref<Object> MaskHelper;
    Ref<MiniMapEntry> miniMapItem;
    bool isTextOpen = false;
    Ref<ui::Frame> textRect;
    Ref<Object> WorldPosition;  ///< The place that a tap drives to.
    std::string infoKey;

    void SetText(const std::string& key);
    void SetIcon(const std::string& sprite);
    void SetCircleArea(float radius, Color color);
    void HideCircleArea();
    void DestroyIcon(bool immediate, const std::string& death = {});
    void HideText();
    void OnInteract() { isTextOpen = !isTextOpen; }
    void OnInteract(bool open);
    /// The tap on a place's icon: it becomes the destination while one may be chosen.
    void ShowText();
    /// Starts the appear animation of that kind.
    void PlayEffect(int effect);

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Appear();
    Routine InfoFade(bool fadeOut);
    Routine FadeCircle(Color to);
    Routine Die(float seconds);
    RoutineHandle infoFade;
};

/// The masks of the map: a disc on the small map, the whole frame on the full one, and what only the small map shows.
class MiniMapMaskSwitch : public Component {
public:
    static inline Ref<MiniMapMaskSwitch> instance;

    /// The mask image and its sprites; the small map's disc is round of itself, so our own layout sets none.
    Ref<ui::Image> Mask;
    std::string MiniMapMask, WorldMapMask;
    Ref<ui::Image> Background;
    std::string MiniMapBackGround, WorldMapBackGround;
    Ref<ui::Frame> MaskIconRoot;  ///< Circle areas are drawn under it.
    std::vector<Ref<Object>> OnFullScreenDisable;

    void ChangeMask(bool full);
    void OnCreate() override { instance = this; }
};

/// Holds the template that map items make their icons from.
class MiniMapSettings : public Component {
public:
    static inline Ref<MiniMapSettings> Instance;
    static constexpr const char* kIconTemplate = "Minimap/MiniMapIcon";

    std::string IconPrefab = kIconTemplate;

    void OnCreate() override { Instance = this; }
};

namespace MiniMapUtils {
/// The id-th minimap among the loaded objects; none when there are fewer.
MiniMapView* GetMiniMap(int id);
}  // namespace MiniMapUtils

/// Registers the icon template.
void RegisterMiniMapIconTemplate();
