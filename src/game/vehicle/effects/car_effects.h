#pragma once

class Object;

/// The puffs of one sliding tyre; the controller colours them.
void BuildWheelDust(Object& dust);
/// Drops on the glass, as seen from the driver's seat. It belongs under a car's interior.
void BuildWindscreenRain(Object& rain);
/// Makes a blinker's lens flash for as long as its object is active.
void MakeFlash(Object& lens);
