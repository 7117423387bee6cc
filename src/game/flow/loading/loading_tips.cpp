/*
 * Fills the loading screen: LoadingTips picks an intro panel by `curMode`, while LoadingSlideShow
 * runs the city's pictures. A lesson takes its picture from LevelIntroData; a route deals out sign
 * tiles from its chapter entry. Both components work through references that BuildLoadingScreen
 * sets, so these must be in place before OnCreate and OnStart run. Separately, LoadingAnimStep
 * fills a bar of its own and then starts the level or prepares free drive.
 */
#include "game/flow/loading/loading_tips.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/content/maps/map_loading_panel.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/ui/image_crossfade.h"
#include "game/openworld/free_drive_state.h"

using namespace VNLGameConstants;

namespace {

constexpr size_t kMostSignsInLine = 4;
constexpr float kRowShift = 28;  ///< Makes two rows of equal length interlock.

// The panel's own bar eases to 0.8 and hands over past 0.7; then it gains up to a fifth every 0.6 seconds.
constexpr float kOwnBarEase = 0.0006f, kOwnBarEnd = 0.8f, kOwnBarHandOver = 0.7f;
constexpr float kTopUpEvery = 0.6f, kLargestTopUp = 0.2f, kTopUpFull = 0.9f;

/// Free drive's time of day by the last free-drive level played, and the entry of its chapter that goes with it.
struct FreeDriveTime {
    std::string_view lastPlayed;
    FreeDriveMode mode;
    int level;
};
constexpr FreeDriveTime kFreeDriveTimes[] = {
    {"1", FreeDriveMode::DAY, 1}, {"2", FreeDriveMode::NIGHT, 2}, {"3", FreeDriveMode::DUSK, 3}};

constexpr char kWashingtonFreeDriveLevel[] = "Level_Free_W";

void SetHeight(Object& object, float y) {
    object.SetLocalPosition({object.LocalPosition().x, y, 0});
}

void Shift(Object& object, float x) {
    object.SetLocalPosition(object.LocalPosition() + kRight * x);
}

// Level numbers count from 1, so level 3 is `data[2]`. Zero, a negative number, one past the end
// or a missing chapter gives null. The result points into the chapter's data and is not a copy.
const LevelData::LevelDataStoreHelperClass* EntryOfLevel(int level) {
    // Has to come before the read of `chapterData` below, so that the entry is taken from the
    // chapter as set by this call.
    if (LevelDataManager::instance) LevelDataManager::instance->SetChapterData();
    const auto& chapter = LevelDataManager::chapterData;
    if (!chapter || level < 1 || level > std::ssize(chapter->data)) return nullptr;
    return &chapter->data[level - 1];
}

}  // namespace

void roadsignForIntro::Init(const RoadSignData& roadsignImageData) {
    roadsignImage->sprite = roadsignImageData.image;
    // The tile uses a quarter of the sign's offset: 40 becomes 10.
    SetHeight(roadsignImage->Self(), roadsignImageData.YOffset * 0.25f);
}

// Seasons share the lesson's path, and night levels that of the challenges. In a mode not named
// here the panels stay as they were built.
void LoadingTips::OnCreate() {
    switch (curMode) {
        case ChapterMode::SCOLVAR:
        case ChapterMode::SEASONS: return IntroduceLesson();
        case ChapterMode::CHALLENGES:
        case ChapterMode::NIGHT: return IntroduceRoute();
        case ChapterMode::FREE: return IntroduceFreeDrive();
        default: return;
    }
}

void LoadingTips::OnDestroy() {
    using MapExtension::UI::MapLoadingPanel;
    if (MapLoadingPanel::instance) MapLoadingPanel::instance->Dispose();
}

// All three panels must be set, as each is switched on or off without a null check.
void LoadingTips::ShowOnly(const Ref<Object>& panel) {
    for (const Ref<Object>& one : {normalLoadingScreenGO, scolvarLoadingScreenGO, freeDriveLoadingScreenGO})
        one->SetActive(one == panel);
}

