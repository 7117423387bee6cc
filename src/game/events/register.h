#pragma once

/// Registers the scenes, templates and listeners of the challenge events of free drive: speed, valet parking and
/// stunts.
void RegisterEvents();
