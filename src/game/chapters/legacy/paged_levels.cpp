/*
 * Runs a paged level screen: one component slides between pages of buttons, the other dresses each
 * button from its saved progress. The arrows and the enable step go through OpenPanel, which
 * checks the request, lets SlideTo play the clips and then brings panelNum and the arrows back in
 * line with currentPanel. SlideTo holds canSwitch false until its timer hides the page that left,
 * so one slide ends before the next begins.
 */
#include "game/chapters/legacy/paged_levels.h"

#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "game/loading/loading_multiple_scenes.h"

namespace {

constexpr float kSlideTime = 0.3f;  ///< Seconds.

void Play(Object& object, std::string_view clip) {
    if (auto* animator = object.Get<Animator>()) animator->Play(clip);
}

}  // namespace

void LevelSelectionAnim::OnEnable() {
    clocks::SetTimeScale(1);
    panelNum = prefs::GetInt(PreferenceKey());
    OpenPanel(panelNum);
}

std::string LevelSelectionAnim::PreferenceKey() const {
    const std::pair<bool, const char*> keys[] = {
        {isBasement, "status2"}, {isCartest, "status3"},  {isCity, "status4"},
        {isSnow, "status5"},     {isRain, "status6"},     {isRoadSigns, "status7"},
        {isNewCity1, "status8"}, {isNewCity2, "status9"}, {isNewCity3, "status10"}};
    // The order of the table decides when several flags are set: isBasement with isCity gives
    // "status2".
    for (const auto& [isSet, key] : keys) {
        if (isSet) return key;
    }
    return "status";
}

void LevelSelectionAnim::Leftbutton() {
    if (panelNum > 0) OpenPanel(panelNum - 1);
}

void LevelSelectionAnim::RightBtn() {
    if (panelNum >= std::ssize(panels) - 1) return;
    LogInfo("next panel");
    OpenPanel(panelNum + 1);
}

void LevelSelectionAnim::OpenPanel(int panel) {
    const int last = static_cast<int>(panels.size()) - 1;
    if (canSwitch && panel != currentPanel && panel >= 0 && panel <= last) SlideTo(panel);
    // The arrows move on from the page that shows, so a tap refused mid-slide loses nothing.
    panelNum = currentPanel;
    left->interactable = currentPanel != 0;
    right->interactable = currentPanel != last || currentPanel == 0;
}

void LevelSelectionAnim::SlideTo(int panel) {
    const bool isOnward = panel > currentPanel;
    // From page 1 to 2, currentPanel becomes 2 at once while leaving keeps hold of page 1, so the
    // timer hides the right page.
    const Ref<Object> leaving = panels.at(std::exchange(currentPanel, panel));
    Play(*leaving, isOnward ? "slideOutLeft" : "SlideOutRight");
    Play(panels.at(panel)->SetActive(true), isOnward ? "slideInRight" : "slideInLeft");
    canSwitch = false;
    After(kSlideTime, [this, leaving] {
        leaving->SetActive(false);
        canSwitch = true;
    });
}

void SelectLevelButtons::OnEnable() {
    if (Status() == 1) Play(Self(), "pingpong");
}

void SelectLevelButtons::OnStart() {
    const int status = Status();
    // Level "1" stays open at status 0, so that there is a level to begin with.
    const bool isLocked = status == 0 && Self().name != "1";
    ui::Button& button = Self().Require<ui::Button>();
    button.interactable = !isLocked;
    button.clicked.Add(*this, [] { scenes::Load(LoadingMultipleScenes::SceneLoaderName, scenes::Mode::Additive); });
    text->SetActive(!isLocked);
    lock->SetActive(isLocked);
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->Self().SetActive(!isLocked);
        // A status of 3 fills two stars, i = 0 and 1; at 0 or 1 none is filled.
        if (i < status - 1) stars[i]->sprite = star;
    }
}

int SelectLevelButtons::Status() const {
    return prefs::GetInt("Level" + Self().name);
}
