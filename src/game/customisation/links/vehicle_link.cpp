#include "game/customisation/links/vehicle_link.h"

#include <array>

#include "engine/base/json.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/assets.h"
#include "game/customisation/car_customisation.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/car_model.h"
#include "world/cars/tuning_kit.h"

namespace {

/// The shared settings of "cars/customisation", with a car's own entries over them.
const Json& Setting(const std::string& car, std::string_view key) {
    static const Json all = assets::ReadJson("cars/customisation.json");
    const Json& own = all["cars"][car][key];
    return own.IsNull() ? all[key] : own;
}

/// A decal's design over the paint it comes with, as its option's picture. Made once a style.
/// The stretch of the body's side that a decal's button shows, in metres along the car (+ is the nose), and across
/// how much. A design of long lines reads well squeezed from nose to tail; one of squares must keep its proportions,
/// or squeezed into the button it turns into bars.
struct IconWindow {
    float front = 2.4f;
    float length = 4.8f;
};
constexpr float kBandBottom = 0.15f, kBandHeight = 0.7f;  ///< The body's band of the side picture, metres up.
constexpr int kIconWidth = 128, kIconHeight = 64;
/// Twin stripes, flames, the chequered tail (the tail, at the button's own proportions) and the lightning bolt.
constexpr std::array<IconWindow, tuning::kStyles> kIconWindows = {
    {{}, {}, {.front = -1.0f, .length = kBandHeight * kIconWidth / kIconHeight}, {}}};

TexturePtr DecalIcon(int style) {
    static std::array<TexturePtr, tuning::kStyles> icons;
    TexturePtr& icon = icons.at(static_cast<size_t>(style));
    if (icon) return icon;
    const tuning::Wrap& wrap = tuning::DecalWrap(style);
    const IconWindow window = kIconWindows.at(static_cast<size_t>(style));
    // The side picture spans 5 m square, centred on the car; the body fills only its band. The icon shows that band,
    // nose to the left as the decal camera sees it, so the design fills it.
    icon = Texture::Generate(kIconWidth, kIconHeight, [&wrap, window](Vec2 uv) {
        const Vec2 body{window.front - window.length * uv.x, kBandBottom + kBandHeight * uv.y};
        const Color design = wrap.side ? wrap.side->Sample(Vec2(0.5f) + body / 5.f) : kClear;
        return Lerp(wrap.base, design.WithAlpha(1), design.a).WithAlpha(1);
    });
    return icon;
}

void FitNeon(CarCustomisation& options, Object& root, const CarModel& model, const CarDescription& car) {
    options.NeonMaterial = tuning::NeonMaterial();
    Object& glow = tuning::AddNeonGlow(root, car, options.NeonMaterial);
    if (Object* tubes = glow.FindChild("Tubes"); tubes && tubes->Get<MeshRenderer>())
        options.NeonTubeMaterial = tubes->Get<MeshRenderer>()->materials.back();
    glow.SetActive(false);
    options._glow = glow;
    options._shadow = model.shadow;
    for (const Json& color : Setting(car.id, "neonColors").Items()) options._neonColors.push_back(color.AsColor());
}

void FitRims(CarCustomisation& options, const CarModel& model, const CarDescription& car) {
    options._defaultRim = [car](Object& rim) { tuning::ShapeRimOn(rim, car, -1); };
    const Json& offsets = Setting(car.id, "rimOffsets");
    for (int style = 0; style < tuning::kStyles; ++style) {
        options._rimObjects.push_back({._rim =
                                           [car, style](Object& rim) {
                                               tuning::ShapeRimOn(rim, car, style);
                                               rim.Add<CustomOptionIcon>().Icon = tuning::RimIcon(style);
                                           },
                                       ._xOffset = offsets[static_cast<size_t>(style)].Float()});
    }
    options._rimScale = Setting(car.id, "rimScale").Float(1);
    for (const Ref<Object>& wheel : {model.backLeft, model.backRight, model.frontLeft, model.frontRight})
        options.wheels.push_back(wheel);
    for (const Ref<Object>& wheel : model.secondaryWheels) options.wheels.push_back(wheel);
}

void FitSpoilers(CarCustomisation& options, const CarModel& model, const CarDescription& car) {
    options.SpoilerAnchor = model.spoilerAnchor;
    options._defaultSpoiler = model.defaultSpoiler;
    options.SpoilerMaterial = Material::Paint(car.accent);
    options.SpoilerMaterial->name = "Spoiler";
    const Json& offsets = Setting(car.id, "spoilerOffsets");
    for (int style = 0; style < tuning::kStyles; ++style) {
        const MaterialPtr paint = options.SpoilerMaterial;
        options._spoilerObjects.push_back({._spoiler =
                                               [car, style, paint](Object& spoiler) {
                                                   tuning::ShapeSpoilerOn(spoiler, car, style, paint);
                                                   spoiler.Add<CustomOptionIcon>().Icon = tuning::SpoilerIcon(style);
                                               },
                                           ._positionOffset = offsets[static_cast<size_t>(style)].AsVec2()});
    }
}

void FitPoliceLivery(CarCustomisation& options, const CarModel& model, const CarDescription& car) {
    const Vec3 roof = model.policeLightAnchor ? model.policeLightAnchor->LocalPosition() : Vec3(0, car.cabin.height, 0);
    options._policeCarPresets.push_back({.bodyKits = {{
                                             ._part = [car](Object& bar) { tuning::ShapePoliceLightBar(bar, car); },
                                             .name = "Police_Lights",
                                             ._positionOffset = roof,
                                         }}});
}

void Fit(Object& root, const CarModel& model, const CarDescription& car) {
    CarCustomisation& options = root.Add<CarCustomisation>();
    options.modelName = car.id;
    options.carBody = model.body->Self();
    options.bodyRenderer = model.body;
    options.leftDoorRenderer = model.leftDoor;
    options.rightDoorRenderer = model.rightDoor;
    options.carPaintFinishData = CarPaintFinishData::ForCar(car.id);
    if (!model.body->materials.empty()) options._defaultColorMaterials = {model.body->materials.front()};
    for (int style = 0; style < tuning::kStyles; ++style) options._decalIcons.push_back(DecalIcon(style));
    FitNeon(options, root, model, car);
    FitRims(options, model, car);
    FitSpoilers(options, model, car);
    FitPoliceLivery(options, model, car);
}

}  // namespace

void JoinCustomisationToVehicle() {
    CarModelFittings::Join(Fit);
}
