#pragma once

/// Registers the scenes, templates and listeners of crates, the spin wheel and the items they give.
void RegisterRewards();