void LoadingTips::IntroduceFreeDrive() {
    ShowOnly(freeDriveLoadingScreenGO);
    // These two images are optional; BuildLoadingScreen does not set them.
    for (const Ref<Object>& image : {carImage, signImage}) {
        if (image) image->SetActive(false);
    }
}

void LoadingTips::IntroduceLesson() {
    const int lesson = thisLevelNoForLoadingText;
    // The normal panel stands in for a lesson without its picture, so it gets the number too.
    // A season's level has no lesson number of its own: it names none rather than "Level 0".
    levelNumberTextForNormal->text = levelNumberTextForChapters->text =
        lesson > 0 ? Tr("Loading.LevelNumber.Text", lesson) : std::string();
    // The header belongs to the sign tiles, which a lesson never gets. Hiding it keeps the normal
    // panel down to the number when it stands in.
    header->SetActive(false);

    const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    const LevelIntroData::LevelIntroDataClass* intro = intros ? intros->Find(lesson) : nullptr;
    // Decided before the error return, so a lesson without an entry still shows a panel with its
    // number.
    ShowOnly(intro ? scolvarLoadingScreenGO : normalLoadingScreenGO);
    if (!intro)
        return LogError(
            Format("Error, Hey Programmer  Scolvar level : {0} don't have proper intro roadsign image", lesson));
    scolvarSignImage->sprite = intro->image;
    SetHeight(scolvarSignImage->Self(), intro->yDiff);
}

void LoadingTips::IntroduceRoute() {
    ShowOnly(normalLoadingScreenGO);
    const int level = LevelDataManager::LevelNumberOf(levelNo);
    levelNumberTextForChapters->text = Tr("Loading.LevelNumber.Text", level);

    // An empty entry stands in for a missing one: the code below then sees no signs, hides the
    // header and all rows, and adds no tiles.
    static const LevelData::LevelDataStoreHelperClass kNoEntry;
    const LevelData::LevelDataStoreHelperClass* entry = EntryOfLevel(level);
    if (!entry) entry = &kNoEntry;
    const std::vector<Roadsigns>& signs = entry->roadSignsToDisplay;
    // Four signs stay in one line; a fifth switches to two rows.
    const bool inTwoRows = signs.size() > kMostSignsInLine;
    header->SetActive(!signs.empty());
    LinearArrangementTransform->SetActive(!inTwoRows && !signs.empty());
    DiamondArrangement1Transform->SetActive(inTwoRows);
    DiamondArrangement2Transform->SetActive(inTwoRows);
    for (size_t i = 0; i < signs.size(); ++i) {
        const auto data = assets::Load<RoadSignData>(RoadSignData::PathOf(signs[i]));
        // A sign whose data does not load is skipped. `i` still counts it, so FaceOf keeps
        // matching the later signs.
        if (!data) continue;
        // The tile shows the sign as the route's posts do.
        RoadSignData sign = *data;
        sign.image = entry->FaceOf(i);
        // Signs alternate between the rows: of five, numbers 0, 2 and 4 go up, 1 and 3 go down.
        const Ref<Object>& diamondRow = i % 2 == 0 ? DiamondArrangement1Transform : DiamondArrangement2Transform;
        Object* row = (inTwoRows ? diamondRow : LinearArrangementTransform).Get();
        Instantiate(levelIntroDataRoadsignPrefab, "sign", row).Require<roadsignForIntro>().Init(sign);
    }
    // An even count gives rows of equal length, six signs making three and three. Moving them 28
    // apart each way sets them off by 56. With an odd count the rows differ by one tile already,
    // so nothing is moved.
    if (inTwoRows && signs.size() % 2 == 0) {
        Shift(*DiamondArrangement1Transform, -kRowShift);
        Shift(*DiamondArrangement2Transform, kRowShift);
    }
}

