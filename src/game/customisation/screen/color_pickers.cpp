/*
 * Turns a touch on a colour picture into a paint colour and sends it to the current
 * `CarCustomisation`. A picker measures its frame and picture, maps the touch to a pixel, stores
 * the handle's place under the car's "_Color" key and the colour under its spectrum key, then
 * hands the colour on. `ColorPickerXOnly` reads along one row, `ColorPicker` over the whole field,
 * and `ColorPickerManager` takes a finished colour. When enabled, the first two put the handle
 * back from the stored place.
 */
#include "game/customisation/screen/color_pickers.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/cars/garage/base_garage.h"
#include "game/customisation/car_customisation.h"
#include "game/vehicle/cars.h"

namespace keys = customisation_keys;

// Maps a place measured from the centre to a pixel index. With 100 to each side and 256 pixels, x
// = 50 is 75 percent, so column 192; x = 100 gives 256, which the clamp brings to 255.
int PickerColumn(float x, float minX, float maxX, float size) {
    // A frame without width would divide by zero, and a size below 1 would give the clamp an upper
    // bound under its lower one.
    if (minX + maxX <= 0 || size < 1) return 0;
    const float percent = (x + minX) * 100 / (minX + maxX);
    const int column = static_cast<int>(std::nearbyint(size * percent / 100));
    return std::clamp(column, 0, static_cast<int>(size) - 1);
}

TexturePtr HueBarTexture() {
    // Generated on the first call and shared by later ones. Hue 1 is the same red as hue 0, so the
    // cap keeps the right end just short of it.
    static const TexturePtr bar =
        Texture::Generate(256, 4, [](Vec2 uv) { return Color::Hsv(std::min(uv.x, 0.999f), 0.9f, 1); });
    return bar;
}

// From bottom to top, saturation climbs from 0.12 to 1 while value falls from 1 to 0.7.
TexturePtr ShadeFieldTexture() {
    // Deep along the top, pale along the bottom.
    static const TexturePtr field = Texture::Generate(
        256, 64, [](Vec2 uv) { return Color::Hsv(std::min(uv.x, 0.999f), 0.12f + 0.88f * uv.y, 1 - 0.3f * uv.y); });
    return field;
}

// Value stays at 1 throughout, so the colours differ in hue and in saturation, from 0.25 at the
// bottom to 1 at the top.
TexturePtr NeonFieldTexture() {
    static const TexturePtr field =
        Texture::Generate(128, 64, [](Vec2 uv) { return Color::Hsv(std::min(uv.x, 0.999f), 0.25f + 0.75f * uv.y, 1); });
    return field;
}

// ColorPickerXOnly ---------------------------------------------------------------------------------------------------

std::string ColorPickerXOnly::CarName() const {
    // An empty name means no garage, no visible car or no `Cars` on it; callers then leave the
    // preferences alone.
    const Ref<BaseGarage> garage = BaseGarage::_inst;
    if (!garage || !garage->CurrentVisibleCar()) return "";
    const Cars* cars = garage->CurrentVisibleCar()->Get<Cars>();
    return cars ? cars->carName : "";
}

void ColorPickerXOnly::Measure() {
    const ui::Frame* frame = Self().Get<ui::Frame>();
    // Places count from the frame's centre, so both limits are half its width. `MinX` is a
    // distance and positive, which is why the left end is written `-MinX`.
    if (frame) MinX = MaxX = frame->size.x / 2;
    MinY = MaxY = 0;
    if (image && image->texture) {
        PalleteWidth = static_cast<float>(image->texture->Width());
        PalleteHeight = static_cast<float>(image->texture->Height());
    }
}

Color ColorPickerXOnly::PixelAt(float localX) {
    XVal = PickerColumn(localX, MinX, MaxX, PalleteWidth);
    // Without a picture the last picked colour stands.
    if (!image || !image->texture) return pickedColor;
    // In a picture of 4 rows, a `YVal` of 0 reads row 3.
    const int rows = image->texture->Height();
    // Rows are counted from the bottom.
    return image->texture->Pixel(XVal, std::clamp(rows - 1 - YVal, 0, rows - 1));
}

void ColorPickerXOnly::OnEnable() {
    if (pickerObj) {
        // The handle's height and depth are noted before `SetPickerPosition`, which moves it along
        // x and puts these two back.
        yPositionDefault = pickerObj->LocalPosition().y;
        zPositionDefault = pickerObj->LocalPosition().z;
    }
    SetPickerPosition();
}

