#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
struct Touch;
}  // namespace ui

/// The column (or row) of a texture `size` pixels across under a handle at `x`, measured from the middle of an image
/// that reaches `minX` to the left and `maxX` to the right. The far edge reads the last pixel, not one past it.
int PickerColumn(float x, float minX, float maxX, float size);

/// The colour bar of the paint spectrum: the player drags the handle along it and the hue under the handle paints the
/// car. Where the handle stands and the colour it picked are kept per car.
class ColorPickerXOnly : public Component {
public:
    bool isDraggable = false;
    Color pickedColor = kWhite;
    Ref<Object> pickerObj;
    Ref<ui::Image> image;  ///< The bar; its texture is read.
    Vec2 pos{0};
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;  ///< Units either side of the bar's middle.
    float PalleteWidth = 0, PalleteHeight = 0;     ///< Pixels of the texture.
    int XVal = 0, YVal = 0;
    Ref<Object> defaultPositionTransform;
    Vec3 PosTemp{0};  ///< The handle's next place.
    float yPositionDefault = 0, zPositionDefault = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnEnter();
    void OnExit() { isDraggable = false; }
    void OnClick(const ui::Touch& touch);
    void SetPickerPosition();
    void SetDefaultColor();
    void ChangedTheColorIfPossible();

private:
    void Measure();
    Color PixelAt(float localX);
    std::string CarName() const;
};

class Cars;

/// The field of shades of the paint spectrum: the player drags the handle anywhere over it and the colour under the
/// handle paints the car. Where the handle stands and the colour it picked are kept per car.
class ColorPicker : public Component {
public:
    bool isDraggable = false;
    Color pickedColor = kWhite;
    Ref<Object> pickerObj;
    Ref<ui::Image> image;                          ///< The field; its texture is read.
    Vec2 pos{0};                                   ///< The last pointer position, from the field's middle.
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;  ///< Units either side of the field's middle.
    float PalleteWidth = 0, PalleteHeight = 0;     ///< Pixels of the texture.
    int XVal = 0, YVal = 0;
    std::string carNameLocal;
    Ref<Cars> cars;
    Ref<Object> defaultPositionTransform;

    /// Where `SetDefaultColor` leaves the handle of a car that has never been painted from the field.
    static constexpr Vec3 kDefaultHandle{28.5176f, 39.24762f, 0};

    void OnEnable() override;
    void OnStart() override;
    void OnEnter();
    void OnExit() { isDraggable = false; }
    void OnClick(const ui::Touch& touch);
    void SetDefaultColor();
    void ChangedTheColorIfPossible();

private:
    void Measure();
    /// The pixel under a point of the field, counted from its middle; rows are counted from the bottom edge up.
    Color PixelAt(Vec2 local);
};

/// Takes the paint spectrum's colour from another colour control, the row of ready-mixed shades, and keeps it per car.
class ColorPickerManager : public Component {
public:
    Color pickedColor = kWhite;
    std::string carNameLocal;
    Ref<Cars> cars;

    void OnEnable() override;
    void OnEnter() {}
    void OnExit() {}
    void ColorChangeInSpectrum(Color color);
    void SetDefaultColor();
    void ChangedTheColorIfPossible();
};

/// The textures of the two pickers, made once.
TexturePtr HueBarTexture();
TexturePtr NeonFieldTexture();
TexturePtr ShadeFieldTexture();
