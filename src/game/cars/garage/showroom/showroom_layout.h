#pragma once

class BaseGarage;
class Object;

/// The room, its light, the turntable and the cameras.
void BuildShowroom(Object& root, BaseGarage& garage);
