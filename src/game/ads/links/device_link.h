#pragma once

/// Tells the sound and the settings screen which ads are showing, and shows or hides the banner when they ask.
void JoinAdsToDevice();
