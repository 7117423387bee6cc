/*
 * Drags a flat cross-section along a line of poses to make long strips such as kerbs and rails.
 * The rail functions sample a road or path at its stations and cut long stretches, and both Sweep
 * versions then pass neighbouring poses to SweepPiece. In a section, x goes to the right of the
 * pose and y goes up. Rails with fewer than two poses produce nothing.
 */
#include "world/town/streets/sweep.h"

namespace town {
namespace {

constexpr float kLongestPiece = 64;  // Metres.

std::vector<float> Subdivided(const std::vector<float>& stations) {
    std::vector<float> fine{stations.front()};
    for (size_t i = 1; i < stations.size(); ++i) {
        // Rounding up keeps pieces within the limit: 150 metres become three of 50. A repeated
        // station gives zero pieces and is dropped.
        const int pieces = static_cast<int>(std::ceil((stations[i] - stations[i - 1]) / kLongestPiece));
        for (int piece = 1; piece <= pieces; ++piece)
            fine.push_back(Lerp(stations[i - 1], stations[i], 1.f * piece / pieces));
    }
    return fine;
}

/// `along` holds the texture's V at the two poses.
void SweepPiece(MeshBuilder& mesh, const PathPose& near, const PathPose& far, const Section& section, Vec2 along,
                float tileSize) {
    float across = 0;
    for (size_t i = 1; i < section.size(); ++i) {
        const Vec2 edge = section[i] - section[i - 1];
        const float width = glm::length(edge) / tileSize;
        const auto corner = [&](const PathPose& pose, Vec2 point, Vec2 uv) {
            // A flat edge running right gives a normal straight up, and a rising one gives left,
            // so sections are listed from left to right.
            return mesh.AddVertex(pose.Shifted(point.x).position + kUp * point.y,
                                  Normalized(kUp * edge.x - pose.Right() * edge.y), uv);
        };
        const std::uint32_t nearLeft = corner(near, section[i - 1], {across, along.x});
        const std::uint32_t farLeft = corner(far, section[i - 1], {across, along.y});
        const std::uint32_t farRight = corner(far, section[i], {across + width, along.y});
        const std::uint32_t nearRight = corner(near, section[i], {across + width, along.x});
        mesh.AddTriangle(nearLeft, farLeft, farRight);
        mesh.AddTriangle(nearLeft, farRight, nearRight);
        across += width;
    }
}

}  // namespace

std::vector<float> FineStations(const Road& road, float from, float to) {
    return Subdivided(road.Stations(from, to));
}

Rail CentreRail(const Road& road, float from, float to) {
    Rail rail;
    for (float station : Subdivided(road.centre.Stations(from, to))) rail.push_back(road.centre.PoseAt(station));
    return rail;
}

Rail KerbRail(const Road& road, Side side, float from, float to) {
    Rail rail;
    for (float station : FineStations(road, from, to)) {
        const PathPose pose = road.centre.PoseAt(station);
        rail.push_back((side == Side::Right ? pose : pose.Reversed()).Shifted(road.KerbOffset(side, station)));
    }
    // The left poses are turned round, so their order is too; both kerbs then have the pavement on
    // the right of travel.
    if (side == Side::Left) std::ranges::reverse(rail);
    return rail;
}

Rail RailAlong(const Path& path) {
    Rail rail;
    for (float station : Subdivided(path.Stations(0, path.Length()))) rail.push_back(path.PoseAt(station));
    return rail;
}

void Sweep(Scenery& scenery, const Rail& rail, const Section& section, const Look& look) {
    float along = 0;
    for (size_t i = 1; i < rail.size(); ++i) {
        const float length = glm::distance(rail[i - 1].position, rail[i].position) / look.tileSize;
        // The mesh is chosen anew for each piece by its middle, so a long rail can spread over
        // several meshes.
        MeshBuilder& mesh = scenery.At(look.layer, (rail[i - 1].position + rail[i].position) / 2.f);
        props::Use(mesh, look.surface, look.color);
        mesh.glow = look.glow;
        SweepPiece(mesh, rail[i - 1], rail[i], section, {along, along + length}, look.tileSize);
        // Carried over so that the texture continues from piece to piece.
        along += length;
    }
}

void Sweep(MeshBuilder& mesh, const Rail& rail, const Section& section) {
    for (size_t i = 1; i < rail.size(); ++i) SweepPiece(mesh, rail[i - 1], rail[i], section, {0, 1}, 1);
}

}  // namespace town
