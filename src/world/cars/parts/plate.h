#pragma once

#include <string>
#include <string_view>

#include "world/cars/shape/sculpt.h"

namespace coach {

/// The registration that every car of that model wears: three letters, a space and three digits, such as
/// "KRT 482". Letters that read like digits are left out.
std::string RegistrationOf(std::string_view carId);

/// Lays a registration's characters on a plate facing +z, centred on the origin and `size` across, as flat strokes
/// at depth `z`. A character without a drawing is left blank.
void LetterPlate(Sculpt& mesh, std::string_view registration, Vec2 size, float z);

}  // namespace coach
