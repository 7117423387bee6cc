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

int PickerColumn(float x, float minX, float maxX, float size) {
    if (minX + maxX <= 0 || size < 1) return 0;
    const float percent = (x + minX) * 100 / (minX + maxX);
    const int column = static_cast<int>(std::nearbyint(size * percent / 100));
    return std::clamp(column, 0, static_cast<int>(size) - 1);
}

TexturePtr HueBarTexture() {
    static const TexturePtr bar =
        Texture::Generate(256, 4, [](Vec2 uv) { return Color::Hsv(std::min(uv.x, 0.999f), 0.9f, 1); });
    return bar;
}

TexturePtr NeonFieldTexture() {
    static const TexturePtr field =
        Texture::Generate(128, 64, [](Vec2 uv) { return Color::Hsv(std::min(uv.x, 0.999f), 0.25f + 0.75f * uv.y, 1); });
    return field;
}

// ColorPickerXOnly ---------------------------------------------------------------------------------------------------

std::string ColorPickerXOnly::CarName() const {
    const Ref<BaseGarage> garage = BaseGarage::_inst;
    if (!garage || !garage->CurrentVisibleCar()) return "";
    const Cars* cars = garage->CurrentVisibleCar()->Get<Cars>();
    return cars ? cars->carName : "";
}

void ColorPickerXOnly::Measure() {
    const ui::Frame* frame = Self().Get<ui::Frame>();
    if (frame) MinX = MaxX = frame->size.x / 2;
    MinY = MaxY = 0;
    if (image && image->texture) {
        PalleteWidth = static_cast<float>(image->texture->Width());
        PalleteHeight = static_cast<float>(image->texture->Height());
    }
}

Color ColorPickerXOnly::PixelAt(float localX) {
    XVal = PickerColumn(localX, MinX, MaxX, PalleteWidth);
    if (!image || !image->texture) return pickedColor;
    const int rows = image->texture->Height();
    // Rows are counted from the bottom.
    return image->texture->Pixel(XVal, std::clamp(rows - 1 - YVal, 0, rows - 1));
}

void ColorPickerXOnly::OnEnable() {
    if (pickerObj) {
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
    Vec3 place(0);
    const std::vector<float> stored = prefs::GetFloatArray(car + "_Color");
    if (stored.size() == 2) {
        LogInfo("COLOR SPECTRUM:- setting picker position as per selected color");
        place = {std::clamp(stored[0], -MinX, MaxX), 0, 0};
    } else {
        LogInfo("COLOR SPECTRUM:- setting default picker position");
        if (defaultPositionTransform) place = defaultPositionTransform->LocalPosition();
        SetDefaultColor();
    }
    pickerObj->SetLocalPosition({place.x, yPositionDefault, zPositionDefault});
}

void ColorPickerXOnly::SetDefaultColor() {
    LogInfo("COLOR SPECTRUM:- setting default color");
    const float x = defaultPositionTransform ? defaultPositionTransform->LocalPosition().x : 0;
    pickedColor = PixelAt(x);
    ChangedTheColorIfPossible();
    const std::string car = CarName();
    if (!car.empty()) keys::WriteColor(keys::SpectrumColor(car), pickedColor);
}

void ColorPickerXOnly::OnEnter(const ui::Touch& touch) {
    isDraggable = true;
    OnClick(touch);
}

void ColorPickerXOnly::OnClick(const ui::Touch& touch) {
    const std::string car = CarName();
    ui::Frame* frame = Self().Get<ui::Frame>();
    if (!isDraggable || car.empty() || !pickerObj || !frame) return;
    Measure();
    const Vec2 local = frame->ToLocal(touch.position) - frame->placement.rect.Centre();
    // The handle stays on the bar, however far the finger wanders.
    const float x = std::clamp(local.x, -MinX, MaxX);
    pos = {x, yPositionDefault};
    pickerObj->SetLocalPosition({x, yPositionDefault, zPositionDefault});
    prefs::SetFloatArray(car + "_Color", {pos.x, pos.y});
    prefs::Save();
    const Vec3 world = pickerObj->Position();
    LogInfo(Format("pickerObj.transform.position : ({0}, {1}, {2})", world.x, world.y, world.z));
    pickedColor = PixelAt(x);
    keys::WriteColor(keys::SpectrumColor(car), pickedColor);
    ChangedTheColorIfPossible();
}

void ColorPickerXOnly::ChangedTheColorIfPossible() {
    if (const Ref<CarCustomisation> car = CarCustomisation::instance) car->ColorChangeInSpectrum(pickedColor);
}

// UIColorPicker ------------------------------------------------------------------------------------------------------

Vec2 UIColorPicker::HandlePosition() const {
    return handle ? Vec2(handle->LocalPosition()) : Vec2(0);
}

void UIColorPicker::SetHandlePosition(Vec2 local) {
    if (handle) handle->SetLocalPosition({local, 0});
}

Color UIColorPicker::ColorUnderHandle() const {
    const ui::Frame* frame = Self().Get<ui::Frame>();
    if (!frame || !field || !field->texture) return kWhite;
    const Vec2 half = frame->size / 2.f;
    const Vec2 at = HandlePosition();
    const TexturePtr& texture = field->texture;
    const int column = PickerColumn(at.x, half.x, half.x, static_cast<float>(texture->Width()));
    const int row = PickerColumn(at.y, half.y, half.y, static_cast<float>(texture->Height()));
    return texture->Pixel(column, texture->Height() - 1 - row);
}

void UIColorPicker::SetDefaultColor() {
    SetHandlePosition({0, 0});
    onPicked.Raise(ColorUnderHandle());
}

void UIColorPicker::Drag(const ui::Touch& touch) {
    ui::Frame* frame = Self().Get<ui::Frame>();
    if (!frame) return;
    const Vec2 half = frame->size / 2.f;
    const Vec2 local = frame->ToLocal(touch.position) - frame->placement.rect.Centre();
    SetHandlePosition(glm::clamp(local, -half, half));
    onPicked.Raise(ColorUnderHandle());
}
