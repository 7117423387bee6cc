#pragma once

/// Adds the remote keys of the promotions to those the remote configuration reads.
void JoinPromotionToAnalytics();
