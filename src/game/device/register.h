#pragma once

class Object;

/// The sounds, the quality tables and the settings screen.
void RegisterDevice();

/// Device class, quality, sound and language: the objects that last for the whole run.
void AddDeviceServices(Object& root);
