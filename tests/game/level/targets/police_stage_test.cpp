/*
 * Checks the police stop beside a small level built by hand: the staged copy of the player's car,
 * the stage's camera, the sirens and the lights at night. SetUp lets the controller load the stop,
 * then hands the controller its car. A new stage stands active for about three seconds while it
 * settles and is then put away; showing brings it back, and hiding replaces it with a fresh one
 * that settles in its turn. Tests that need it put away therefore run 3.1 seconds first.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/device/audio_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "support/services_test.h"

namespace {

/// A lot with a level controller, its car and camera, and the police stop that the controller loads beside it.
class PoliceStageTest : public ServicesTest {
protected:
    void SetUp() override {
        LaunchToEmptyScene();
        LoadScene([this](Object& root) {
            // The box is 2 high and centred 1 below its object, so the ground's top is at height
            // 0; the car is set down 0.55 above it.
            root.AddChild("slab").Add<BoxCollider>(Vec3(200, 2, 200), Vec3(0, -1, 0));
            level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level->multiParkingLevel = true;  // It takes the car below rather than spawning one.
            Object& view = root.AddChild("Main Camera", {0, 3, -8});
            view.tag = "MainCamera";
            levelCamera = view.Add<Camera>();
        });
        const auto lift = [](Object& car) { car.SetPosition({0, 0.55f, 0}); };
        car = Instantiate(CarTemplatePath(VNLGameConstants::CurrentCar.Get()), nullptr, lift)->Get<MyCarControl>();
        // The stop comes in a scene of its own, so its instance exists only some frames after the
        // controller does.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(CopBustingScript::Instance()); }, 10));
        police = CopBustingScript::Instance();
        // The car and its body are handed over together, since the controller spawns no car here
        // that it could take them from.
        level->myCar = car;
        level->myCarRigidbody = car->MyRigidbody();
        RunFrames(2);
    }

    // Looked up afresh on each call, because hiding the stop replaces the stage and a stored
    // pointer would go stale. Null when there is no stage.
    static CopBustingPrefabData* Stage() { return FindComponent<CopBustingPrefabData>(); }

    Ref<GameManager> level;
    Ref<Camera> levelCamera;
    Ref<MyCarControl> car;
    Ref<CopBustingScript> police;
};

// Looks at the object itself and then down through all its descendants, stopping at the first
// match.
bool AnyTagged(const Object& object, std::string_view tag) {
    if (object.HasTag(tag)) return true;
    return std::ranges::any_of(object.Children(), [&](const Object* child) { return AnyTagged(*child, tag); });
}

TEST_F(PoliceStageTest, StagesAnInertCopyOfThePlayersCarAmongPoliceCarsFarFromTheTown) {
    ASSERT_TRUE(police->carGORef);
    Object& copy = *police->carGORef;
    EXPECT_NE(copy.Get<MyCarControl>(), car.Get());
    EXPECT_FALSE(AnyTagged(copy, "Car")) << "a trigger would take it for the player's car";
    EXPECT_EQ(copy.Layer(), LayerNamed(VNLGameConstants::LAYERNAME_CopBusting));
    // The level's slab reaches 100 from the origin each way, so the stage is far out of its sight
    // and its triggers.
    EXPECT_GT(glm::length(copy.Position()), 4000);
    ASSERT_NE(Stage(), nullptr);
    // One set of lights for each place where the stage wants a police car.
    EXPECT_EQ(FindComponents<CopBustingCopCarLightTurnOnOffManager>().size(), Stage()->policeCarTransforms.size());
    EXPECT_FALSE(Stage()->cameraGO->IsActiveSelf());

    RunFor(3.1f);
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_FALSE(Stage()->parentGO->IsActiveSelf());
    // Only the copy's control is switched off; the player's car and the level's camera go on
    // working while the stage waits.
    EXPECT_FALSE(copy.Get<MyCarControl>()->IsEnabled());
    EXPECT_TRUE(car->IsEnabled());
    EXPECT_TRUE(levelCamera->IsEnabled());
}

TEST_F(PoliceStageTest, ShowsTheStageThroughItsOwnCameraAndRebuildsItWhenHidden) {
    // Lets the new stage be put away first, so that showing it has something to bring back.
    RunFor(3.1f);
    police->ShowCopBustingScene();
    RunFor(1.5f);
    // Kept to tell the old stage from the new one. After the hide it is only compared, never
    // followed.
    const CopBustingPrefabData* shown = Stage();
    EXPECT_FALSE(levelCamera->IsEnabled());
    EXPECT_TRUE(shown->cameraGO->IsActive());
    EXPECT_TRUE(police->carGORef->IsActive());
    EXPECT_EQ(Camera::Main(), shown->cameraGO->Get<Camera>());
    // The splash would cover the screenshot if it were still up.
    if (Object* splash = FindObject("Splash")) splash->SetActive(false);
    Screenshot("police_stop.png");

    police->HideCopBustingScene();
    RunFrames(2);
    EXPECT_TRUE(levelCamera->IsEnabled());
    ASSERT_NE(Stage(), nullptr);
    EXPECT_NE(Stage(), shown);
    EXPECT_TRUE(police->carGORef->IsActive()) << "the copy settles on the new stage";
    // The rebuilt stage goes through the same three seconds of settling before its copy is put
    // away.
    RunFor(3.1f);
    EXPECT_FALSE(police->carGORef->IsActiveSelf());
}

TEST_F(PoliceStageTest, TheSirenRisesThenLoopsUntilStopped) {
    AudioSource& rising = *police->policeSirenLowToHighAudioSource;
    AudioSource& siren = *police->policeSirenAudioSource;
    police->PlayPoliceSirenFromLowToHigh();
    RunFrames();
    EXPECT_TRUE(rising.IsPlaying());
    EXPECT_EQ(rising.clip, AudioManager::aud->policeLowToHighSirenAudio);
    police->PlayPoliceRadio();
    RunFrames();
    EXPECT_TRUE(police->policeRadioAudioSource->IsPlaying());

    police->PlayPoliceSiren();
    // By now the rising siren must have fallen silent, and only the looping one may still sound.
    RunFor(8);
    EXPECT_FALSE(rising.IsPlaying());
    EXPECT_TRUE(siren.IsPlaying()) << "it loops";
    EXPECT_EQ(siren.clip, AudioManager::aud->policeSirenAudio);
    police->StopCopBustingPoliceSiren();
    RunFrames();
    EXPECT_FALSE(siren.IsPlaying());
}

TEST_F(PoliceStageTest, ACarMissingFromTheCatalogueGetsNoCopyAndAnUndownloadedOneTheDefault) {
    struct Case {
        const char* current;
        const char* copy;  ///< None for no copy.
        const char* currentAfter;
    };
    // An unknown car gives no copy and leaves the current car alone, while the second case puts
    // the default car in place of the current one and copies that.
    const Case cases[] = {{"no_such_car", nullptr, "no_such_car"},
                          {"ua_mus_001", VNLGameConstants::DefaultCar, VNLGameConstants::DefaultCar}};
    for (const Case& c : cases) {
        // A fresh police stop builds its own copy from the current car.
        VNLGameConstants::CurrentCar = std::string(c.current);
        // The frames after the unload let the old stop go, so that the instance found later
        // belongs to the new scene.
        scenes::Unload(CopBustingScript::kScene);
        RunFrames(2);
        scenes::Load(CopBustingScript::kScene, scenes::Mode::Additive);
        RunFrames(4);
        ASSERT_TRUE(CopBustingScript::Instance());
        const Ref<Object>& copy = CopBustingScript::Instance()->carGORef;
        EXPECT_EQ(static_cast<bool>(copy), c.copy != nullptr) << c.current;
        // The expectation before this does not end the test, so both sides are checked again
        // before the copy is followed.
        if (copy && c.copy) {
            EXPECT_EQ(copy->Require<Cars>().carName, c.copy);
        }
        EXPECT_EQ(VNLGameConstants::CurrentCar.Get(), c.currentAfter);
        EXPECT_NE(Stage(), nullptr) << "the stage stands with or without a car";
    }
}

TEST_F(PoliceStageTest, PoliceCarsLightUpAtNightOnly) {
    const auto lit = [] {
        const auto cars = FindComponents<CopBustingCopCarLightTurnOnOffManager>();
        // The check for an empty list matters: all_of is true of no cars at all, and a stage
        // without police cars would count as lit.
        return !cars.empty() && std::ranges::all_of(cars, [](const CopBustingCopCarLightTurnOnOffManager* car) {
            return car->lightGO->IsActiveSelf() && car->sirenGO.at(0)->IsActiveSelf();
        });
    };
    EXPECT_FALSE(lit()) << "a lesson by day";
    VNLGameConstants::curMode = ChapterMode::NIGHT;
    // Hiding builds a new stage, and that one is lit for the mode just set; the stage already
    // standing was built by day.
    police->HideCopBustingScene();
    RunFrames(2);
    EXPECT_TRUE(lit());
}

}  // namespace
