/*
 * Builds the beacon that marks a chosen destination and ends the trip when the player's car comes
 * near it. The template puts the marker, its mesh, a trigger and a sound source on one object.
 * Enabling the marker settles its arrival radius, and Update then measures the car against that
 * radius. An arrival stops navigation, shows the notice, reports events, and clears the shared
 * destination state before the object is destroyed. A different vehicle entering the trigger ends
 * it by a shorter path, with no notice or event.
 */
#include "game/navigation/minimap/mini_map_pointer.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/score_manager.h"
#include "game/navigation/minimap/destination_reached_notification.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_common.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "world/sounds/sounds.h"

using namespace minimap::common;

namespace {

constexpr float kPlaceArrival = 50;  ///< Metres: a place chosen by its icon is reached this near.
constexpr float kRideArrival = 5;    ///< Metres: a ride's drop.

/// What the player is doing as the arrival is reported.
std::string ActiveEventName() {
    // Later checks overwrite earlier ones, so a ride wins over a challenge, and a challenge over a
    // plain destination. A ride during a challenge is therefore reported as passengerEventName.
    // The first check needs the map to hold its pointer still, so call this before that reference
    // is cleared.
    std::string name = MiniMapView::instance && MiniMapView::instance->mapPointer ? "minimap" : "";
    if (const std::optional<std::string> event = minimap::challengeEventWord()) name = *event;
    if (RideActive()) name = VNLGameConstants::passengerEventName;
    return name;
}

/// A beacon of light standing on the destination, seen from afar over the roofs. Its colour is the material's tint.
MeshRenderer& BuildPointer(Object& pointer) {
    // The vertices stay white so that the hue set later in SetColor comes through unchanged; only
    // their alpha varies.
    const Color color = kWhite;
    MeshBuilder mesh;
    mesh.glow = 1;
    mesh.color = color;
    mesh.Torus({0, 0.15f, 0}, 3.2f, 0.35f, 32, 6);
    mesh.color = color.WithAlpha(0.55f);
    mesh.Cylinder({0, 0, 0}, {0, 26, 0}, 1.1f, 0.5f, 16, false);
    mesh.color = color;
    // A pin head above the beam.
    mesh.Sphere({0, 5.5f, 0}, {1.3f, 1.3f, 1.3f}, 14, 8);
    mesh.Cylinder({0, 2.2f, 0}, {0, 4.6f, 0}, 0.1f, 0.9f, 12, false);
    MaterialPtr material = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    // Fog would fade the beacon with distance, just when it has to be seen from afar.
    material->fog = false;
    MeshRenderer& renderer = AddMesh(pointer.AddChild("Beacon"), mesh.Build(), material);
    renderer.castsShadows = false;
    return renderer;
}

}  // namespace

void RegisterPointerTemplate() {
    // SetPointMark calls this for each new pointer, so a repeat call must do nothing.
    if (HasTemplate(kPointerTemplate)) return;
    RegisterTemplate(kPointerTemplate, [](Object& pointer) {
        MiniMapPointer& marker = pointer.Add<MiniMapPointer>();
        marker.m_Render = BuildPointer(pointer);
        marker.SpawnSound = "Star";
        // About a metre across: a car that drives through the spot clears it.
        pointer.Add<SphereCollider>(1.f, Vec3(0, 1, 0)).SetTrigger();
        marker.ASource = pointer.Add<AudioSource>();
    });
}

void MiniMapPointer::SetColor(Color color) {
    // The given colour's own alpha is ignored: both overrides set theirs.
    if (!m_Render) return;
    m_Render->Overrides().SetColor("_TintColor", Color{color.r, color.g, color.b, 0.25f});
    // Our unlit shader reads "_Color": the beacon takes the tint's colour, at its own see-through parts.
    m_Render->Overrides().SetColor("_Color", Color{color.r, color.g, color.b, 1});
}

