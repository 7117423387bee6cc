#pragma once

#include "engine/render/mesh_renderer.h"

/// Adds a camera-facing quad to geometry that is drawn with Material::Billboard. `size` is in metres.
void AppendHalo(MeshData& data, Vec3 center, float size, Color color, int slot = 0);

/// Gives an object a soft glow around a point of its own space, as around a lit lamp.
MeshRenderer& AddHalo(Object& object, Vec3 center, float size, Color color);

/// The same with the quad's half axes, in metres across the view, given outright.
void AppendBillboard(MeshData& data, Vec3 center, Vec2 halfRight, Vec2 halfUp, Color color, int slot = 0);
