#pragma once

class Object;

/// Registers the hub, the level grids and the signs' data assets.
void RegisterChapters();
/// Adds the level catalogue and the loader of the reward targets to the first scene.
void AddChaptersServices(Object& root);