void MiniMapPointer::OnEnable() {
    // A negative value means the authored radius has not been recorded yet. It is taken once,
    // before the lines below can overwrite distance, so enabling again starts from the authored
    // figure and not from an earlier trip's.
    if (authoredDistance < 0) authoredDistance = distance;
    if (!ASource) ASource = Self().Get<AudioSource>();
    if (ASource && !SpawnSound.empty()) ASource->PlayOneShot(sounds::Clip(SpawnSound));
    distance = authoredDistance;
    // The ride check comes last and wins. With an authored 10, a place picked by its icon gives
    // 50, and a ride gives 5 even if an icon was pressed.
    if (MiniMapVariables::isIconPressed) distance = kPlaceArrival;
    if (RideActive()) distance = kRideArrival;
}

void MiniMapPointer::OnTriggerEnter(Collider& other) {
    // Another car through the spot takes it away, without a word.
    if (!minimap::isVehicle(other.Self())) return;
    // The map may already hold a different pointer, so its reference is dropped only when it is
    // this one.
    if (const auto map = MiniMapView::instance; map && map->mapPointer.Get() == &Self()) map->mapPointer = nullptr;
    Destroy(Self());
}

void MiniMapPointer::Update() {
    Object* car = minimap::playerCar();
    if (!car || MiniMapVariables::isFullScreen) return;
    // This is the full 3D distance, so a height difference between car and marker counts too.
    // Exactly at the radius is not yet an arrival.
    if (glm::distance(Self().Position(), car->Position()) >= distance) return;
    // Read once, so that the popup's source and the choice to send end_level below agree.
    const bool ride = RideActive();
    MiniMapVariables::isIconPressed = false;
    MiniMapVariables::CanSetmarker = true;
    if (const auto handler = MinimapUIHandler::instance) handler->StopNavigation();
    const auto notice = DestinationReachedNotification::instance;
    if (notice) {
        if (notice->notificationPanel) notice->notificationPanel->SetActive(true);
        notice->ShowLocalisationText();
    }
    Built("display_ingame_notification_popup", {{"content_name", Mode()},
                                                {"action", "shown"},
                                                {"destination", MiniMapVariables::Destination},
                                                {"source", ride ? "passenger" : "openworld"},
                                                {"event_name", ActiveEventName()},
                                                {"popup_name", "destination_reached"}});
    if (notice) notice->DisableNotification();
    const auto map = MiniMapView::instance;
    // Only a drive to a named destination outside a ride ends a level here. The test needs the
    // map's pointer and the destination's name, so both are cleared further down.
    if (!ride && !MiniMapVariables::Destination.empty() && map && map->mapPointer) {
        Parameters end{{"content_name", Mode()},
                       {minimap::kChapterInfo, ""},
                       {"event_name", VNLGameConstants::minimapDriveName},
                       {"destination", MiniMapVariables::Destination},
                       {"button_name", "notification_shown_destination_reached"},
                       {"source_type", VNLGameConstants::minimapDriveName},
                       {"source", minimap::levelSource()},
                       {"closing_coin_balance", std::to_string(ScoreManager::GetCoinBalance())},
                       {"count_damages", std::to_string(minimap::damages())},
                       {"end_reason", "complete"}};
        AddCar(end, minimap::eventCar(), true);
        end.emplace_back("controls", VNLGameConstants::CurrentSelectedControlForFirebaseEvents());
        end.emplace_back("count_level_time", std::to_string(minimap::levelSeconds()));
        // The parameters are moved away here, so anything to be reported must be added to them
        // before this call.
        Built("end_level", std::move(end), true, {"count_level_time"});
    }
    // Cleared only after both events have read it.
    MiniMapVariables::Destination.clear();
    // SetPointMark refuses a new pointer while this reference is set, so dropping it lets the next
    // destination be placed.
    if (map) map->mapPointer = nullptr;
    if (const auto handler = MinimapUIHandler::instance) handler->mapPointerObject = nullptr;
    Destroy(Self());
}
