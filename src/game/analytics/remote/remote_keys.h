#pragma once

#include <functional>
#include <string>

/// The vocabulary of the remote configuration: which key goes into which setting, and in what order.
namespace remote_keys {

/// Copies every active value into its setting. Throws at the first number that is missing or malformed, unless the
/// game can do without it; what was read until then stays.
void GetRemoteValues();

/// Fills each empty balance with its default, once for every rise of that default.
void GiveAwayDefaultWallet();

/// Adds the read of a key whose setting belongs to a folder above this one; each folder adds its own when it
/// registers, and a second read of the same key takes the place of the first. `GetRemoteValues` runs each known key's
/// read in its place in the order (the property data after its own read, the starter pack, the day length and the
/// sharing reward after the store prices) and any other after the sharing reward, in the order added. A read that
/// throws ends only itself and is logged as `failure` (nothing for an empty one; one that ends in a blank is followed
/// by the reason).
void AddRead(const std::string& key, std::string failure, std::function<void()> read);

/// The value of a key for such a read. Throws for a missing or malformed number.
int FetchInt(const std::string& key);
std::string FetchString(const std::string& key);

}  // namespace remote_keys
