#pragma once

namespace level_links {
/// Hears what the menus tell a level on screen: the instructor chosen.
void JoinChapters();
}  // namespace level_links
