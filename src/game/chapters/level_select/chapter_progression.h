#pragma once

#include "game/core/constants/enums.h"
#include "game/core/lib/ui/progress_bar.h"

/// Fills a grid's bar with the share of its chapter that is completed.
class ChapterProgression : public Component {
public:
    Ref<VNL::UI::ProgressBar> progressBar;
    ChapterMode chapterMode = ChapterMode::SCOLVAR;
    std::string progressFormat = "Chapter.Progress";  ///< The key of a text that takes the percentage.

    void OnCreate() override;
    /// The label follows the language from here on.
    void OnStart() override;
    void OnDestroy() override;

private:
    void WriteLabel();
};

/// How far the player is through a chapter. For the seasons, through the current season.
struct ChapterScore {
    int levels = 0;
    int completed = 0;
    int stars = 0;

    static ChapterScore Of(ChapterMode mode);
    static ChapterScore OfSeason(SeasonsMode season);
    float Share() const { return levels > 0 ? static_cast<float>(completed) / static_cast<float>(levels) : 0; }
};
