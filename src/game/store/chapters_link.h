#pragma once

namespace store {
/// Answers the hub's shortfalls with the not-enough popup.
void JoinChaptersLinks();
}  // namespace store
