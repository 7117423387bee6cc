#pragma once

#include <functional>

class Object;

/// The sounds, the quality tables and the settings screen.
void RegisterDevice();

/// Device class, quality, sound and language: the objects that last for the whole run.
void AddDeviceServices(Object& root);

/// Has `add` put an object that lasts for the whole run beside the device's own, after its sound: for a folder above
/// whose lasting object belongs to no scene of its own. Called as that folder registers.
void AddBesideDeviceServices(std::function<void(Object&)> add);
