#pragma once

/// Answers the hub's shortfalls with the not-enough popup.
void JoinStoreToChapters();
