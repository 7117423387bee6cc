#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"

class Json;

/// The painted lower body. Sizes are metres, heights are above the road.
struct BodyShape {
    float length = 4.6f;
    float width = 1.85f;
    float clearance = 0.18f;  ///< Height of the sill.
    float nose = 0.74f;       ///< Height of the bonnet's front edge.
    float cowl = 0.95f;       ///< Height at the foot of the windscreen.
    float deck = 1.0f;        ///< Height at the foot of the rear window.
    float tail = 0.96f;       ///< Height of the rear edge.
    float frontRound = 0.5f;  ///< Depth of the front corners, seen from above.
    float rearRound = 0.35f;
    float edge = 0.1f;     ///< Radius of the shoulder between the sides and the top.
    float crown = 0.04f;   ///< How much the top bulges in the middle.
    float flare = 0.03f;   ///< How much the sides swell around the wheels.
    float haunch = 0.02f;  ///< How much the wings rise over the wheels.
    float taper = 0.06f;   ///< Share of the width lost at the nose.
    float tailTaper = 0.06f;
    float noseRake = 0.08f;  ///< How far the top of the face leans back; negative overhangs.
    float tailRake = 0.05f;
    float end = 1;        ///< Where the body stops, 0 at the nose and 1 at the tail; a lorry's load follows.
    float outboard = 0;   ///< How far the wheels stand outside the body.
    std::string fenders;  ///< "wings" or "bulbs" over outboard wheels.
};

/// The glasshouse. Places along the car run from 0 at the nose to 1 at the tail.
struct CabinShape {
    float height = 1.42f;  ///< Of the roof, metres.
    float screenFoot = 0.28f;
    float screenTop = 0.45f;
    float roofEnd = 0.72f;
    float cabinEnd = 0.88f;
    float lean = 0.2f;      ///< Metres by which each side leans in.
    float arch = 0.05f;     ///< Metres by which the roof falls towards its ends.
    float wrap = 0.16f;     ///< Metres by which the windscreen bows forward.
    float glassEnd = 0.9f;  ///< Share of the side that is glazed, from the front.
    int pillars = 1;        ///< Between the side windows.
    int decks = 1;          ///< Rows of windows.
    std::string roof;       ///< Painted unless "black", "accent", "glass" or "open".
};

/// Axles, tyres and rims.
struct WheelShape {
    float radius = 0.34f;  ///< Metres.
    float width = 0.24f;   ///< Metres.
    float frontAxle = 0.19f;
    float rearAxle = 0.79f;
    int extraAxles = 0;     ///< Ahead of the rear axle.
    float rimSize = 0.68f;  ///< Share of the radius.
    int spokes = 5;
    std::string rim = "star";  ///< "star", "twin", "mesh", "turbine", "wire", "disc" or "steel".
    Color rimColor{0.82f, 0.84f, 0.87f, 1};
};

/// Everything the builder needs to make one car. It is read from JSON: a "family" from assets/cars/families.json
/// and the values in which this car differs from it.
struct CarDescription {
    std::string id;
    std::string family;
    BodyShape body;
    CabinShape cabin;
    WheelShape wheels;
    std::string headlamps = "swept";
    std::string tailLamps = "slim";
    std::string grille = "wide";
    std::string bumpers;              ///< Painted unless "black" or "chrome".
    std::string load;                 ///< What a pickup or lorry carries behind the cab.
    std::vector<std::string> extras;  ///< Names of fittings, such as "wing", "stripes" or "roofRack".
    Color paint{0.8f, 0.1f, 0.1f, 1};
    Color accent{0.95f, 0.95f, 0.95f, 1};  ///< Of stripes, loads and two-tone parts.
    float mass = 1400;                     ///< Kilograms.
    float power = 150;                     ///< Kilowatts.

    /// Throws std::runtime_error for an unknown family or a value that no car can have.
    static CarDescription FromJson(const std::string& id, const Json& model);

    bool Has(std::string_view extra) const;
    /// The z of a place along the car; the origin is halfway along it.
    float Z(float place) const { return (0.5f - place) * body.length; }
};
