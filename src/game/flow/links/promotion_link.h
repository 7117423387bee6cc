#pragma once

/// Tells push messages which store tab to open on.
void JoinFlowToPromotion();
