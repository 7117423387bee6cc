#pragma once

/// Joins the rentals to what lies over the garage.
void JoinPropertyToCars();
