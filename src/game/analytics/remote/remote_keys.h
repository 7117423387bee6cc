#pragma once

/// The vocabulary of the remote configuration: which key goes into which setting, and in what order.
namespace remote_keys {

/// Copies every active value into its setting. Throws at the first number that is missing or malformed, unless the
/// game can do without it; what was read until then stays.
void GetRemoteValues();

/// Fills each empty balance with its default, once for every rise of that default.
void GiveAwayDefaultWallet();

}  // namespace remote_keys
