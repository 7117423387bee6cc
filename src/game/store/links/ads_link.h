#pragma once

/// Joins the rewards of the store's videos and of its shortfall popups.
void JoinStoreToAds();
