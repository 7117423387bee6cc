/*
 * Supplies the settings screen with the help and the instructor choice, and the loading texts with
 * a check of the last city. It also calls back into the hub when the settings close or the
 * language changes.
 */
#include "game/chapters/links/device_link.h"

#include "engine/base/ref.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/level_select/select_instructor.h"
#include "game/chapters/tutorials/advice_layout.h"
#include "game/device/chapters_link.h"
#include "game/device/languages/language_selection.h"
#include "game/theme/palette.h"

namespace {

/// The help's pages one above the other, each a row of cards that shares the height.
void AddHelp(ui::Node panel, float height) {
    // Nine lines of advice at three to a page make 3 rows. The rows share the height left after
    // the 2 gaps between them.
    constexpr int kRows = std::size(kHelpAdvice) / kHelpAdvicePerPage;
    AddAdvice(panel, kHelpAdvice, kHelpAdvicePerPage, (height - (kRows - 1) * theme::kTight) / kRows);
}

}  // namespace

void JoinChaptersToDevice() {
    DeviceChapters::lastFreeDriveInWashington.Join(
        [] { return LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON; });
    DeviceChapters::instructorChoice = BuildInstructorChoice;
    DeviceChapters::help = AddHelp;
    DeviceChapters::settingsClosedOverHub.Add(Forever(), [] {
        // The settings can also close where no hub exists; then no popup is shown.
        if (ChapterSelect::_inst) ChapterSelect::_inst->ShowUpdatePopup();
    });
    LanguageSelection::JoinRefresh(LanguageSelection::Screen::ChapterSelect, [] {
        if (ChapterSelect* hub = FindComponent<ChapterSelect>()) hub->UpdateTextAfterLocalization();
    });
}
