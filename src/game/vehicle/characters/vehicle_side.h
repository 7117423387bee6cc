#pragma once

enum class VehicleSide { LEFT, RIGHT };

/// What the instructor or a passenger does at a parking spot.
enum class ParkingType { ENTER, EXIT, NONE };
