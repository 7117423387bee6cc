#pragma once

#include "engine/base/signal.h"

namespace Traffic {
/// How dense one kind of traffic is.
enum class Level { NONE, LOW, MEDIUM, HIGH };
}  // namespace Traffic

/// The densities of traffic that a quality level asks for. The traffic joins these when it registers and puts them in
/// force once its tables are loaded; without it there is no traffic to set.
namespace QualityTraffic {

/// The density of the cars.
inline Signal<Traffic::Level> vehiclesChosen;
/// The density of the people on foot.
inline Signal<Traffic::Level> pedestriansChosen;

}  // namespace QualityTraffic
