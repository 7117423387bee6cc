#pragma once

/// Registers the scenes, templates and listeners of the offers of a better car during and after a level.
void RegisterUpsell();
