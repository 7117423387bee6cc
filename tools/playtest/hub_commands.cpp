#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/level/session/game_manager.h"
#include "game/store/offers/special_offer_manager.h"
#include "playtest.h"

namespace playtest {
namespace {

constexpr float kPatience = 60;  ///< Seconds.
constexpr float kGlance = 0.2f;  ///< Seconds between looks at the screen.

}  // namespace

void TapThrough(const Words& controls, const std::function<bool()>& arrived, const std::string& goal) {
    const double deadline = clocks::UnscaledTime() + kPatience;
    while (!arrived()) {
        if (clocks::UnscaledTime() > deadline)
            Fail(Format("{0} was not reached; the scenes are {1}", goal, Join(scenes::Loaded(), ", ")));
        for (const std::string& control : controls) {
            if (Holds({"control", control})) Run({"tap", control});
        }
        Wait(kGlance);
    }
}

namespace {

/// Whether the special offers have loaded as far as they will, so that their popup has come if it is coming.
bool OffersSettled() {
    const SpecialOfferManager* offers = SpecialOfferManager::Instance.Get();
    return !offers || !offers->IsLoading();
}

/// "hub offer" stops at the special offers' popup, if one opens; plain "hub" closes it as a player would.
Json Hub(const Words& words) {
    TapThrough(
        {"accept", "tap_to_continue", "new_game"}, [] { return ChapterSelect::_inst && !scenes::IsLoading(); },
        "the hub");
    Wait(0.5f);
    const double deadline = clocks::UnscaledTime() + kPatience;
    while (!OffersSettled() && clocks::UnscaledTime() < deadline) Wait(kGlance);
    Wait(kGlance);
    const bool keepsOffer = std::ranges::find(words, "offer") != words.end();
    if (!keepsOffer && Holds({"control", "buy_offer"})) {
        Run({"tap", "close"});
        Wait(0.5f);
    }
    return {};
}

/// A season's level goes by the name of its progress, such as "Snow_1_7".
void ChooseChapterOf(const std::string& level) {
    using VNLGameConstants::curMode;
    curMode = level.starts_with("Mission_") ? ChapterMode::CHALLENGES
              : level.starts_with("Night_") ? ChapterMode::NIGHT
                                            : ChapterMode::SCOLVAR;
    VNLGameConstants::isMissionMode = curMode == ChapterMode::CHALLENGES;
    // As the chapter's button and then its grid note it.
    VNLGameConstants::LastPlayedChapter = curMode;
    if (!level.starts_with("Fog_") && !level.starts_with("Snow_")) return;
    curMode = ChapterMode::SEASONS;
    VNLGameConstants::LastPlayedChapter = curMode;
    LevelDataManager::chosenSeason = level.starts_with("Fog_") ? SeasonsMode::FOG : SeasonsMode::SNOW;
}

/// Whether a level has ended or is being played, so that a script can go on to another one.
bool InALevel() {
    return GameManager::gameManager.IsReadable() || scenes::IsLoaded(VNLGameConstants::sceneNameInterimScreen) ||
           scenes::IsLoaded(VNLGameConstants::sceneNameGameOver);
}

Json Level(const Words& words) {
    // From the hub, a level or its end screens the next one starts the way the grid's buttons start it. A screen
    // that is still on its way gets the time to arrive.
    const auto canStart = [] {
        const std::vector<std::string> loaded = scenes::Loaded();
        const bool atAGrid =
            std::ranges::any_of(loaded, [](const std::string& scene) { return scene.starts_with("LevelSelect"); });
        return !scenes::IsLoading() && (ChapterSelect::_inst || atAGrid || InALevel());
    };
    if (!WaitUntil(canStart, kPatience)) Fail("a level is started from the hub");
    ChooseChapterOf(words[0]);
    const std::string scene =
        LevelDataManager::LevelName(VNLGameConstants::curMode, LevelDataManager::LevelNumberOf(words[0]));
    const bool isRightName = scene == words[0] || VNLGameConstants::curMode == ChapterMode::SEASONS;
    if (!isRightName || !scenes::CanLoad(scene)) Fail(Format("there is no level \"{0}\"", words[0]));

    ChapterSelect::StartLevel(scene);
    if (!scenes::IsLoading()) Fail("the game refused to start the level");
    if (!WaitUntil([&] { return scenes::IsLoaded(scene) && !scenes::IsLoaded("Loading"); }, kPatience))
        Fail("the level did not load");
    TapThrough(
        {"start", "tutorial_ok"},
        [] {
            return Holds({"driving"}) && !Holds({"control", "tutorial_ok"});
        },
        "the HUD");
    return {};
}

std::string NotDriving(const Words&) {
    if (InstructorHasTheControls()) return "the instructor has the controls";
    return Complaint({"control", "gas"});
}

const Command kHub{"hub [offer]", Hub};
/// `driving`: the player has the controls: the gas pedal can be tapped, and no instructor is about to take it.
const Condition kDriving{"driving", NotDriving};
const Command kLevel{"level NAME", Level};

}  // namespace
}  // namespace playtest
