/*
 * Fills the texts of a tile that offers videos and passes its button on to the popup handler. One
 * of the three `init` forms sets the subject and the description, while `RefreshVideo` writes the
 * count on its own. A text whose reference is unset is skipped.
 */
#include "game/store/video_handler.h"

#include "engine/text/localisation.h"
#include "game/core/constants/texts.h"
#include "game/store/not_enough_ui_handler.h"

namespace {

const char* OptionText(CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::COLORS: return "NotEnoughCoinsPopup.ColorVideo.Text";
        case CustomiseOptions::DECALS: return "NotEnoughCoinsPopup.DecalVideo.Text";
        case CustomiseOptions::RIMS: return "NotEnoughCoinsPopup.RimVideo.Text";
        case CustomiseOptions::SPOILERS: return "NotEnoughCoinsPopup.SpoilerVideo.Text";
        case CustomiseOptions::NEONS: return "NotEnoughCoinsPopup.NeonVideo.Text";
        // Kinds without a line of their own read as a video for a car.
        default: return "NotEnoughCoinsPopup.CarVideo.Text";
    }
}

}  // namespace

void VideoHandler::init(const std::string& carNamePara) {
    carName = carNamePara;
    if (descriptionText) descriptionText->text = Tr("NotEnoughCoinsPopup.CarVideo.Text");
}

// Sets only the chapter; `carName` keeps what an earlier `init` gave it.
void VideoHandler::init(VNLGameConstants::ChapterMode chapterModePara) {
    chapterMode = chapterModePara;
    if (descriptionText) descriptionText->text = Tr("NotEnoughCoinsPopup.ChapterVideo.Text");
}

// The option decides the text alone and is not kept, so afterwards the tile knows only the car.
void VideoHandler::init(const std::string& carNamePara, CustomiseOptions customiseOptionsPara) {
    carName = carNamePara;
    if (descriptionText) descriptionText->text = Tr(OptionText(customiseOptionsPara));
}

void VideoHandler::RefreshVideo(int remainingVideoTextPata) {
    if (!videoText) return;
    videoText->text =
        VNLGameConstants::GetTheLocaliseTextOfRemainingVideoAds(static_cast<float>(remainingVideoTextPata), true);
    VNLGameConstants::SetLineSpaceIfItIsArabic(videoText.Get());
}

void VideoHandler::WatchVideo() {
    NotEnoughUIHandler::WatchVideoButtonPressed();
}
