#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/property/property_markers_holder.h"
#include "world/town/building_site.h"

class City;
class Object;
class PropertyAccessorMainParker;
class RoadNetwork;
struct CityMarkers;

/// Where one property stands: the building of the street's frontage nearest `near`, of that kind. Its marker lies in
/// the lane before the building's front, the building gets a collider that a tap meets, and the town letters the
/// property's name on it.
struct PropertyPlan {
    std::string entity;     ///< The entity's name in the investment catalogue.
    std::string_view kind;  ///< The kind of building, as the town names it.
    Vec2 near{0};           ///< [x, z] in metres: the middle of the building's front, near enough.
    town::ShopWindow window = town::ShopWindow::CityBank;  ///< What its shop fronts show under its own sign.
};

/// The properties of LA. "PI.JOEBROOKS.Text" and "PI.SMITHSON.Text" have no marker of their own: they share the one
/// of "PI.REDCYCLES.Text".
const std::vector<PropertyPlan>& LaProperties();

/// Has the town sign each property's building with the property's name: picks the buildings of the city's properties
/// among its frontages, as the town is made.
void SignPropertySites(std::string_view city, const RoadNetwork& roads, std::vector<town::BuildingSite>& frontages);

/// The layer of the properties' building colliders, the only one that the tap's ray meets.
int PropertyBuildingLayer();

/// The holder of a city's property markers.
class CityPropertyMarkers final : public PropertyMarkersHolder {
public:
    std::vector<Ref<PropertyAccessorMainParker>> propertyAccessorMainParkers;

    void OnCreate() override { instance = this; }

    void MovetoNextInvestment() override;
    void MovetoRandomInvestment() override;
    void MovetoInvestment(const std::string& investmentEntityName) override;

private:
    /// The car on the marker's spawn point, looking level at the marker; false without a car or a spawn point.
    static bool MoveCarTo(const PropertyAccessorMainParker& marker);
    /// After a move the camera set is switched off for one frame, so that it does not sweep across the town.
    Routine SettleCamera(Ref<PropertyAccessorMainParker> marker, bool startCar);
};

/// Stands the markers of the city's properties under `root`, when the city has any.
void BuildPropertyMarkers(Object& root, const CityMarkers& markers);
