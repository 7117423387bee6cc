#pragma once

/// Registers the car rentals: their screen in the investment window and the garage, and their templates.
void RegisterRentals();
