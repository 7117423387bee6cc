#pragma once

/// Registers the scenes, templates and listeners of free drive in the two cities: the entry pass, passenger rides and
/// their points.
void RegisterFreeDrive();
