#pragma once

class Object;

/// A solid freight train along its object's Z, about 40 m long, with the engine in front.
void BuildTrain(Object& root);
