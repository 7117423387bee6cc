#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/ui/graphics.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/level_select/level_card.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/flow/loading/level_intro.h"
#include "game/flow/loading/loading_tips.h"
#include "game/level/scenes/level_scene.h"
#include "game/level/scenes/register.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/park_check.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/ps_character_animation_settings.h"
#include "support/engine_test.h"
#include "world/signs/sign_post.h"
#include "world/town/city.h"
#include "world/town/streets/permanent_signs.h"

namespace {

const LevelChapter& Lessons() {
    return kLevelChapters[0];
}

/// The first lesson that ends in each kind of finish.
int FirstLessonEndingIn(FinishKind kind) {
    const std::vector<LevelRecord>& records = Lessons().Records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].finish == kind) return static_cast<int>(i) + 1;
    }
    return 0;
}

class LevelScenesTest : public EngineTest {};

TEST_F(LevelScenesTest, EveryLevelFitsTheTownAsItsRecordSays) {
    for (const LevelChapter& chapter : kLevelChapters) {
        for (int number = 1; number <= std::ssize(chapter.Records()); ++number) {
            const level_scene::Plan plan = level_scene::PlanOf(chapter, number);
            EXPECT_EQ(plan.course.Problem(), "") << chapter.file << " level " << number;
            EXPECT_FALSE(plan.course.checkpoints.empty()) << chapter.file << " level " << number;
        }
    }
    EXPECT_THROW(level_scene::PlanOf(Lessons(), 101), std::out_of_range);
}

/// A driver who keeps to a minimum speed to its end can still slow down for the road works after it.
TEST_F(LevelScenesTest, NoLevelPutsRoadWorksRightAfterAMinimumSpeed) {
    int pairs = 0;
    for (const LevelChapter& chapter : kLevelChapters) {
        for (int number = 1; number <= std::ssize(chapter.Records()); ++number) {
            const Course& course = level_scene::PlanOf(chapter, number).course;
            for (const Chicane& chicane : course.chicanes) {
                for (const CoursePlan::Placed& placed : course.rules.features) {
                    const float asked = MetresPerSecond(placed.feature->leastMph);
                    if (asked <= Chicane::kSpeed || placed.stretch.from > chicane.Weave().from) continue;
                    ++pairs;
                    const float gap = chicane.Weave().from - placed.stretch.to;
                    // Reading the works and braking at 3 m/s² from the minimum takes more than this.
                    const float braking = (asked * asked - Chicane::kSpeed * Chicane::kSpeed) / 6;
                    EXPECT_GE(gap, braking + asked) << chapter.file << " level " << number << ": "
                                                    << placed.feature->name << " ends " << gap << " m before works";
                }
            }
        }
    }
    EXPECT_GT(pairs, 0) << "no level has a minimum speed and road works after it";
}

