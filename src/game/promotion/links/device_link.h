#pragma once

/// Opens the achievements when the settings screen asks for them.
void JoinPromotionToDevice();
