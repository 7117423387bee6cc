/*
 * Reads and writes the paint, wrap and decal properties of car materials by property name, and
 * builds the set of looks offered for a car. Initialise loads one base material and sprite per
 * finish from JSON; until it has run, the lookups by finish give null. The data types copy
 * properties out of a material in their constructors and put them back through ApplyChanges, with
 * derived types adding to what their base writes. ForCar builds a car's colours and wraps on first
 * request and keeps the result. The last functions convert colours to HSV to recolour a finish by
 * hue.
 */
#include "game/customisation/car_paint_finish.h"

#include <map>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "world/cars/fleet.h"
#include "world/cars/tuning_kit.h"

using PaintFinish = CarPaintFinish::Type;

namespace {

// These strings serve both as JSON keys and as material property names, so the two spellings must
// stay the same.
constexpr const char* kFloatProperties[] = {"_refl", "_refpow", "_spec", "_Coat", "_Metal", "_Flake", "_Sheen"};

MaterialPtr ReadMaterial(const Json& values, std::string_view name) {
    MaterialPtr material = Material::Paint(values["_Color"].AsColor(kWhite));
    material->name = name;
    for (const char* property : kFloatProperties) {
        // A property absent from the JSON keeps the value Material::Paint gave it, whereas _fColor
        // below is written even when absent, as kClear.
        if (values.Has(property)) material->SetFloat(property, values[property].Float());
    }
    material->SetColor("_fColor", values["_fColor"].AsColor(kClear));
    return material;
}

TexturePtr ReadSprite(const Json& path) {
    return path.IsString() ? Texture::Load(path.String()) : nullptr;
}

// The first slot's texture property carries no number: 1 gives _DecalTexture, 3 gives
// _Decal3Texture. The colour, translation and rotation properties do number the first slot, as in
// _Decal1C, so they don't go through here.
std::string DecalName(int number) {
    return number == 1 ? "_DecalTexture" : Format("_Decal{0}Texture", number);
}

}  // namespace

// A finish other than metallic, chrome or matte falls back to glossy. The result is a copy, so a
// caller can repaint it without changing the shared base.
MaterialPtr CarPaintFinishConfig::GetMaterial(PaintFinish finish) const {
    const MaterialPtr& base = finish == PaintFinish::METALLIC ? mat_Metallic
                              : finish == PaintFinish::CHROME ? mat_Chrome
                              : finish == PaintFinish::MATTE  ? mat_Matte
                                                              : mat_Glossy;
    return base ? base->Copy() : nullptr;
}

// Unlike GetMaterial, an unknown finish gives null here, and the texture is handed out shared, not
// copied.
TexturePtr CarPaintFinishConfig::GetSprite(PaintFinish finish) const {
    switch (finish) {
        case PaintFinish::GLOSSY: return sprite_Glossy;
        case PaintFinish::METALLIC: return sprite_Metallic;
        case PaintFinish::CHROME: return sprite_Chrome;
        case PaintFinish::MATTE: return sprite_Matte;
        default: return nullptr;
    }
}

namespace CarPaintFinish {

// Does its work once; later calls return at the first line.
void Initialise() {
    if (isInitialised) return;
    const Json document = assets::ReadJson(std::string(CarPaintFinishConfig::ResourcePath) + ".json");
    auto loaded = std::make_shared<CarPaintFinishConfig>();
    loaded->mat_Glossy = ReadMaterial(document["mat_Glossy"], "Paint");
    loaded->mat_Metallic = ReadMaterial(document["mat_Metallic"], "Paint");
    loaded->mat_Chrome = ReadMaterial(document["mat_Chrome"], "Paint");
    loaded->mat_Matte = ReadMaterial(document["mat_Matte"], "Paint");
    loaded->sprite_Glossy = ReadSprite(document["sprite_Glossy"]);
    loaded->sprite_Metallic = ReadSprite(document["sprite_Metallic"]);
    loaded->sprite_Chrome = ReadSprite(document["sprite_Chrome"]);
    loaded->sprite_Matte = ReadSprite(document["sprite_Matte"]);
    // The config is filled in a local and published only when complete, with the flag set last, so
    // an exception while reading leaves the flag false and a later call tries again.
    config = std::move(loaded);
    isInitialised = true;
}

// Does not load on demand: the result is null until Initialise has run.
MaterialPtr GetMaterial(Type finish) {
    return isInitialised && config ? config->GetMaterial(finish) : nullptr;
}

TexturePtr GetSprite(Type finish) {
    return isInitialised && config ? config->GetSprite(finish) : nullptr;
}

}  // namespace CarPaintFinish

