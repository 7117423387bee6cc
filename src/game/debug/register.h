#pragma once

/// Registers the scenes, templates and listeners of the developer tools, on with --developer.
void RegisterDebug();
