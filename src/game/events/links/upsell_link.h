#pragma once

/// Lets the three-card car offer hand back to the challenge screens that opened it.
void JoinEventsToUpsellPopup();
