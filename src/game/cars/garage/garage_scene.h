/*
 * Declares the one call that builds the garage under `root`.
 */
#pragma once

class Object;

void BuildGarageScene(Object& root);
