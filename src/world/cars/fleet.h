#pragma once

#include <string>
#include <vector>

#include "world/cars/car_description.h"

class Json;

/// The cars of assets/cars/catalogue.json.
namespace fleet {

/// The whole data file; the garage's catalogue reads its prices and stats.
const Json& Catalogue();

/// Every car id, in catalogue order.
const std::vector<std::string>& Ids();

/// The description of a car, or null when the id is unknown.
const CarDescription* Find(const std::string& id);

/// Makes a car known that arrived as data of its own, replacing an earlier description of that id.
const CarDescription& Add(const std::string& id, const Json& model);

/// Ordinary road cars, for traffic and car parks. They are never part of a download.
const std::vector<const CarDescription*>& Everyday();

/// A service vehicle for traffic: "bus", "schoolBus", "lorry", "van", "taxi", "police", "ambulance" or "fire".
const CarDescription& ForRole(const std::string& role);

/// Paint colours commonly seen in the street.
const std::vector<Color>& StreetColors();

}  // namespace fleet
