#pragma once

namespace flow {
/// Lets the intro's privacy step go on when the ad service's tracking primer is declined.
void JoinAdsLinks();
}  // namespace flow
