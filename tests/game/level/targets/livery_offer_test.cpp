/*
 * Shows a police livery offer's popups at pretend police stops and checks their order and what
 * gets logged. Each test calls Prepare, then loads a scene with the offer, a canvas for its popups
 * and the callbacks that build them. The place in the sequence is read through the static
 * policeDecalPopupShowIndex().
 */
#include "engine/base/log.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/customisation/screen/spectrum_popups.h"
#include "game/level/session/police/cop_busting_police_decal_popup_manager.h"
#include "support/game_test.h"

namespace {

using LiveryOfferTest = GameTest;

TEST_F(LiveryOfferTest, ShowsItsPopupsInTurnAcrossStopsAndRuns) {
    Prepare();
    std::vector<std::string> shown;
    Ref<CopBustingPoliceDecalPopupManager> offer;
    LoadScene([&](Object& root) {
        offer = root.AddChild("offer").Add<CopBustingPoliceDecalPopupManager>();
        offer->popupParentCanvas = root.AddChild("canvas");
        for (const char* name : {"first", "second", "third"}) {
            // A callback notes its name when its popup is built, so shown records the real order
            // of building.
            offer->policeDecalPopupPerfabs.push_back([name, &shown](Object& popup) {
                popup.Add<PoliceDecalPopup>();
                shown.push_back(name);
            });
        }
    });
    _DynamicCarProperties car;
    car._CarName = "Ford_Mustang";
    // With false the call must refuse and build nothing; otherwise shown would start with an extra
    // entry.
    EXPECT_FALSE(offer->ShowPoliceDecal(false, car));
    // Four stops over three popups use indices 0, 1, 2 and, after wrapping, 0 again, which leaves
    // 1 for the next.
    for (int stop = 0; stop < 4; ++stop) EXPECT_TRUE(offer->ShowPoliceDecal(true, car));
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third", "first"}));
    EXPECT_EQ(CopBustingPoliceDecalPopupManager::policeDecalPopupShowIndex(), 1) << "the next run goes on from here";

    // With three popups 7 is out of range and falls back to 0; it is not wrapped, which would give
    // 7 % 3 = 1.
    offer->SetPoliceDecalPopupShowIndex(7);
    EXPECT_EQ(CopBustingPoliceDecalPopupManager::policeDecalPopupShowIndex(), 0);
}

TEST_F(LiveryOfferTest, TheLogTellsOfAPurchaseOnlyOnceOneIsMade) {
    Prepare();
    Ref<CopBustingPoliceDecalPopupManager> offer;
    LoadScene([&](Object& root) {
        offer = root.AddChild("offer").Add<CopBustingPoliceDecalPopupManager>();
        offer->popupParentCanvas = root.AddChild("canvas");
        offer->policeDecalPopupPerfabs.push_back([](Object& popup) { popup.Add<PoliceDecalPopup>(); });
    });
    _DynamicCarProperties car;
    car._CarName = "Ford_Mustang";
    // Logging is on just while work runs and stderr is captured around it, so the returned text
    // belongs to that call alone.
    const auto logOf = [](auto&& work) {
        SetLogging(true);
        testing::internal::CaptureStderr();
        work();
        const std::string log = testing::internal::GetCapturedStderr();
        SetLogging(false);
        return log;
    };
    EXPECT_EQ(logOf([&] { EXPECT_TRUE(offer->ShowPoliceDecal(true, car)); }).find("PoliceDecalPurchased"),
              std::string::npos)
        << "an offer on show is nothing bought";
    EXPECT_NE(logOf([&] { offer->PoliceDecalPurchased(); }).find("PoliceDecalPurchased"), std::string::npos);
}

}  // namespace
