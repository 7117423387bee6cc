#pragma once

namespace store {
/// Joins the rewards of the store's videos and of its shortfall popups.
void JoinAdsLinks();
}  // namespace store
