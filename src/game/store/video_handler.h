#pragma once

#include "engine/ui/graphics.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/enums.h"

/// The tile of the not-enough popup that pays with videos in place of the missing currency, and counts those owed.
class VideoHandler : public Component {
public:
    std::string carName;
    VNLGameConstants::ChapterMode chapterMode = VNLGameConstants::ChapterMode::SCOLVAR;
    Ref<ui::Text> descriptionText, videoText;

    void init(const std::string& carNamePara);
    void init(VNLGameConstants::ChapterMode chapterModePara);
    void init(const std::string& carNamePara, CustomiseOptions customiseOptionsPara);
    /// Shows how many videos are still owed.
    void RefreshVideo(int remainingVideoTextPata);
    /// The tile's button: the topmost popup starts the video.
    void WatchVideo();
};
