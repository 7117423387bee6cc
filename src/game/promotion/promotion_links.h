#pragma once

#include <string>

/// Where the addresses of the promotion documents may lead. They come from remote configuration, so a picture is
/// fetched only over the web, and a tap opens only a web page or a store page.
namespace promotion_links {

/// An address that begins with a slash lies on the game's own content server; any other stands as it is.
std::string Resolve(const std::string& address);
/// Whether a picture may be fetched from it: http or https, after `Resolve`.
bool IsFetchable(const std::string& address);
/// Whether a tap may open it: http, https or a store link, after `Resolve`.
bool IsOpenable(const std::string& address);
/// Opens it whole, as one address, when it may be opened; false, and logged, when not.
bool Open(const std::string& address);

}  // namespace promotion_links