/// The check that the road works keep to, on the highway lesson's minimum speed.
TEST_F(LevelScenesTest, ALowerLimitWaitsUntilTheCarCanSlowFromTheMinimum) {
    const CoursePlan& plan = level_scene::PlanOf(Lessons(), 40).course.rules;
    const auto minimum = std::ranges::find(plan.features, "minimum_speed",
                                           [](const CoursePlan::Placed& placed) { return placed.feature->name; });
    ASSERT_NE(minimum, plan.features.end());
    const float end = minimum->stretch.to;
    // From 42 mph to walking pace, 1.5 s to see what comes and 3 m/s² of braking need about 60 m.
    const struct {
        float from, speed;
        bool fair;
    } cases[] = {
        {end + 2, Chicane::kSpeed, false},    {end + 55, Chicane::kSpeed, false},    {end + 65, Chicane::kSpeed, true},
        {end + 2, MetresPerSecond(50), true}, {minimum->stretch.from - 30, 0, true}, {end - 5, Chicane::kSpeed, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(course_rules::LeavesRoomToSlow(plan, c.from, c.speed), c.fair) << c.from - end << " m, " << c.speed;
}

TEST_F(LevelScenesTest, TheLastLevelOfAChapterLeadsNowhere) {
    const LevelChapter& nights = kLevelChapters[2];
    const int last = static_cast<int>(nights.Records().size());
    LoadScene([&](Object& root) { level_scene::Build(root, level_scene::PlanOf(nights, last)); });
    const GameManager& level = FindObject(GameManager::kObjectName)->Require<GameManager>();
    EXPECT_EQ(level.thisLevelNumber, last);
    EXPECT_EQ(level.nextLevelNumber, 0);
}

/// One lesson for each kind of finish.
class LevelSceneTest : public EngineTest, public testing::WithParamInterface<FinishKind> {};

TEST_P(LevelSceneTest, HoldsItsControllerCarSpotAndTargetsInOrder) {
    const FinishKind kind = GetParam();
    {
        const int number = FirstLessonEndingIn(kind);
        ASSERT_GT(number, 0) << EnumName(kind);
        const level_scene::Plan plan = level_scene::PlanOf(Lessons(), number);
        LoadScene([&](Object& root) { level_scene::Build(root, plan); });

        const Object* object = FindObject(GameManager::kObjectName);
        ASSERT_TRUE(object);
        const GameManager& level = object->Require<GameManager>();
        EXPECT_EQ(level.thisLevelNumber, number);
        EXPECT_EQ(level.nextLevelNumber, number + 1);
        EXPECT_EQ(level.totalNoOfRules, plan.course.rules.ruleTotal);
        ASSERT_EQ(level.allParkings.size(), plan.course.checkpoints.size() + 1);
        for (size_t i = 0; i < level.allParkings.size(); ++i) {
            const MainParker& target = *level.allParkings[i];
            EXPECT_EQ(target.myParkingNumber, static_cast<int>(i));
            EXPECT_TRUE(target.IsEnabled());
            EXPECT_EQ(target.Self().IsActiveSelf(), i == 0) << i;
        }
        for (size_t i = 0; i + 1 < level.allParkings.size(); ++i) {
            const MainParker& checkpoint = *level.allParkings[i];
            EXPECT_TRUE(checkpoint._checkpoint);
            EXPECT_EQ(checkpoint.Self().GetAllInChildren<ParkCheck>(true).size(), 1u);
            ASSERT_TRUE(checkpoint.Self().FindChild("CheckPoint"));
            EXPECT_TRUE(checkpoint.Self().FindChild("CheckPoint")->Get<Animator>());
            EXPECT_TRUE(checkpoint.tickMark);
            // A car out overtaking passes through it as well as one in the lane; one beyond the next lane does not.
            const ParkCheck& gate = *checkpoint.Self().GetAllInChildren<ParkCheck>(true).front();
            const Vec3 half = gate.Self().Require<BoxCollider>().Size() / 2.f;
            const float lane = plan.course.Way().LaneAt(plan.course.checkpoints[i]).width;
            for (const auto& [across, inside] : {std::pair(0.f, true), {-lane, true}, {-2.5f * lane, false}}) {
                const Vec3 point = gate.Self().PointToLocal(checkpoint.Self().PointToWorld({across, 0.5f, 0}));
                EXPECT_EQ(std::abs(point.x) <= half.x && std::abs(point.z) <= half.z, inside) << across << " m";
            }
        }

        const MainParker& finish = *level.allParkings.back();
        const FinishSpot& spot = plan.course.finish;
        if (kind == FinishKind::StopBox) {
            EXPECT_TRUE(finish.isEndSpot && finish._checkpoint);
        } else {
            int corners = 0;
            for (const Object* child : finish.Self().Children()) corners += child->HasTag(ParkCheck::kBayTag);
            EXPECT_EQ(corners, 4) << EnumName(kind);
            EXPECT_FALSE(finish._checkpoint);
            // The parked car points along the bay's +X.
            EXPECT_NEAR(glm::dot(finish.Self().Right(), spot.pose.forward), 1, 1e-3f) << EnumName(kind);
            EXPECT_EQ(finish.reverseDirection, kind == FinishKind::ReverseBay);
        }

        const AllCarsContainer* cars = FindComponent<AllCarsContainer>();
        ASSERT_TRUE(cars && !cars->allCars.empty());
        const Pose spawn = level_scene::SpawnPose(plan.course);
        EXPECT_NEAR(glm::distance(cars->allCars[0]->Position(), spawn.position), 0, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFinish, LevelSceneTest,
                         testing::Values(FinishKind::StopBox, FinishKind::KerbBay, FinishKind::AssistedBay,
                                         FinishKind::ForwardBay, FinishKind::ReverseBay, FinishKind::ParallelBay),
                         [](const testing::TestParamInfo<FinishKind>& info) { return EnumName(info.param); });

// A lesson that picks the instructor up opens with the instructor out of the car, waiting at a kerb bay that comes
// before every checkpoint; one that also lets them out marks its finish for it, and the instructor's manager knows it.
TEST_F(LevelScenesTest, APickUpLessonWaitsAtItsFirstBayAndADropOffMarksItsFinish) {
    const std::vector<LevelRecord>& records = Lessons().Records();
    const auto found =
        std::ranges::find_if(records, [](const LevelRecord& record) { return record.pickUp && record.dropOff; });
    ASSERT_NE(found, records.end());
    const level_scene::Plan plan = level_scene::PlanOf(Lessons(), static_cast<int>(found - records.begin()) + 1);
    ASSERT_TRUE(plan.course.Problem().empty()) << plan.course.Problem();
    ASSERT_TRUE(plan.course.pickUpBay);
    for (float checkpoint : plan.course.checkpoints) EXPECT_GT(checkpoint, plan.course.pickUpBay->distance);
    LoadScene([&](Object& root) { level_scene::Build(root, plan); });

    const GameManager& level = FindObject(GameManager::kObjectName)->Require<GameManager>();
    const CharacterManager& instructor = *CharacterManager::instance;
    EXPECT_FALSE(instructor.isCharacterVisibleatStart);
    EXPECT_FALSE(instructor.isCharacterAlreadyInside);
    ASSERT_EQ(level.allParkings.size(), plan.course.checkpoints.size() + 2);
    const MainParker& first = *level.allParkings.front();
    EXPECT_FALSE(first._checkpoint) << "a bay to stand in";
    EXPECT_EQ(first.myParkingNumber, 0);
    const auto* waits = first.Self().Get<PSCharacterAnimationSettings>();
    ASSERT_TRUE(waits);
    EXPECT_EQ(waits->parkType, ParkingType::ENTER);
    for (size_t i = 1; i + 1 < level.allParkings.size(); ++i) {
        const auto* between = level.allParkings[i]->Self().Get<PSCharacterAnimationSettings>();
        EXPECT_TRUE(!between || between->parkType == ParkingType::NONE) << i;
    }
    const auto* leaves = level.allParkings.back()->Self().Get<PSCharacterAnimationSettings>();
    ASSERT_TRUE(leaves);
    EXPECT_EQ(leaves->parkType, ParkingType::EXIT);
    EXPECT_EQ(instructor.currentSettingsFromParking.Get(), leaves);
}

TEST_F(LevelScenesTest, TheLoadingScreenShowsTheSignsOfTheRoute) {
    RegisterLevelScenes();
    for (const LevelChapter& chapter : kLevelChapters) {
        const auto data = assets::Load<ChapterData>(chapter.dataAsset);
        ASSERT_TRUE(data);
        ASSERT_EQ(data->data.size(), chapter.Records().size());
        for (int number : {1, 20, static_cast<int>(chapter.Records().size())}) {
            const LevelData::LevelDataStoreHelperClass& entry = data->data.at(number - 1);
            EXPECT_EQ(entry.roadSignsToDisplay, level_scene::PlanOf(chapter, number).course.rules.signs);
            EXPECT_EQ(entry.timePeriod, chapter.Records().at(number - 1).time);
        }
    }
    EXPECT_TRUE(scenes::CanLoad("Level_1_100"));
    EXPECT_TRUE(scenes::CanLoad("Mission_1_150"));
    EXPECT_TRUE(scenes::CanLoad("Night_1_100"));
    EXPECT_FALSE(scenes::CanLoad("Level_1_101"));
}

/// The faces that the town's own posts show somewhere, such as the warnings ahead of its crossings and cliffs.
const std::set<std::string>& TownFaces() {
    static const std::set<std::string> faces = [] {
        std::set<std::string> all;
        const City::Handle city = City::Acquire(VNLGameConstants::cityNameLA);
        for (const town::PermanentSign& sign : town::PlanPermanentSigns(city->Roads())) {
            for (const std::string& face : sign.faces) all.insert("Roadsigns/" + face);
        }
        return all;
    }();
    return faces;
}

/// Whether `faces` hold the card's sign, or for a sign whose number or arrow the route chooses, one of its kind.
bool ShowsFace(const std::set<std::string>& faces, const std::string& sign) {
    const auto some = [&](std::string_view prefix) {
        return std::ranges::any_of(faces, [&](const std::string& face) { return face.starts_with(prefix); });
    };
    if (sign == "Roadsigns/SpeedLimitSingle") return some("Roadsigns/SpeedLimit");
    if (sign == "Roadsigns/TurnOnlyLanes") return some("Roadsigns/TurnLeftOnly") || some("Roadsigns/TurnRightOnly");
    // A face may also stand on a prop of its rule, such as a barricade, by its own name.
    return faces.contains(sign) || TownFaces().contains(sign) ||
           FindObject(sign.substr(std::string_view("Roadsigns/").size()));
}

/// A level's card in the grid and its loading screen show the signs of the rules of its route as the route's own
/// posts show them.
TEST_F(LevelScenesTest, EveryLevelCardShowsASignOfItsRouteAsItsPostsDo) {
    RegisterLevelScenes();
    assets::Register<LevelIntroData>(LevelIntroData::ResourcePath, MakeLevelIntroData);
    for (Roadsigns sign : EnumValues<Roadsigns>()) {
        assets::Register<RoadSignData>(RoadSignData::PathOf(sign), [sign] {
            return RoadSignData{sign, RoadSignData::PathOf(sign)};
        });
    }
    // The pictures of road signs on the level's loading screen: the lesson's sign, or the tiles of the route's signs.
    const auto loadingScreenSigns = [](const LevelChapter& chapter, int number) {
        using namespace VNLGameConstants;
        curMode = chapter.mode;
        levelNo = LevelDataManager::LevelName(chapter.mode, number);
        thisLevelNoForLoadingText = number;
        LevelDataManager::chapterData = assets::Load<ChapterData>(chapter.dataAsset);
        LoadScene(BuildLoadingScreen, "Loading");
        RunFrames(1);
        std::vector<std::string> pictures;
        const LoadingTips* tips = FindComponent<LoadingTips>();
        if (!tips) return pictures;
        if (tips->scolvarLoadingScreenGO->IsActive()) pictures.push_back(tips->scolvarSignImage->sprite);
        for (const roadsignForIntro* tile : FindComponents<roadsignForIntro>())
            pictures.push_back(tile->roadsignImage->sprite);
        return pictures;
    };
    int checked = 0, loadingChecked = 0;
    for (const LevelChapter& chapter : kLevelChapters) {
        for (int number = 1; number <= std::ssize(chapter.Records()); ++number) {
            const std::string card = LevelCardFace(chapter.dataAsset, number).sign;
            const std::vector<std::string> loading = loadingScreenSigns(chapter, number);
            EXPECT_FALSE(loading.empty()) << chapter.file << " level " << number << " has no sign while it loads";
            const level_scene::Plan plan = level_scene::PlanOf(chapter, number);
            // The pictures that stand for a rule of the route that puts up posts of its own. The others are taught
            // by the town's signs, or show what a lesson practises.
            const auto standsForPosts = [&](const std::string& sign) {
                return std::ranges::any_of(plan.course.rules.features, [&](const auto& placed) {
                    const CourseFeature& feature = *placed.feature;
                    return feature.build &&
                           (sign == RoadSignData::PathOf(feature.sign) || sign == "Roadsigns/" + feature.Face());
                });
            };
            const bool cardShown = standsForPosts(card);
            std::vector<std::string> loadingShown;
            std::ranges::copy_if(loading, std::back_inserter(loadingShown), standsForPosts);
            if (!cardShown && loadingShown.empty()) continue;
            LoadScene([&](Object& root) { level_scene::Build(root, plan); });
            // The route's posts go up once the town is there to stand them in.
            scenes::Load("roadsigns", scenes::Mode::Additive);
            RunFrames(2);
            std::set<std::string> faces;
            for (const SignPost* post : FindComponents<SignPost>()) {
                for (const std::string& face : post->faces) faces.insert("Roadsigns/" + face);
            }
            const std::string where = std::string(chapter.file) + " level " + std::to_string(number);
            if (cardShown) {
                EXPECT_TRUE(ShowsFace(faces, card))
                    << where << "'s card shows " << card << "; its posts show " << testing::PrintToString(faces);
                ++checked;
            }
            for (const std::string& sign : loadingShown) {
                EXPECT_TRUE(ShowsFace(faces, sign)) << where << "'s loading screen shows " << sign
                                                    << "; its posts show " << testing::PrintToString(faces);
                ++loadingChecked;
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(loadingChecked, 200);
}

// Every bay of a lesson is painted twice, for a car and for a bus, and shows the paint of the car being driven; its
// waiting point is a trigger only where the instructor waits to get in, and stands where they wait.
TEST_F(LevelScenesTest, BaysShowTheCarOrBusPaintAndTheWaitingPointOnlyWhereTheInstructorGetsIn) {
    const std::vector<LevelRecord>& records = Lessons().Records();
    struct Case {
        bool (*picks)(const LevelRecord&);
        ParkingType first;
    };
    for (const Case& lesson : {Case{[](const LevelRecord& r) { return r.pickUp; }, ParkingType::ENTER},
                               Case{[](const LevelRecord& r) { return r.letOut; }, ParkingType::EXIT}}) {
        const auto found = std::ranges::find_if(records, lesson.picks);
        ASSERT_NE(found, records.end());
        const level_scene::Plan plan = level_scene::PlanOf(Lessons(), static_cast<int>(found - records.begin()) + 1);
        for (const char* category : {"POPULAR", "BUS"}) {
            SCOPED_TRACE(category);
            VNLGameConstants::CurrentCarCategory = category;
            LoadScene([&](Object& root) { level_scene::Build(root, plan); });
            RunFrames(2);
            const GameManager& level = FindObject(GameManager::kObjectName)->Require<GameManager>();
            auto& first = level.allParkings.front()->Self().Require<PSCharacterAnimationSettings>();
            EXPECT_EQ(first.parkType, lesson.first);
            const bool bus = std::string_view(category) == "BUS";
            for (const Ref<MainParker>& target : level.allParkings) {
                // A target that is not yet the next one takes its part when the level moves on to it.
                target->Self().SetActive(true);
                RunFrames();
                auto* bay = target->Self().Get<PSCharacterAnimationSettings>();
                if (!bay) continue;
                ASSERT_TRUE(bay->CarParking && bay->BusParking);
                EXPECT_EQ(bay->CarParking->IsActive(), !bus);
                EXPECT_EQ(bay->BusParking->IsActive(), bus);
                ASSERT_TRUE(bay->CharCollider);
                EXPECT_EQ(bay->CharCollider->IsEnabled(), bay->parkType == ParkingType::ENTER);
            }
            if (lesson.first == ParkingType::ENTER) {
                const Vec3 waiting = first.EntryExitPos();
                EXPECT_LT(glm::distance(first.CharCollider->Self().Position(), waiting), 1e-3f);
            }
        }
    }
    VNLGameConstants::CurrentCarCategory = "POPULAR";
}

}  // namespace
