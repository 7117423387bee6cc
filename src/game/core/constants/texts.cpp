/*
 * Picks a translation key from a count or the current chapter mode and lets the translation lookup
 * fill in the number. The no-internet popup is the shared alert with a fixed log text.
 */
#include "game/core/constants/texts.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/text/localisation.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/text_keys.h"
#include "game/core/lib/ui/popup_manager.h"

namespace VNLGameConstants {

std::string GetTheLocaliseTextOfRemainingVideoAds(float count, bool allCapitals, bool freeVideo) {
    // Tested before any key is chosen, so a count of 0 takes this path too. The pick is random on
    // each call, so a label that is refreshed may change its wording.
    if (count <= 1 && freeVideo) return Tr(Rng().Pick(upsellsTestDriveBtnTexts));
    // The bare key is the all-capitals text: a count of 3 without `allCapitals` looks up
    // "Text.Videos.CapitalizedCase".
    const std::string key = count > 1 ? "Text.Videos" : "Text.Video";
    return Tr(allCapitals ? key : key + ".CapitalizedCase", count);
}

std::string GetTheLocaliseTextOfRemainingVideoAdsForOneVideoDriveNow(float count, bool allCapitals) {
    return count > 1 ? GetTheLocaliseTextOfRemainingVideoAds(count, allCapitals) : Tr("LevelEndScreen.DriveNow.Text");
}

std::string LevelTitle(int number) {
    switch (curMode) {
        case ChapterMode::CHALLENGES: return Tr("LevelScreens.Challenge", number);
        case ChapterMode::NIGHT: return Tr("LevelScreens.Night", number);
        case ChapterMode::FREE: return Tr("LevelScreens.FreeDrive");
        default: return Tr("LevelScreens.Lesson", number);
    }
}

std::string TestDriveLevelsText(int levels) {
    return levels == 1 ? Tr("Garage.TestDrive.One") : Tr("Garage.TestDrive.Text", levels);
}

void SetLineSpaceIfItIsArabic(ui::Text* text) {
    // Taking the absolute value first keeps repeated calls from flipping the sign. With a
    // multiplier other than 1, each call would scale the spacing again.
    if (text) text->lineSpacing = std::abs(text->lineSpacing) * LineSpaceMultiplierForTranslationArabic;
}

void ShowNoInternetPopup() {
    ShowNoInternetAlert("Show no internet popup ");
}

void ShowNoInternetAlert(const std::string& closedLog) {
    // The alert's one button is its neutral one, so closing it always answers neutral.
    static constexpr char kResponse[] = "Neutral";
    // `closedLog` is captured by copy because the alert can be closed after this call has
    // returned.
    PopupManager::ShowAlert(Tr(GetNoInternetLocaliseKey), text::Upper(Tr(GetNoInternetDescriptionLocaliseKey)),
                            Tr(GetOkButtonLocaliseKey), {Forever(), [closedLog] { LogInfo(closedLog + kResponse); }});
}

}  // namespace VNLGameConstants
