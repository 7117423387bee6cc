/*
 * Drives a spot where cars can be tried: each frame it asks the sight check whether the marker
 * should be seen, then shows or hides its body and minimap icon to match. When a car is reported
 * parked, it hides itself and raises a signal with the spawn point and the icon index drawn at
 * creation, which opens the list of cars. While enabled it also switches off the town's own
 * parking sign nearby, and disabling it brings that sign back.
 */
#include "game/freedrive/testdrive/test_drive_marker.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/text/localisation.h"
#include "engine/text/world_text.h"
#include "game/freedrive/parking/marker_sight.h"
#include "game/freedrive/testdrive/test_drive_ui_manager.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "world/signs/sign_post.h"

namespace {

/// Its own stream, so that dressing the markers leaves the game's draws as they were.
Random& LooksRandom() {
    static Random looks(0x7e57d71e);
    return looks;
}

/// Shows one of the objects, drawn at random, and hides the rest; the drawn index, or -1 for none.
int ShowOneOf(const std::vector<Ref<Object>>& objects) {
    if (objects.empty()) return -1;
    // An empty entry can be drawn too: then nothing is shown, yet its index is still returned.
    const int shown = LooksRandom().Range(0, static_cast<int>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == shown);
    }
    return shown;
}

}  // namespace

void TestDriveMarker::OnCreate() {
    mainPoint = Self().Get<MainParkerPoint>();
    if (mainPoint) ParkerPoints = mainPoint->ParkerPoints;
    ShowOneOf(lableTextRenders);
    // The drawn index is kept because CarParked passes it on to the list of cars; without icons
    // IconType stays at 0.
    if (const int icon = ShowOneOf(carIcons); icon >= 0) IconType = icon;
    WriteLabels();
    localisation::languageChanged.Add(*this, [this](const std::string&) { WriteLabels(); });
}

void TestDriveMarker::OnEnable() {
    StandInForTownSign(true);
}

void TestDriveMarker::OnDisable() {
    DropMapIcon();
    StandInForTownSign(false);
}

void TestDriveMarker::WriteLabels() {
    for (const LabelWords& label : labelWords) {
        if (label.words) label.words->text = text::Upper(Tr(label.key));
    }
}

void TestDriveMarker::StandInForTownSign(bool on) {
    // Turns back on just the posts this marker hid, then forgets them, so a second call changes
    // nothing.
    if (!on) {
        for (const Ref<Object>& post : hiddenTownSigns) {
            if (post) post->SetActive(true);
        }
        hiddenTownSigns.clear();
        return;
    }
    if (!townParkingSign) return;
    for (SignPost* post : FindComponents<SignPost>()) {
        // A post with a second face is left alone, since hiding it would take the other sign away
        // too.
        const bool parking = post->faces.size() == 1 && post->faces.front() == "Parking";
        if (!parking || glm::distance(post->Self().Position(), *townParkingSign) > kTownSignReach) continue;
        post->Self().SetActive(false);
        hiddenTownSigns.emplace_back(post->Self());
    }
}

void TestDriveMarker::CarParked() {
    LogError("CarParked.. to test drive options");
    hideMarker = true;
    HideView();
    TestDriveUIManager::onTestDriveMarker.Raise(mainPoint ? mainPoint->spawnPint.Get() : nullptr, IconType);
}

float TestDriveMarker::DistanceFromCar() const {
    return marker_sight::DistanceFromCar(Self());
}

float TestDriveMarker::directionFromCar() const {
    return marker_sight::DirectionFromCar(Self());
}

void TestDriveMarker::CheckIfSpotCanBeShown() {
    const marker_sight::Sight sight = marker_sight::Check(Self(), hideMarker, kHiddenUntil);
    // Update brings this here each frame, so both calls must bear repeating; any other result
    // leaves the view as it is.
    if (sight == marker_sight::Sight::Shown) ShowView();
    if (sight == marker_sight::Sight::Hidden) HideView();
}

void TestDriveMarker::ShowView() {
    // During a ride or an event the marker keeps its place on the map and its detector, but is not seen.
    if (MissionManager::IsMissionActive() || EventHandler::IsEventActive()) {
        if (markerrenderer) markerrenderer->SetActive(false);
        return;
    }
    if (markerrenderer) markerrenderer->SetActive(true);
    // Reached frame after frame, so the icon is added once, or on a later frame if the minimap is
    // not there yet.
    if (MinimapUIHandler::instance && !map_point) map_point = AddMapIcon(Self(), MapIconKind::TestDrive);
}

void TestDriveMarker::HideView() {
    // The trigger points lie under the body, so they are exited before it is switched off.
    marker_sight::ExitTriggers(ParkerPoints);
    if (markerrenderer) markerrenderer->SetActive(false);
    if (MinimapUIHandler::instance) DropMapIcon();
}

void TestDriveMarker::DropMapIcon() {
    if (!map_point) return;
    Destroy(*map_point);
    map_point = nullptr;
}
