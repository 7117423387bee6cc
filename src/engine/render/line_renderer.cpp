/*
 * Rebuilds the band from the public points, width and colours at each PrepareMesh.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/mesh_builder.h"

LineRenderer::LineRenderer() {
    mesh = Mesh::Create();
    materials = {Material::Unlit(kWhite, nullptr, Blend::Alpha)};
    materials[0]->doubleSided = true;
    meshInWorldSpace = true;
    castsShadows = false;
}

void LineRenderer::PrepareMesh() {
    MeshBuilder band;
    band.tileSize = width;
    band.Ribbon(points, width);
    MeshData data = band.Data();
    for (Vertex& vertex : data.vertices) {
        // The last vertex's V is the whole length. Colours must be taken before the swap below,
        // which overwrites V.
        vertex.color = Lerp(startColor, endColor, InverseLerp(0, data.vertices.back().uv.y, vertex.uv.y));
        vertex.uv = {vertex.uv.y, vertex.uv.x};
    }
    mesh->SetData(std::move(data));
}
