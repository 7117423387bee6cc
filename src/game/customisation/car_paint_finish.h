#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/core/constants/customise_options.h"

/// The base material and icon of each paint finish, read once from "Configs/CarPaintFinishConfig".
struct CarPaintFinishConfig {
    static constexpr char ResourcePath[] = "Configs/CarPaintFinishConfig";

    MaterialPtr mat_Glossy, mat_Metallic, mat_Chrome, mat_Matte;
    TexturePtr sprite_Glossy, sprite_Metallic, sprite_Chrome, sprite_Matte;

    /// A new copy of the finish's material; GLOSSY for a value outside the four.
    MaterialPtr GetMaterial(CarPaintFinish::Type finish) const;
    /// None for a value outside the four.
    TexturePtr GetSprite(CarPaintFinish::Type finish) const;
};

/// Hands out paint materials by finish. Before `Initialise` it hands out none.
namespace CarPaintFinish {

inline std::shared_ptr<const CarPaintFinishConfig> config;
inline bool isInitialised = false;

/// Loads the configuration once; later calls do nothing.
void Initialise();
/// A copy that the caller owns, so the base materials never change.
MaterialPtr GetMaterial(Type finish);
TexturePtr GetSprite(Type finish);

}  // namespace CarPaintFinish

/// A colour of one finish.
struct ColorPaintFinishMaterialData {
    Color mainColor = kWhite;

    ColorPaintFinishMaterialData() = default;
    explicit ColorPaintFinishMaterialData(const Material& material);
    virtual ~ColorPaintFinishMaterialData() = default;

    virtual void ApplyChanges(Material& material) const { ApplyColorChange(material); }
    void ApplyColorChange(Material& material) const;
};

/// One of the four small decals a body can carry.
struct DecalSettings {
    int number = 1;  ///< 1 to 4.
    Color color = kClear;
    TexturePtr texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Vec4 translation{0};  ///< Metres, in the body's own space.
    float rotation = 0;   ///< Degrees.

    DecalSettings() = default;
    DecalSettings(int number, const Material& material);

    /// Takes `position` (1 to 4) as its number first.
    void ApplyChanges(int position, Material& material);
};

/// A colour with the pictures wrapped over the body and its decals.
struct DecalPaintFinishMaterialData : ColorPaintFinishMaterialData {
    TexturePtr bodyWrapTop;
    Vec2 bodyWrapTopTexScale{1, 1}, bodyWrapTopOffSet{0, 0};
    TexturePtr bodyWrapSide;
    Vec2 bodyWrapSideTexScale{1, 1}, bodyWrapSideOffset{0, 0};
    float bodyWrapFadeAngle = 0, bodyWrapFadeWidth = 0, bodyWrapFadeY = 0, bodyWrapFadeYWidth = 0;
    Vec4 bodyWrapTranslation{0};
    float bodyWrapRotation = 0;
    /// Applying renumbers them by position, as the shader knows them.
    mutable std::array<DecalSettings, 4> decals;

    DecalPaintFinishMaterialData();
    explicit DecalPaintFinishMaterialData(const Material& material);

    void ApplyChanges(Material& material) const override;
    void ApplyBodyWrapChange(Material& material) const;
    void ApplyDecalChange(Material& material) const;
};

/// A decal or livery look: the wraps with gloss values of its own.
struct GlossyFinishMaterialData : DecalPaintFinishMaterialData {
    float reflectionStrength = 0, reflectionPower = 0;
    Color frontColor = kClear;
    float specular = 0, glossiness = 0;

    GlossyFinishMaterialData() = default;
    explicit GlossyFinishMaterialData(const Material& material);

    void ApplyChanges(Material& material) const override;
    void ApplyGlossChanges(Material& material) const;
};

/// Colour n in each finish.
struct CarColorData {
    ColorPaintFinishMaterialData glossyFinish, metalFinish, chromeFinish, matteFinish;

    CarColorData() = default;
    CarColorData(const Material& glossy, const Material& metal, const Material& chrome, const Material& matte);
    /// A finish outside the four changes nothing.
    void ApplyChanges(CarPaintFinish::Type finish, Material& material) const;
};

struct CarDecalData {
    GlossyFinishMaterialData glossyFinish;

    CarDecalData() = default;
    explicit CarDecalData(const Material& glossy) : glossyFinish(glossy) {}
    void ApplyChanges(Material& material) const { glossyFinish.ApplyChanges(material); }
};

/// How one car's colours, decals and police liveries look.
struct CarPaintFinishData {
    std::string CarName;
    std::vector<CarColorData> colorData;
    std::vector<CarDecalData> decalData;
    std::vector<CarDecalData> policeDecalData;

    /// Made from the car's description and "cars/customisation": four colours in four finishes, four decals and the
    /// police livery. Shared by every model of that car.
    static std::shared_ptr<const CarPaintFinishData> ForCar(const std::string& car);
};

/// Hue, saturation and value, each 0..1.
Vec3 ToHsv(Color color);
/// The picked colour's hue with the finish colour's saturation and value, opaque.
Color SpectrumColorFor(Color picked, Color finishColor);
