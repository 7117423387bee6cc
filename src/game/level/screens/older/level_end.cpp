/*
 * Shows the win or lose side of the panel from GameData::levelWon and then leads back to the first
 * scene and the garage. OnStart uses the flag up, so the side must be chosen before the flag is
 * cleared. The back key and Home both end in GotoChapterSelect, which leaves the place played in
 * GameConstants::fromScreen before it loads scenes.
 */
#include "game/level/screens/older/level_end.h"

#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/node.h"
#include "game/cars/legacy/new_car_unlocked.h"
#include "game/core/constants/scene_names.h"
#include "game/core/game_constants.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/older/level_flags.h"
#include "game/level/session/game_manager.h"

using enum GameConstants::Modes;

namespace {

constexpr int kFirstCityScene = 41, kLastCitySceneWithoutGarage = 60;
constexpr Vec2 kRateUsPosition{-330, 143.3f}, kRateUsSize{278.41f, 110};
constexpr Stored<int> DirectToChapter{"DirectToChapter"};
constexpr int kNoChapter = 100;

int BuildIndex() {
    const std::vector<std::string> build = scenes::BuildList();
    // A scene that is not in the list gives the list's length, not -1.
    return static_cast<int>(std::ranges::find(build, scenes::Active()) - build.begin());
}

// The place in the build wins over the mode: index 45 gives "city" even in Parking_garage. Below
// 41 the two named modes have a word and the rest get an empty one.
const char* PlaceOfLevel(GameConstants::Modes mode) {
    if (BuildIndex() >= kFirstCityScene) return "city";
    if (mode == Parking_garage) return "basement";
    return mode == Licence_test ? "parking" : "";
}

}  // namespace

void LevelEnd::OnEnable() {
    UIManager::IsEscapePause = true;
}

void LevelEnd::OnStart() {
    (GameData::levelWon ? winScreen : loseScreen)->SetActive(true);
    rateus->SetActive(GameData::levelWon);
    GameData::ClearLevelData();

    // Scenes 41 to 60, both included, lose the garage button; 61 and up keep it.
    if (BuildIndex() >= kFirstCityScene && BuildIndex() <= kLastCitySceneWithoutGarage) garage->SetActive(false);
    const GameConstants::Modes mode = GameConstants::constants->currentMode;
    if (mode == City_test || mode == Snow || mode == Rain) {
        for (const Ref<Object>& text : hideText) text->SetActive(false);
    }
    share->SetActive(false);
    ui::Node(*rateus).At(ui::kCentre, kRateUsPosition).Size(kRateUsSize.x, kRateUsSize.y);
}

void LevelEnd::Update() {
    // Repeated each frame, so the button stays hidden even if something turns it on after OnStart.
    share->SetActive(false);
    if (input::KeyDown(Key::Escape)) GotoChapterSelect();
}

void LevelEnd::GotoChapterSelect() {
    // Worked out from the mode that was played, before free mode overwrites both the word and
    // currentMode.
    GameConstants::fromScreen = PlaceOfLevel(GameConstants::constants->currentMode);
    if (GameManager::gameManager && GameManager::gameManager->isFreeMode) {
        GameConstants::fromScreen = "free";
        GameConstants::constants->currentMode = Free;
    }
    scenes::Load(scenes::BuildList().at(0));
    scenes::Load(VNLGameConstants::sceneNameGarage, scenes::Mode::Additive);
}

void LevelEnd::Home() {
    GameConstants::ShowNewChapterBlip = false;
    // While a NewCarUnlocked instance exists, the stored chapter is left as it was.
    if (!NewCarUnlocked::instance) DirectToChapter = kNoChapter;
    GameConstants::homeFromLevelEnd = true;
    GotoChapterSelect();
}
