#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/navigation/minimap/mini_map_view.h"

namespace ui {
class Text;
}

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
