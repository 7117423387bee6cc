#pragma once

namespace property {
/// Joins the rentals to what lies over the garage.
void JoinCarsLinks();
}  // namespace property