ColorPaintFinishMaterialData::ColorPaintFinishMaterialData(const Material& material)
    : mainColor(material.GetColor("_Color")) {}

void ColorPaintFinishMaterialData::ApplyColorChange(Material& material) const {
    material.SetColor("_Color", mainColor);
}

DecalSettings::DecalSettings(int number, const Material& material) : number(number) {
    const std::string n = std::to_string(number);
    color = material.GetColor("_Decal" + n + "C");
    texture = material.GetTexture(DecalName(number));
    textureScale = material.GetTextureScale(DecalName(number));
    textureOffset = material.GetTextureOffset(DecalName(number));
    translation = material.GetVector("_Decal" + n + "Trans");
    rotation = material.GetFloat("_Decal" + n + "Rot");
}

// The position replaces the stored number before the property names are built, so settings read
// from slot 2 can be written to slot 4, and they keep 4 as their number afterwards.
void DecalSettings::ApplyChanges(int position, Material& material) {
    number = position;
    LogInfo(Format("Applying decal {0}", number));
    const std::string n = std::to_string(number);
    material.SetColor("_Decal" + n + "C", color);
    // Without a texture the material keeps the one already in that slot, though its colour, scale,
    // offset, translation and rotation are still overwritten.
    if (texture) material.SetTexture(DecalName(number), texture);
    material.SetTextureScale(DecalName(number), textureScale);
    material.SetTextureOffset(DecalName(number), textureOffset);
    material.SetVector("_Decal" + n + "Trans", translation);
    material.SetFloat("_Decal" + n + "Rot", rotation);
}

DecalPaintFinishMaterialData::DecalPaintFinishMaterialData() {
    // Index i holds slot i + 1, the numbering that ApplyDecalChange also follows.
    for (int i = 0; i < 4; ++i) decals.at(i).number = i + 1;
}

// Property names are matched as text: the textures use _BodyWrap, with _BodyWrap itself being the
// side, while the fade and placement values use _Bodywrap with a small w.
DecalPaintFinishMaterialData::DecalPaintFinishMaterialData(const Material& material)
    : ColorPaintFinishMaterialData(material),
      bodyWrapTop(material.GetTexture("_BodyWrapTop")),
      bodyWrapTopTexScale(material.GetTextureScale("_BodyWrapTop")),
      bodyWrapTopOffSet(material.GetTextureOffset("_BodyWrapTop")),
      bodyWrapSide(material.GetTexture("_BodyWrap")),
      bodyWrapSideTexScale(material.GetTextureScale("_BodyWrap")),
      bodyWrapSideOffset(material.GetTextureOffset("_BodyWrap")),
      bodyWrapFadeAngle(material.GetFloat("_BodywrapFade")),
      bodyWrapFadeWidth(material.GetFloat("_BodywrapFadew")),
      bodyWrapFadeY(material.GetFloat("_BodywrapFadeY")),
      bodyWrapFadeYWidth(material.GetFloat("_BodywrapFadeYW")),
      bodyWrapTranslation(material.GetVector("_BodywrapTrans")),
      bodyWrapRotation(material.GetFloat("_BodywrapRot")) {
    for (int i = 0; i < 4; ++i) decals.at(i) = DecalSettings(i + 1, material);
}

void DecalPaintFinishMaterialData::ApplyChanges(Material& material) const {
    ApplyColorChange(material);
    ApplyBodyWrapChange(material);
    ApplyDecalChange(material);
}

