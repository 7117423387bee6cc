/*
 * Tests the developer tools for the offer card, the traffic panel, the traffic range keys and the
 * decision tree check. Each test builds just the labels, fields or components its tool needs,
 * feeds it presses, submitted texts or keys, and reads the label, the traffic configuration or the
 * console. Traffic settings and console lines live outside the scene, so one test puts the old
 * counts back and another clears the console first.
 */
#include "game/debug/utilities/developer_tools.h"

#include "engine/platform/input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_field.h"
#include "game/cars/car_dynamic_data.h"
#include "game/debug/cheats/cheat_buttons.h"
#include "game/debug/console/dev_console.h"
#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_config.h"
#include "game/traffic/lanes/traffic_spawner.h"
#include "game/upsell/car_upsell_manager.h"
#include "support/services_test.h"

namespace {

using VNL::CarUpsellDecisionTree::CarUpsellConstants::carNameListToShow;

class DebugToolsTest : public ServicesTest {
protected:
    void SetUp() override { LaunchToEmptyScene(); }

    static std::string Lower(std::string text) {
        // The parameter is an unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for letters beyond ASCII.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }
};

TEST_F(DebugToolsTest, TheOfferCardStepsThroughTheListAndStartsOverAtItsEnd) {
    ui::Text* label = nullptr;
    LoadScene([&](Object& root) { label = &root.AddChild("label").Add<ui::Text>(); });
    const int count = static_cast<int>(carNameListToShow.size());
    int index = 0;
    std::vector<int> seen;
    // One press more than there are names, to see the step after the wrap too. With 3 names the
    // indices seen are 1, 2, 0, 1: place count - 2 holds the last index and place count - 1 the
    // wrap. The list must hold at least two names for these places to exist.
    for (int press = 0; press < count + 1; ++press) {
        ChangeUpsellImageCheat::LoadNextImage(index, nullptr, label);
        seen.push_back(index);
    }
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen[static_cast<size_t>(count - 2)], count - 1);
    EXPECT_EQ(seen[static_cast<size_t>(count - 1)], 0) << "the press after the last name starts over";
    EXPECT_EQ(seen.back(), 1);

    // The label names the car, marked as a bundle where it is one, or says it is not in the catalogue.
    ASSERT_TRUE(CarDynamicData::carDynamicData);
    // The index moves on before it is used, so -1 shows the name at 0.
    index = -1;
    ChangeUpsellImageCheat::LoadNextImage(index, nullptr, label);
    const std::string name = Lower(carNameListToShow[0]);
    const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(name, true);
    // The expected label is worked out from the catalogue's own record, so the first name in the
    // list may change from a bundled car to a built-in or an unknown one without a change to the
    // test.
    if (!car) {
        EXPECT_EQ(label->text, "car not found check car name : " + name);
    } else if (car->isAssetBundle) {
        EXPECT_TRUE(label->text.ends_with("bundle " + car->_CarName) ||
                    label->text == "bundle not downloaded " + car->_CarName)
            << label->text;
    } else {
        EXPECT_EQ(label->text, car->_CarName);
    }
}

TEST_F(DebugToolsTest, TheTrafficPanelShowsTheCountsAndTakesOnlyAWholeNumber) {
    // Filled in the order of the loop below: cars in the pool, active cars, pedestrians in the
    // pool, active pedestrians. The indices 0 to 3 used further down rely on that order.
    std::vector<ui::TextField*> fields;
    LoadScene([&](Object& root) {
        Object& holder = root.AddChild("traffic panel");
        auto& panel = holder.Add<DIZ::Avozuvivad::TrafficConfigPanel>();
        for (auto* field :
             {&panel.TotalCarsInPool, &panel.TotalCarsActive, &panel.TotalPedInPool, &panel.TotalPedActive}) {
            *field = holder.AddChild("field").Add<ui::TextField>();
            fields.push_back(field->Get());
        }
    });
    RunFrames(2);
    // Both pointers are fetched once and read again after the edits, so a submitted count has to
    // arrive in these same configurations.
    const ITrafficConfig* cars = Traffic::VehicleTrafficVehicleTrafficConfig();
    const ITrafficConfig* people = Traffic::PedestrianTrafficConfig();
    ASSERT_TRUE(cars && people);
    EXPECT_EQ(fields[0]->Value(), std::to_string(cars->PoolCount()));
    EXPECT_EQ(fields[1]->Value(), std::to_string(cars->ActiveCount()));
    EXPECT_EQ(fields[2]->Value(), std::to_string(people->PoolCount()));
    EXPECT_EQ(fields[3]->Value(), std::to_string(people->ActiveCount()));

    // Kept because the traffic configuration is shared beyond this scene; the last two lines put
    // these counts back.
    const int pool = cars->PoolCount(), active = people->ActiveCount();
    fields[0]->submitted.Raise("17");
    fields[3]->submitted.Raise("4");
    EXPECT_EQ(cars->PoolCount(), 17);
    EXPECT_EQ(people->ActiveCount(), 4);
    // "3.5" and "12x" start with digits, so a parser that stops at the first odd character would
    // set 3 or 12. The pool has to stay at 17.
    for (const char* text : {"", "abc", "3.5", "12x"}) {
        fields[0]->submitted.Raise(text);
        EXPECT_EQ(cars->PoolCount(), 17) << '"' << text << '"';
    }
    Traffic::SetTotalCarsInPool(pool);
    Traffic::SetTotalPedestriansActive(active);
}

TEST_F(DebugToolsTest, WAndSSetHowFarTheTrafficOfItsSpawnerReaches) {
    TrafficSpawner* spawner = nullptr;
    LoadScene([&](Object& root) {
        Object& holder = root.AddChild("spawner");
        spawner = &holder.Add<TrafficSpawner>();
        spawner->SetEnabled(false);  // Only its setting is read here: it has no city to fill.
        // Placed on the spawner's own object, as nothing else tells the component whose range to
        // set.
        holder.Add<DynamicRange>();
    });
    RunFrames();
    EXPECT_EQ(spawner->maxSpawnDistance, 0) << "until a key is pressed each agent keeps its own range";
    for (const auto& [key, distance] :
         {std::pair{Key::W, DynamicRange::kFar}, std::pair{Key::S, DynamicRange::kNear}}) {
        input::PostKey(key, true);
        RunFrames();
        // Released, with frames run after it, so that W is no longer down when S is tried.
        input::PostKey(key, false);
        RunFrames();
        EXPECT_EQ(spawner->maxSpawnDistance, distance) << EnumName(key);
    }
}

TEST_F(DebugToolsTest, TheDecisionTreeCheckLogsItsAnswerForACarWithoutMarks) {
    // The console keeps its lines from one scene to the next, so it is emptied to make sure the
    // answer found below comes from this check.
    DevConsole::Clear();
    LoadScene([](Object& root) { root.AddChild("check").Add<TempTest>(); });
    RunFrames(2);
    const auto& lines = DevConsole::Lines();
    // Looks for a whole line, not a part of one, so the wording and the capital in "True" both
    // count.
    EXPECT_NE(std::ranges::find(lines, std::string("car select decisionTree : True")), lines.end());
}

}  // namespace
