#pragma once

/// Lets the promotions start free drive through the level catalogue and ask the ad service for its interstitial and
/// banner.
void JoinChaptersToPromotion();
