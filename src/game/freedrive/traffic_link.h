#pragma once

namespace freedrive {
/// Collects the rule zones that were used, to arm them again.
void JoinTrafficLinks();
}  // namespace freedrive