void ColorPickerXOnly::OnStart() {
    Measure();
    SetPickerPosition();
}

void ColorPickerXOnly::SetPickerPosition() {
    const std::string car = CarName();
    if (car.empty() || !pickerObj) return;
    Measure();
    PosTemp = Vec3(0);
    const std::vector<float> stored = prefs::GetFloatArray(car + "_Color");
    // A colour taken from the shades row is kept as three numbers; its first stands for the handle's place.
    if (stored.size() >= 2) {
        LogInfo("COLOR SPECTRUM:- setting picker position as per selected color");
        // `OnClick` stores the finger's point unclamped, so it is clamped here: with 100 to each
        // side, a stored 130 puts the handle at 100.
        PosTemp = {std::clamp(stored[0], -MinX, MaxX), 0, 0};
    } else {
        LogInfo("COLOR SPECTRUM:- setting default picker position");
        if (defaultPositionTransform) PosTemp = defaultPositionTransform->LocalPosition();
        // Also recolours the car and stores the colour, but writes no handle place, so the default
        // is used again next time.
        SetDefaultColor();
    }
    PosTemp = {PosTemp.x, yPositionDefault, zPositionDefault};
    pickerObj->SetLocalPosition(PosTemp);
}

void ColorPickerXOnly::SetDefaultColor() {
    LogInfo("COLOR SPECTRUM:- setting default color");
    // Without a default transform, the centre of the bar is read.
    const float x = defaultPositionTransform ? defaultPositionTransform->LocalPosition().x : 0;
    pickedColor = PixelAt(x);
    ChangedTheColorIfPossible();
    const std::string car = CarName();
    if (!car.empty()) keys::WriteColor(keys::SpectrumColor(car), pickedColor);
}

void ColorPickerXOnly::OnEnter() {
    isDraggable = true;
}

void ColorPickerXOnly::OnClick(const ui::Touch& touch) {
    const std::string car = CarName();
    ui::Frame* frame = Self().Get<ui::Frame>();
    // A click counts only once `OnEnter` has set `isDraggable`.
    if (!isDraggable || car.empty() || !pickerObj || !frame) return;
    Measure();
    // Moves the origin to the frame's centre, the one that the limits and `PickerColumn` use.
    const Vec2 local = frame->ToLocal(touch.position) - frame->placement.rect.Centre();
    // The pointer's own point is kept; the handle stays on the bar, however far the finger wanders, since a handle
    // beside the bar would stand over the hint and read as a colour the bar does not hold.
    pos = local;
    PosTemp = {std::clamp(local.x, -MinX, MaxX), yPositionDefault, zPositionDefault};
    pickerObj->SetLocalPosition(PosTemp);
    prefs::SetFloatArray(car + "_Color", {pos.x, pos.y});
    prefs::Save();
    const Vec3 world = pickerObj->Position();
    LogInfo(Format("pickerObj.transform.position : ({0}, {1}, {2})", world.x, world.y, world.z));
    // Reads the colour under the clamped handle, not under the finger, so the two agree.
    pickedColor = PixelAt(PosTemp.x);
    keys::WriteColor(keys::SpectrumColor(car), pickedColor);
    ChangedTheColorIfPossible();
}

void ColorPickerXOnly::ChangedTheColorIfPossible() {
    // With no customisation the colour stays in `pickedColor` and nothing is repainted.
    if (const Ref<CarCustomisation> car = CarCustomisation::instance) car->ColorChangeInSpectrum(pickedColor);
}

// ColorPicker and ColorPickerManager ---------------------------------------------------------------------------------

namespace {

/// The car on show, or none outside the garage.
Cars* CarOnShow() {
    const Ref<BaseGarage> garage = BaseGarage::_inst;
    if (!garage || !garage->CurrentVisibleCar()) return nullptr;
    return garage->CurrentVisibleCar()->Get<Cars>();
}

void HandOn(Color color) {
    if (const Ref<CarCustomisation> car = CarCustomisation::instance) car->ColorChangeInSpectrum(color);
}

}  // namespace

void ColorPicker::Measure() {
    if (const ui::Frame* frame = Self().Get<ui::Frame>()) {
        MinX = MaxX = frame->size.x / 2;
        // Unlike the bar, the field has a height to choose from, so y gets limits too.
        MinY = MaxY = frame->size.y / 2;
    }
    if (image && image->texture) {
        PalleteWidth = static_cast<float>(image->texture->Width());
        PalleteHeight = static_cast<float>(image->texture->Height());
    }
}

