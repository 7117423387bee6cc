#pragma once

#include "engine/base/signal.h"

/// What lies over the garage and takes the back key before the garage does: an ordered list of rows, each a condition
/// and its action, that the folders above join when they register. A press is offered to the rows in their order, and
/// the first whose condition holds takes it.
namespace GarageCovers {

/// The rows, in the order they are asked.
enum class Row {
    Customisation,  ///< the option buttons or the police-livery popup
    Rentals,        ///< the rentals popup
    Count
};

/// Answers whether its row's condition holds, having then done the row's action.
using Handler = bool (*)();

/// Puts `handler` in `row`; a later join of the same row takes its place.
void Join(Row row, Handler handler);
/// Offers one press to the rows in order. False when no row took it.
bool Close();

/// Shows the garage's own controls again once the option buttons have closed, and raises `controlsShown`.
void ShowControls();
/// The garage's controls show again: what the folders above add to them shows too.
inline Signal<> controlsShown;

}  // namespace GarageCovers
