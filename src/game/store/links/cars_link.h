#pragma once

/// Joins what the car catalogue and the garage ask of the store and tell it.
void JoinStoreToCars();
