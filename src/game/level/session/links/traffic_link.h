#pragma once

namespace level_links {
/// Answers what traffic and the rule zones ask of the level and its display, and hears what they tell.
void JoinTraffic();
}  // namespace level_links
