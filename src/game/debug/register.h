#pragma once

/// Registers the developer tools: the car switcher of multi-car lessons always, the scenes of the others only in
/// developer runs.
void RegisterDebug();