void DecalPaintFinishMaterialData::ApplyBodyWrapChange(Material& material) const {
    // A scale never written reads as nothing at all; the picture is meant at its own size then.
    const auto scale = [](Vec2 value) { return value == Vec2(0) ? Vec2(1) : value; };
    // A missing wrap texture leaves the material's present one in place; the fade and placement
    // values below are written regardless.
    if (bodyWrapTop) material.SetTexture("_BodyWrapTop", bodyWrapTop);
    if (bodyWrapSide) material.SetTexture("_BodyWrap", bodyWrapSide);
    material.SetFloat("_BodywrapFade", bodyWrapFadeAngle);
    material.SetFloat("_BodywrapFadew", bodyWrapFadeWidth);
    material.SetFloat("_BodywrapFadeY", bodyWrapFadeY);
    material.SetFloat("_BodywrapFadeYW", bodyWrapFadeYWidth);
    material.SetVector("_BodywrapTrans", bodyWrapTranslation);
    material.SetFloat("_BodywrapRot", bodyWrapRotation);
    // Only a scale equal to zero on both axes becomes 1; (0, 2) is passed on unchanged.
    material.SetTextureScale("_BodyWrapTop", scale(bodyWrapTopTexScale));
    material.SetTextureOffset("_BodyWrapTop", bodyWrapTopOffSet);
    material.SetTextureScale("_BodyWrap", scale(bodyWrapSideTexScale));
    material.SetTextureOffset("_BodyWrap", bodyWrapSideOffset);
}

// The slot comes from the array index, not from the number stored in the decal, so reordering the
// array moves decals between slots.
void DecalPaintFinishMaterialData::ApplyDecalChange(Material& material) const {
    for (size_t i = 0; i < decals.size(); ++i) decals[i].ApplyChanges(static_cast<int>(i) + 1, material);
}

GlossyFinishMaterialData::GlossyFinishMaterialData(const Material& material)
    : DecalPaintFinishMaterialData(material),
      reflectionStrength(material.GetFloat("_refl")),
      reflectionPower(material.GetFloat("_refpow")),
      frontColor(material.GetColor("_fColor")),
      specular(material.GetFloat("_spec")),
      glossiness(material.GetFloat("_Coat")) {}

// The base step writes colour, wrap and decals; the gloss step then adds reflection and coat
// properties, none of which the first step touches.
void GlossyFinishMaterialData::ApplyChanges(Material& material) const {
    DecalPaintFinishMaterialData::ApplyChanges(material);
    ApplyGlossChanges(material);
}

void GlossyFinishMaterialData::ApplyGlossChanges(Material& material) const {
    material.SetFloat("_refl", reflectionStrength);
    material.SetFloat("_refpow", reflectionPower);
    material.SetColor("_fColor", frontColor);
    material.SetFloat("_spec", specular);
    material.SetFloat("_Coat", glossiness);
}

// The four parameters share one type, so swapped arguments still compile; keep the order glossy,
// metal, chrome, matte.
CarColorData::CarColorData(const Material& glossy, const Material& metal, const Material& chrome, const Material& matte)
    : glossyFinish(glossy), metalFinish(metal), chromeFinish(chrome), matteFinish(matte) {}

// Writes only the chosen finish's values; a finish outside these four leaves the material
// untouched.
void CarColorData::ApplyChanges(PaintFinish finish, Material& material) const {
    switch (finish) {
        case PaintFinish::GLOSSY: return glossyFinish.ApplyChanges(material);
        case PaintFinish::METALLIC: return metalFinish.ApplyChanges(material);
        case PaintFinish::CHROME: return chromeFinish.ApplyChanges(material);
        case PaintFinish::MATTE: return matteFinish.ApplyChanges(material);
        default: return;
    }
}

