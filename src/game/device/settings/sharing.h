#pragma once

#include <string>

/// Ways to tell others of the game. Offline they show the no-internet alert instead.
namespace sharing {

/// Opens the maker's sharing page for a feed: "FB" or "Tweet".
void OpenSharePage(const std::string& feed);

}  // namespace sharing
