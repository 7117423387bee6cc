#pragma once

class BaseGarage;
class Object;

/// Everything that is drawn over the showroom.
void BuildGarageScreen(Object& root, BaseGarage& garage);
