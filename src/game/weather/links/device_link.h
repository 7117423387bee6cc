#pragma once

/// Adds the weather's developer keys to the objects that last for the whole run.
void JoinWeatherToDevice();