namespace {

/// What every car shares, with a car's own entries over it.
const Json& LooksOf(const Json& all, const std::string& car, std::string_view key) {
    // A car's own list replaces the shared one whole; the two are not merged. The returned
    // reference points into the document passed in, which must outlive it.
    const Json& own = all["cars"][car][key];
    return own.IsNull() ? all[key] : own;
}

// Fills only the glossy finish. Decals, texture scales and offsets, wrap placement and front
// colour keep their defaults, and each missing fade or gloss number falls back on its own.
CarDecalData WrapLook(const tuning::Wrap& wrap, const Json& gloss, const Json& fade) {
    CarDecalData look;
    GlossyFinishMaterialData& data = look.glossyFinish;
    data.mainColor = wrap.base;
    data.bodyWrapSide = wrap.side;
    data.bodyWrapTop = wrap.top;
    data.bodyWrapFadeAngle = fade["angle"].Float(0.55f);
    data.bodyWrapFadeWidth = fade["width"].Float(0.25f);
    data.bodyWrapFadeY = fade["height"].Float(0.18f);
    data.bodyWrapFadeYWidth = fade["heightWidth"].Float(0.08f);
    data.reflectionStrength = gloss["_refl"].Float(0.14f);
    data.reflectionPower = gloss["_refpow"].Float(3);
    data.specular = gloss["_spec"].Float(1);
    data.glossiness = gloss["_Coat"].Float(0.92f);
    return look;
}

std::shared_ptr<const CarPaintFinishData> Build(const std::string& car) {
    // Read once and shared by the builds for different cars; being static, it also keeps the
    // references from LooksOf valid.
    static const Json all = assets::ReadJson("cars/customisation.json");
    auto data = std::make_shared<CarPaintFinishData>();
    data->CarName = car;
    // Colour 0 is the car's own paint: a car never customised looks as it left the factory.
    const CarDescription* description = fleet::Find(car);
    // A car the fleet doesn't know still gets a colour 0, from this fixed paint.
    const Color own = description ? description->paint : Color::Hex(0xd3141f);
    CarColorData factory;
    factory.glossyFinish.mainColor = own;
    factory.metalFinish.mainColor = own.Shaded(0.84f);
    // Moves each channel a quarter of the way to white: 0.2 becomes 0.4.
    factory.chromeFinish.mainColor = Lerp(own, kWhite, 0.25f);
    factory.matteFinish.mainColor = own.Shaded(0.9f);
    data->colorData.push_back(factory);
    // Listed colours follow the factory one, so the first in the JSON is colour 1, and five listed
    // colours make six entries. Putting anything before them shifts the numbers.
    for (const Json& color : LooksOf(all, car, "colors").Items()) {
        CarColorData entry;
        entry.glossyFinish.mainColor = color["GLOSSY"].AsColor(kWhite);
        // An entry that names only GLOSSY uses that colour for the other three finishes too; one
        // without GLOSSY starts from white.
        entry.metalFinish.mainColor = color["METALLIC"].AsColor(entry.glossyFinish.mainColor);
        entry.chromeFinish.mainColor = color["CHROME"].AsColor(entry.glossyFinish.mainColor);
        entry.matteFinish.mainColor = color["MATTE"].AsColor(entry.glossyFinish.mainColor);
        data->colorData.push_back(entry);
    }
    const Json& gloss = all["decalGloss"];
    const Json& fade = all["wrapFade"];
    // The position in decalData equals the style number passed to DecalWrap, so styles must be
    // added in order.
    for (int style = 0; style < tuning::kStyles; ++style)
        data->decalData.push_back(WrapLook(tuning::DecalWrap(style), gloss, fade));
    data->policeDecalData.push_back(WrapLook(tuning::PoliceWrap(), gloss, fade));
    return data;
}

}  // namespace

std::shared_ptr<const CarPaintFinishData> CarPaintFinishData::ForCar(const std::string& car) {
    static std::map<std::string, std::shared_ptr<const CarPaintFinishData>, std::less<>> made;
    // The lookup inserts a null entry for a new car, which Build then fills. Later calls share
    // that same object, and entries are not dropped while the program runs.
    auto& data = made[car];
    if (!data) data = Build(car);
    return data;
}

// Returns hue, saturation and value, with hue as a fraction of a full turn. For (0.2, 0.4, 0.8)
// the range is 0.6, hue is (0.2 - 0.4) / 0.6 + 4 = 3.67, then 0.61 after dividing by 6; saturation
// is 0.75 and value 0.8.
Vec3 ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b}), low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    float hue = 0;
    // A grey has no range to divide by, so its hue stays 0.
    if (range > 0) {
        // With red highest, more blue than green would make the hue negative. Adding 6 and
        // wrapping prevents that: (1, 0, 0.5) gives 5.5, not -0.5.
        if (high == color.r)
            hue = std::fmod((color.g - color.b) / range + 6, 6.f);
        else if (high == color.g)
            hue = (color.b - color.r) / range + 2;
        else
            hue = (color.r - color.g) / range + 4;
    }
    // Black has a highest channel of 0, so its saturation is set to 0 instead of dividing by it.
    return {hue / 6, high > 0 ? range / high : 0, high};
}

// Takes only the hue from the picked colour and keeps the finish's saturation and value: pure
// green over (0.8, 0.4, 0.4) gives (0.4, 0.8, 0.4). On a grey finish the pick changes nothing,
// since saturation is 0.
Color SpectrumColorFor(Color picked, Color finishColor) {
    const Vec3 hue = ToHsv(picked), base = ToHsv(finishColor);
    return Color::Hsv(hue.x, base.y, base.z).WithAlpha(1);
}
