#pragma once

class Object;

/// Registers the garage, the cars' pictures and the built-in car document.
void RegisterCars();
/// Adds the car catalogue to the first scene.
void AddCarsServices(Object& root);
