#pragma once

/// Lets the intro's privacy step go on when the ad service's tracking primer is declined.
void JoinFlowToAds();
