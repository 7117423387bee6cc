#pragma once

#include <string>

/// Ways to tell others of the game. Offline they show the no-internet alert instead.
namespace sharing {

/// Opens the maker's sharing page for a feed: "FB" or "Tweet".
void OpenSharePage(const std::string& feed);
/// Opens the chat app's send page with the invitation and the game's store link.
void SendInvitationInChat();
/// The invitation's words, the store link and a line break.
std::string Invitation();

}  // namespace sharing
