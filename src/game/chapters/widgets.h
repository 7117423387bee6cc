#pragma once

#include <optional>
#include <span>

#include "game/chapters/level_select/chapter_progression.h"
#include "game/theme/theme.h"

/// What the hub and the level screens have in common.
namespace widgets {

using ui::Node;

Action Show(Node node);
Action Hide(Node node);

inline constexpr float kPosterWidth = 288;  ///< Units.

/// A large illustrated button. Under its title and description, `footer` is a column for its progress or its lock.
struct Poster {
    Node button, title, footer;
};
Poster AddPoster(Node parent, std::string_view name, std::string_view art, std::string_view title,
                 std::string_view description, Action open);
/// Gives the titles of posters of the standard width one size, the largest at which each keeps to its line, so that a
/// row of them reads evenly in every language.
void MatchTitleSizes(std::span<const Poster> posters);
/// The levels completed and the stars earned, over a bar.
Node AddScore(Node footer, const ChapterScore& score);

/// Hidden until its object is activated. Without an action, its button just hides it.
Node AddNoInternetDialog(Node screen, Action confirm = {});

}  // namespace widgets