void LoadingTips::LoadingAnimStep() {
    if (!startLoadingAnim || !loadingSlider) return;
    loadingfloat += kOwnBarEase;
    // The bar moves by 0.8 × 0.0006 a step, so it passes 0.7 once `loadingfloat` exceeds 0.875,
    // after about 1459 steps.
    loadingSlider->SetValue(Lerp(0, kOwnBarEnd, loadingfloat));
    if (loadingSlider->Value() <= kOwnBarHandOver) return;
    // Clearing the flag makes later steps return at once, so the level is started a single time.
    startLoadingAnim = false;
    Start(TopUpBar());
    if (levelNo == LevelDataManager::kFreeDrive) return PrepareFreeDrive();
    Start(StartLevel());
}

// From 0.70, a draw of 0.15 gives 0.85; a next draw of 0.06 gives 0.91, which is past 0.9, so the
// bar jumps to 1 and the routine ends.
Routine LoadingTips::TopUpBar() {
    for (;;) {
        co_await Seconds(kTopUpEvery);
        const float value = loadingSlider->Value() + Rng().Range(0.f, kLargestTopUp);
        loadingSlider->SetValue(value >= kTopUpFull ? 1 : value);
        if (value >= kTopUpFull) co_return;
    }
}

Routine LoadingTips::StartLevel() {
    co_await Seconds(0.01f);
    // Night and challenge levels read their own chapter's data; any other mode that gets here,
    // seasons included, reads SCOLVAR's.
    const bool ownChapter = curMode == ChapterMode::NIGHT || curMode == ChapterMode::CHALLENGES;
    const ChapterMode chapter = ownChapter ? curMode : ChapterMode::SCOLVAR;
    if (LevelDataManager::instance)
        LevelDataManager::instance->LoadChapterLevelData(chapter, LevelDataManager::LevelNumberOf(levelNo));
    // The level is laid over the road-sign scene, so that one has to be loaded first.
    scenes::Load(sceneNameRoadsigns);
    scenes::Load(levelNo, scenes::Mode::Additive);
}

void LoadingTips::PrepareFreeDrive() {
    const std::string last = lastPlayedLevel;
    const auto* time = std::ranges::find(kFreeDriveTimes, last, &FreeDriveTime::lastPlayed);
    // A last level that is not in the table, such as an empty one, falls back to the first entry:
    // day, level 1.
    if (time == std::end(kFreeDriveTimes)) time = std::begin(kFreeDriveTimes);
    CurFreeDriveMode = time->mode;
    if (LevelDataManager::instance) LevelDataManager::instance->LoadChapterLevelData(ChapterMode::FREE, time->level);
}

void LoadingSlideShow::OnStart() {
    set = static_cast<int>(LevelDataManager::lastPlayedMap);
    // Must keep the same order as the sets in `loadingPics`, since `set` indexes both.
    constexpr const char* kMapNames[] = {"NONE", "LA", "WASHINGTON"};
    LogError(Format("lastPlayedMap:{0}, set: {1}", kMapNames[set], set));
    pic->Self().SetActive(true);
    Start(Play(loadingPics.at(static_cast<size_t>(set)).pics));
    loadingBar->SetActive(curMode != ChapterMode::FREE);
    OW_loadingBar->SetActive(curMode == ChapterMode::FREE);
}

// Takes the list by value, so the routine owns its pictures across the waits. The list must not be
// empty, or `at` throws.
Routine LoadingSlideShow::Play(std::vector<std::string> pictures) {
    const int count = static_cast<int>(pictures.size());
    index = Rng().Range(0, count);
    pic->sprite = pictures.at(index);
    co_await Seconds(1);
    // There are as many steps as pictures, so the show ends on the one it began with: of three,
    // starting at 2, it goes 2, 0, 1, 2 and stops there.
    for (int step = 1; step <= count; ++step) {
        index = (index + 1) % count;
        ImageCrossfade::StartCrossfade(*pic, pictures[index], 0.4f);
        co_await Seconds(3);
    }
}
