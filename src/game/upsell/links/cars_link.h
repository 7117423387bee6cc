#pragma once

/// Joins what the car catalogue tells the offers of a better car.
void JoinUpsellToCars();
