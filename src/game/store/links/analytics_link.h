#pragma once

/// Adds the remote keys of the store's packs to those the remote configuration reads.
void JoinStoreToAnalytics();
