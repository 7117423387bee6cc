#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

class OWTestDriveView;
namespace ui {
class Text;
}

/// The test drives of free drive: keeps the city's test-drive markers only while at least three cars can be tried,
/// and opens the list of cars of the level-end offer's order when the player parks in one. It stands outside the list
/// it hides, so that it keeps listening while the list is closed.
class TestDriveUIManager : public Component {
public:
    static inline Ref<TestDriveUIManager> Instance;
    /// A marker was parked in: its car spawn point and its icon's index.
    static inline Signal<Object*, int> onTestDriveMarker;
    /// The list closed; whether the driving controls come back.
    static inline Signal<bool> onTestDrivePopupClose;
    /// A drive has started.
    static inline Signal<> OnTestDriveWatched;

    static constexpr int kQualifyingCars = 3;  ///< Fewer cars to try, and the markers go.
    static constexpr float kCheckDelay = 2;    ///< Seconds after free drive starts.
    static constexpr float kRebuildDelay = 4;  ///< Seconds before Washington's lists are built again.
    static constexpr float kPanelDelay = 0.6f;

    Ref<Object> carListPanel, closeButton;
    Ref<ui::Text> titleText;
    std::vector<Ref<OWTestDriveView>> tDriveViews;  ///< The cards, in panel order.
    Ref<Object> testCarSpawnPoint;                  ///< Of the marker that opened the list.
    int markerIconType = 1;                         ///< The marker's icon index + 1.
    std::vector<std::string> titleTextKeysLocked{"OW.TestDrive.Title.Text4", "OW.TestDrive.Title.Text2",
                                                 "OW.TestDrive.Title.Text3"};
    std::vector<std::string> titleTextKeysUnlocked{"OW.TestDrive.Title.Text4", "OW.TestDrive.Title.Text5",
                                                   "OW.TestDrive.Title.Text6", "OW.TestDrive.Title.Text7",
                                                   "OW.TestDrive.Title.Text8"};
    std::vector<std::string> carNames;  ///< The order entries of the cards.
    std::vector<int> indexIds;          ///< Their positions in the order.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void DisplayTestDrivePopup(Object* spawnPoint, int iconIndex);
    /// Closes the list; the close button restores the driving controls, a drive's start does not.
    void Close(bool showControls);
    /// The next cards along the order.
    void NextList();
    bool IsActive() const;
    const std::vector<std::string>& GetTestCarList() const { return carNames; }
    /// "car" for the car icon, else "steering".
    std::string GetMarketIconName() const { return markerIconType == 1 ? "car" : "steering"; }

    /// The cars of the order that keep the markers: locked, present on the device, and still owing test-drive videos.
    static int CountQualifyingCars();
    /// Whether a card may show the car: present, locked, neither the stored nor the driven car, and open to test
    /// drives.
    static bool IsEligible(const _DynamicCarProperties* car);
    /// The all-in-one or the combo pack is owned: every car of the order may be driven.
    static bool PackOwned();
    /// Takes the next car of the order for a card, moving the shared counter past it; none when no car can be tried.
    void PickCar();

    /// The list's shown, tap and close report.
    void SendPopupEvent(const std::string& action, const std::string& buttonName = "") const;

private:
    Routine CheckMarkers();
    Routine RebuildListsThenCheck();
    Routine ListCars();
    Routine OpenPanelLater();
    void AfterPopupClosed(bool showControls);
    void RecheckMarkers();
};
