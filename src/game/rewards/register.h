#pragma once

class Object;

/// Registers the scenes, templates and listeners of crates, the spin wheel and the items they give.
void RegisterRewards();
/// The world clock of the timed rewards, kept for the whole run.
void AddRewardsServices(Object& root);