Color ColorPicker::PixelAt(Vec2 local) {
    XVal = PickerColumn(local.x, MinX, MaxX, PalleteWidth);
    // The same mapping serves rows, counted from the bottom. With a height of 64 and 32 to each
    // side, y = 32 gives 63, which the read below turns into row 0.
    YVal = PickerColumn(local.y, MinY, MaxY, PalleteHeight);
    if (!image || !image->texture) return pickedColor;
    // A transparent pixel is a colour like any other.
    return image->texture->Pixel(XVal, image->texture->Height() - 1 - YVal);
}

void ColorPicker::OnStart() {
    Measure();
}

void ColorPicker::OnEnable() {
    Cars* shown = CarOnShow();
    if (!shown || !pickerObj) return;
    const std::vector<float> stored = prefs::GetFloatArray(shown->carName + "_Color");
    if (stored.size() >= 2) {
        pickerObj->SetLocalPosition({stored[0], stored[1], 0});
    } else if (defaultPositionTransform) {
        pickerObj->SetLocalPosition(defaultPositionTransform->LocalPosition());
    }
}

void ColorPicker::OnEnter() {
    isDraggable = true;
}

void ColorPicker::OnClick(const ui::Touch& touch) {
    Cars* shown = CarOnShow();
    ui::Frame* frame = Self().Get<ui::Frame>();
    if (!isDraggable || !shown || !pickerObj || !frame) return;
    cars = *shown;
    Measure();
    pos = frame->ToLocal(touch.position) - frame->placement.rect.Centre();
    // The handle follows the finger unclamped; the column and row read the field's edge beyond it.
    pickerObj->SetLocalPosition({pos, 0});
    // Needs no save of its own: `WriteColor` below saves after both values are set.
    prefs::SetFloatArray(shown->carName + "_Color", {pos.x, pos.y});
    pickedColor = PixelAt(pos);
    keys::WriteColor(keys::SpectrumColor(shown->carName), pickedColor);
    ChangedTheColorIfPossible();
}

void ColorPicker::SetDefaultColor() {
    Cars* shown = CarOnShow();
    if (!shown || !pickerObj) return;
    carNameLocal = shown->Self().name;
    Measure();
    const std::vector<float> stored = prefs::GetFloatArray(carNameLocal + "_Color");
    const bool placed = stored.size() >= 2;
    if (placed) pickerObj->SetLocalPosition({stored[0], stored[1], 0});
    // Read before the handle can move to `kDefaultHandle`, and needed in both branches: for the
    // whole colour without a stored place, for its alpha with one.
    const Color under = PixelAt(Vec2(pickerObj->LocalPosition()));
    if (!placed) {
        pickedColor = under;
        pickerObj->SetLocalPosition(kDefaultHandle);
        BaseGarage::SliderColorApplication(pickedColor, false);
    } else {
        // Only red, green and blue are stored, so alpha comes from the pixel under the handle. A
        // missing part reads as 0.
        pickedColor = Color(prefs::GetFloat("ColorCodeOf5thMat_red_" + carNameLocal, 0),
                            prefs::GetFloat("ColorCodeOf5thMat_green_" + carNameLocal, 0),
                            prefs::GetFloat("ColorCodeOf5thMat_blue_" + carNameLocal, 0), under.a);
    }
    ChangedTheColorIfPossible();
}

void ColorPicker::ChangedTheColorIfPossible() {
    HandOn(pickedColor);
}

void ColorPickerManager::OnEnable() {
    if (Cars* shown = CarOnShow()) cars = *shown;
}

void ColorPickerManager::ColorChangeInSpectrum(Color color) {
    Cars* shown = CarOnShow();
    if (!shown) return;
    cars = *shown;
    // Replaces any handle place under this key with the colour's parts. `ColorPickerXOnly` then
    // takes red as x, so 0.8 puts its handle almost at the centre.
    prefs::SetFloatArray(shown->carName + "_Color", {color.r, color.g, color.b});
    pickedColor = color;
    keys::WriteColor(keys::SpectrumColor(shown->carName), color);
    ChangedTheColorIfPossible();
}

void ColorPickerManager::SetDefaultColor() {
    Cars* shown = CarOnShow();
    if (!shown) return;
    carNameLocal = shown->Self().name;
    // Hands on the colour already held and stores nothing.
    ChangedTheColorIfPossible();
}

void ColorPickerManager::ChangedTheColorIfPossible() {
    HandOn(pickedColor);
}
