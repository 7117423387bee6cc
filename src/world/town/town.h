#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "world/town/building_site.h"

class Json;
class RoadNetwork;

namespace town {

class Scenery;
/// A city's finished meshes, colliders, lamps and signs, shared by every scene that shows it.
struct Model;

/// Picks, among the frontages of the city of that name, the buildings that carry a sign of their own, and sets their
/// `sign` and `window`. It runs where the town is made, maybe on a worker thread, so it reads only what it is given.
using SignNamer = void (*)(std::string_view city, const RoadNetwork& network, std::vector<BuildingSite>& frontages);
/// Set before any city is made; null for none.
void SetSignNamer(SignNamer namer);

/// Thrown out of `MakeModel` once `AbandonWork` has been called.
struct Abandoned : std::exception {
    const char* what() const noexcept override { return "the town was given up"; }
};
/// Every town still being made stops at its next piece by throwing `Abandoned`, and none is made after: for the
/// game's exit, which would otherwise wait for a worker making a town that nobody will see.
void AbandonWork();

/// Builds the town of a city's network and the land part of its file: made on the CPU only, touching no object and
/// no GL state, so that it may run on a worker thread.
std::shared_ptr<const Model> MakeModel(const RoadNetwork& network, const Json& land, std::string_view city = {});
/// The buildings that stand along the model's streets.
const std::vector<BuildingSite>& Frontages(const Model& model);
/// The names of the sign faces that the model's posts show.
std::vector<std::string> SignFaces(const Model& model);
/// Loads those faces on the main thread, one a frame, so that the first view of the town does not wait for them.
void PrepareFaces(std::vector<std::string> faces);
/// Stands the model under `root`: land, streets, buildings, plants, lamps, permanent signs and colliders. What can be
/// driven on is tagged "Street".
void AddModel(Object& root, const Model& model);

/// Draws what the town's builders made into `scenery` under `parent`, the way the town draws its own, for a place
/// that is only ever seen from close by: no far stand-ins and no snow. The scenery was built where `parent` stands,
/// unturned.
void AddCloseScenery(Object& parent, Scenery& scenery);

}  // namespace town
