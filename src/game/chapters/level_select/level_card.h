#pragma once

#include <string>
#include <string_view>

/// What tells one level from the next on its card in a level grid: the picture of a sign that its route puts up,
/// and a caption.
struct LevelFace {
    std::string sign, caption;
};

/// The face of level `level` (from 1) of the chapter whose data asset is `chapterAsset`.
LevelFace LevelCardFace(std::string_view chapterAsset, int level);
