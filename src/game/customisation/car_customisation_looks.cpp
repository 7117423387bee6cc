/*
 * Turns option numbers into what the car model shows: paint, decals, the police livery with its
 * body kits, rims, spoilers and neon. The slot lists for paint and decals have to be recorded
 * first, because the paint and decal methods write through PaintSlots only to the slots those
 * lists name. Paint, decals and livery share the same slots and the same
 * currentPaintFinishMaterial, so the latest one applied is the one seen. For these looks a
 * negative number means going back to the car's own appearance. Rims, spoilers and kits are built
 * from templates as children of the model, and the previous ones are destroyed first.
 */
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/lib/helpers.h"
#include "game/customisation/car_customisation.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/effects/car_shadow.h"

using PaintFinish = CarPaintFinish::Type;
namespace keys = customisation_keys;

namespace {

constexpr char kCopBustingLayer[] = "CopBusting";

// A missing renderer reads as one without slots, so callers can test the result for emptiness
// instead of testing the renderer.
std::vector<MaterialPtr> SlotsOf(const Ref<MeshRenderer>& renderer) {
    return renderer ? renderer->materials : std::vector<MaterialPtr>{};
}

}  // namespace

// Paint slots.

std::vector<MeshMatIndex> CarCustomisation::GetMatIndices(const std::vector<MaterialPtr>& defaults,
                                                          const std::vector<MaterialPtr>& slots) {
    // Matching is by name, and one default may own several slots: default Body against slots
    // Glass, Body, Trim, Body gives the pairs (Body, 1) and (Body, 3). Empty entries on either
    // side are skipped, but still count towards the index.
    std::vector<MeshMatIndex> found;
    for (const MaterialPtr& wanted : defaults) {
        if (!wanted) continue;
        for (size_t i = 0; i < slots.size(); ++i) {
            // The authored material is what a slot goes back to, whatever copy of it the slot holds now.
            if (slots[i] && slots[i]->name == wanted->name) found.push_back({wanted, static_cast<int>(i)});
        }
    }
    return found;
}

// Works on its own copy of the slot list, so the renderer changes only when the caller assigns the
// result. The indices must come from a list at least as long as this one, since at() throws on an
// index past the end.
std::vector<MaterialPtr> CarCustomisation::GetModifiedMaterials(const MaterialPtr& material,
                                                                std::vector<MaterialPtr> slots,
                                                                const std::vector<MeshMatIndex>& indices) {
    for (const MeshMatIndex& slot : indices) slots.at(slot.index) = material;
    return slots;
}

// The restoring twin: each slot gets the material recorded with its index instead of one shared
// material, which is how different defaults return to their own places.
std::vector<MaterialPtr> CarCustomisation::GetModifiedMaterials(std::vector<MaterialPtr> slots,
                                                                const std::vector<MeshMatIndex>& indices) {
    for (const MeshMatIndex& slot : indices) slots.at(slot.index) = slot.m;
    return slots;
}

// The slots are the model's own renderers rather than the car component's lists, for the same podium model, which
// has no car component and still shows the player's paint.
void CarCustomisation::SetColorMatIndices() {
    // The body list is rebuilt even when it comes out empty, while a door without materials keeps
    // the list it had before.
    _bodyColorMatIndices = GetMatIndices(_defaultColorMaterials, SlotsOf(bodyRenderer));
    if (!SlotsOf(leftDoorRenderer).empty())
        _doorLeftColorMatIndices = GetMatIndices(_defaultColorMaterials, SlotsOf(leftDoorRenderer));
    if (!SlotsOf(rightDoorRenderer).empty())
        _doorRightColorMatIndices = GetMatIndices(_defaultColorMaterials, SlotsOf(rightDoorRenderer));
}

// Same rule as for paint: doors without slots leave their earlier lists alone.
void CarCustomisation::SetDecalMatIndices() {
    // Decals and liveries cover exactly the painted slots.
    _bodyDecalMatIndices = GetMatIndices(_defaultColorMaterials, SlotsOf(bodyRenderer));
    if (!SlotsOf(leftDoorRenderer).empty())
        _doorLeftDecalMatIndices = GetMatIndices(_defaultColorMaterials, SlotsOf(leftDoorRenderer));
    if (!SlotsOf(rightDoorRenderer).empty())
        _doorRightDecalMatIndices = GetMatIndices(_defaultColorMaterials, SlotsOf(rightDoorRenderer));
}

// A null material asks for restoration: each listed slot returns to its recorded material. Any
// other material is put into all the listed slots.
void CarCustomisation::PaintSlots(const MaterialPtr& material, const std::vector<MeshMatIndex>& body,
                                  const std::vector<MeshMatIndex>& left, const std::vector<MeshMatIndex>& right) {
    const auto paint = [&](const Ref<MeshRenderer>& renderer, const std::vector<MeshMatIndex>& slots) {
        // Models without separate doors pass through here, as do renderers whose list is empty,
        // where at() would throw.
        if (!renderer || renderer->materials.empty()) return;
        renderer->materials = material ? GetModifiedMaterials(material, renderer->materials, slots)
                                       : GetModifiedMaterials(renderer->materials, slots);
    };
    paint(bodyRenderer, body);
    paint(leftDoorRenderer, left);
    paint(rightDoorRenderer, right);
}

// Because the decal lists cover the painted slots, this strips the paint as well as the decal. A
// caller that wants paint afterwards has to apply it again.
void CarCustomisation::ResetDecalMaterials() {
    LogInfo("CUSTOMISE --> Resetting decal materials to colors");
    PaintSlots(nullptr, _bodyDecalMatIndices, _doorLeftDecalMatIndices, _doorRightDecalMatIndices);
}

void CarCustomisation::SetColorMaterial(int number, bool isPreview, PaintFinish previewFinish) {
    LogInfo(Format("CUSTOMISE-->Setting Color Number------ {0} Car {1}", number, KeyName()));
    // Stripping comes before the checks, so each early return below leaves the listed slots with
    // their authored materials and not with an old decal.
    ResetDecalMaterials();
    if (!carPaintFinishData || number < 0) return;
    currentPaintFinishMaterial.reset();
    // A preview wins over the upsell's finish, and that one wins over the finish stored for the
    // car.
    const PaintFinish finish = isPreview                                                   ? previewFinish
                               : isForUpsell && _modeForUpsell == CustomiseOptions::COLORS ? currentFinishForUpsell
                                                                                           : CurrentFinish();
    MaterialPtr material = CarPaintFinish::GetMaterial(finish);
    if (!material) return;
    // Numbers below ColorSpectrumIndex are presets from the paint data; from that index on, the
    // colour is the one the player picked and stored under the car's key.
    if (number < ColorSpectrumIndex) {
        // Such a car shows its first colour as the untouched body list. The doors already went
        // back to their defaults in ResetDecalMaterials, and currentPaintFinishMaterial stays
        // empty because no finish is in use.
        if (number == 0 && CarScript() && CarScript()->showDefaultMatrialForFirstColor && bodyRenderer) {
            bodyRenderer->materials = CarScript()->originalMaterials;
            return;
        }
        // A preset that the car's paint data lacks keeps the finish's own colour.
        if (static_cast<size_t>(number) < carPaintFinishData->colorData.size())
            carPaintFinishData->colorData[number].ApplyChanges(finish, *material);
    } else {
        const std::string key = keys::SpectrumColor(KeyName());
        // With no stored colour the car keeps the authored materials restored above.
        if (!keys::HasColor(key)) return;
        material->SetColor("_Color", SpectrumColorFor(keys::ReadColor(key), material->GetColor("_Color")));
    }
    // Recorded only once the colour is settled, so the returns after the reset above leave no
    // finish material behind.
    currentPaintFinishMaterial = material;
    PaintSlots(material, _bodyColorMatIndices, _doorLeftColorMatIndices, _doorRightColorMatIndices);
}

// Takes the colour directly instead of reading the stored one, so a colour can be shown before it
// is saved. A preview uses the finish selected on the screen, not the car's current one.
void CarCustomisation::SetColorMaterial(int number, Color spectrum, bool isPreview) {
    LogInfo(Format("CUSTOMISE-->Setting Color Number------ {0} Car {1} spectrum colorPara : {2}", number, KeyName(),
                   spectrum.ToHex()));
    LogInfo(Format("Car name {0} color spectrum.", KeyName()));
    ResetDecalMaterials();
    if (number < 0) return;
    currentPaintFinishMaterial.reset();
    MaterialPtr material = CarPaintFinish::GetMaterial(isPreview ? selectedFinish : CurrentFinish());
    if (!material) return;
    material->SetColor("_Color", SpectrumColorFor(spectrum, material->GetColor("_Color")));
    currentPaintFinishMaterial = material;
    PaintSlots(material, _bodyColorMatIndices, _doorLeftColorMatIndices, _doorRightColorMatIndices);
}

void CarCustomisation::SetAtlasMaterial(const std::vector<AtlasPair>& pairs) {
    if (!bodyRenderer) return;
    std::vector<MaterialPtr> slots = bodyRenderer->materials;
    // Pairs apply in order to the same working list, so a later pair sees the result of an earlier
    // one: with A to B followed by B to C, a slot holding A ends up with C. The renderer gets the
    // finished list in one assignment.
    for (const AtlasPair& pair : pairs) {
        if (!pair.AtlasMaterial) continue;
        for (MaterialPtr& slot : slots) {
            if (slot && slot->name == pair.AtlasMaterial->name) slot = pair.MaterialToSwitch;
        }
    }
    bodyRenderer->materials = std::move(slots);
}

// Copies the car's own upsell pairs into the form the other overload takes; a car without pairs
// keeps its materials.
void CarCustomisation::SetAtlasMaterial() {
    const Cars* cars = CarScript();
    if (!cars || cars->atlasMaterialsForUpsell.empty()) return;
    std::vector<AtlasPair> pairs;
    for (const auto& pair : cars->atlasMaterialsForUpsell) pairs.push_back({pair.AtlasMaterial, pair.MaterialToSwitch});
    SetAtlasMaterial(pairs);
}

// Decals and the police livery.

void CarCustomisation::SetDecalMaterial(int number) {
    LogInfo(Format("CUSTOMISE-->Setting Decal Number------ {0}", number));
    // Missing paint data is passed on as null rather than stopping here, because a negative number
    // must still remove the decal.
    CoverBody(carPaintFinishData ? &carPaintFinishData->decalData : nullptr, number);
}

void CarCustomisation::SetPoliceDecalMaterial(int number) {
    CoverBody(carPaintFinishData ? &carPaintFinishData->policeDecalData : nullptr, number);
}

void CarCustomisation::CoverBody(const std::vector<CarDecalData>* looks, int number) {
    // Tested before the list, so removal works without any decal data. The stored colour is
    // painted again because the reset strips it together with the decal.
    if (number < 0) {
        ResetDecalMaterials();
        if (isColor()) SetColorMaterial(_colorNumber);
        return;
    }
    // A number past the end leaves the car as it is: with three looks, 2 is applied and 3 is
    // ignored.
    if (!looks || static_cast<size_t>(number) >= looks->size()) return;
    // Always on a glossy base, whatever the car's finish; the stored colour and finish stay as they were.
    currentPaintFinishMaterial = CarPaintFinish::GetMaterial(PaintFinish::GLOSSY);
    if (!currentPaintFinishMaterial) return;
    (*looks)[number].ApplyChanges(*currentPaintFinishMaterial);
    PaintSlots(currentPaintFinishMaterial, _bodyDecalMatIndices, _doorLeftDecalMatIndices, _doorRightDecalMatIndices);
}

void CarCustomisation::ApplyPoliceCarMod(int number, bool isForPreview) {
    // Old kits go first, so applying the livery twice does not stack two sets, and a negative
    // number serves to remove them. The livery's material is not touched on that path; the caller
    // has to restore the paint.
    RemoveAllBodyKits();
    if (number < 0) return;
    SetPoliceDecalMaterial(number);
    // Previews and the police upsell show the livery without recording it as the car's choice.
    if (!isForPreview && !(isForUpsell && _modeForUpsell == CustomiseOptions::POLICE_DECAL))
        _policeDecalNumber = number;
    // The kit presets are a separate list that may be shorter than the liveries; a number beyond
    // it gets the livery without kits.
    if (static_cast<size_t>(number) >= _policeCarPresets.size()) return;
    for (const BodyKit& kit : _policeCarPresets[number].bodyKits) AddBodyKit(kit);
}

void CarCustomisation::RemoveAllBodyKits() {
    LogInfo("RemoveAllBodyKits");
    // A kit may already be gone, hence the test. The list is cleared afterwards so that
    // GetPoliceLightTransfom does not search destroyed kits.
    for (const Ref<Object>& kit : customBodyKits) {
        if (kit) Destroy(*kit);
    }
    customBodyKits.clear();
}

void CarCustomisation::AddBodyKit(const BodyKit& kit) {
    if (!carBody || !kit._part) return;
    customBodyKits.push_back(
        InstantiateAsChild(kit._part, *carBody, kit.name, kit._positionOffset, kit._scale, kit._rotation));
    Cars* cars = CarScript();
    // Looked up again after each kit, since the lights arrive with one particular kit and the
    // order of the preset decides when. Until then the lookup yields null.
    if (cars && !cars->copBustingCar) cars->SetPoliceLight(GetPoliceLightTransfom());
}

Object* CarCustomisation::GetPoliceLightTransfom() const {
    for (const Ref<Object>& kit : customBodyKits) {
        if (!kit) continue;
        LogInfo("customBodyKits name: " + kit->name);
        // The first kit whose name contains this text ends the search, even if it has no "Lights"
        // child; the result is null then.
        if (kit->name.find("Police_Lights") == std::string::npos) continue;
        Object* lights = kit->FindChild("Lights");
        LogInfo(Format("customBodyKits[i].transform.Find(Lights) {0}", lights ? lights->name : "null"));
        return lights;
    }
    return nullptr;
}

Object& CarCustomisation::InstantiateAsChild(const Builder& part, Object& parent, std::string_view name, Vec3 position,
                                             Vec3 scale, Vec3 euler) {
    // Position, scale and angles are local to the parent, so they are set after the copy has been
    // attached to it.
    Object& copy = Instantiate(part, name, &parent);
    copy.SetLocalPosition(position).SetLocalScale(scale).SetLocalEuler(euler);
    const Cars* cars = CarScript();
    // Parts added to such a car have to join its layer too, children included, because a new copy
    // comes with the template's layers.
    if (cars && cars->copBustingCar) {
        const int layer = LayerNamed(kCopBustingLayer);
        ObjectExtensions::RunOnChildrenRecursive(&copy, [layer](Object& part) { part.SetLayer(layer); });
    }
    return copy;
}

// Rims.

// The wheels come from the model's own list, not from the driving component: the level end's podium shows the
// player's car as a bare model, with no driving component, and its rims must still be the ones the player chose.
std::vector<Ref<Object>> CarCustomisation::WheelHolders() {
    // A wheel's first child is the holder that rims hang from. Wheels without children are
    // skipped, so the list can be shorter than the model's wheel list.
    std::vector<Ref<Object>> holders;
    for (const Ref<Object>& wheel : wheels) {
        if (wheel && wheel->ChildCount() > 0) holders.push_back(wheel->Child(0));
    }
    return holders;
}

void CarCustomisation::DestroyChildrens(Object& parent) {
    // The child list is copied first, so that destroying a child cannot disturb the list being
    // walked.
    for (Object* child : std::vector<Object*>(parent.Children())) Destroy(*child);
}

void CarCustomisation::SetRims(int number) {
    LogInfo(Format("CUSTOMISE-->Setting Rims Number------ {0} Car {1}", number, KeyName()));
    const std::vector<Ref<Object>> holders = WheelHolders();
    // Only what hangs in the holders is destroyed; the holders stay and receive the new rims
    // below.
    for (const Ref<Object>& holder : holders) DestroyChildrens(*holder);
    _carWheels.clear();
    // With four rims, 0 to 3 pick an option, while -1 and 4 both fall back to the default rim.
    const bool isOption = number >= 0 && static_cast<size_t>(number) < _rimObjects.size();
    const Builder& rim = isOption ? _rimObjects[number]._rim : _defaultRim;
    if (rim) {
        for (const Ref<Object>& holder : holders) _carWheels.push_back(InstantiateAsChild(rim, *holder, "Rim"));
    }
    SetCarWheel_Scale_OffSet(isOption ? number : -1);
}

// Expects -1 for the default rim or a valid index, because at() throws on others. The scale is
// shared by all rims, but the sideways offset belongs to the option, so a default rim keeps the
// position it was created with.
void CarCustomisation::SetCarWheel_Scale_OffSet(int number) {
    for (const Ref<Object>& rim : _carWheels) {
        if (!rim) continue;
        rim->SetLocalScale(Vec3(_rimScale));
        if (number >= 0) rim->SetLocalPosition({_rimObjects.at(number)._xOffset, 0, 0});
    }
}

// Spoilers.

void CarCustomisation::SetSpoiler(int number) {
    LogInfo(Format("CUSTOMISE-->Setting Spoiler Number------ {0} Car {1}", number, KeyName()));
    if (_defaultSpoiler) _defaultSpoiler->SetActive(false);
    if (_currentSpoiler) Destroy(*_currentSpoiler);
    _currentSpoiler = {};
    // An unknown number or a model without an anchor ends with the car's own spoiler visible
    // again, so hiding it above cannot leave the car bare.
    if (number < 0 || static_cast<size_t>(number) >= _spoilerObjects.size() || !SpoilerAnchor) {
        if (_defaultSpoiler) _defaultSpoiler->SetActive(true);
        return;
    }
    Object& spoiler = InstantiateAsChild(_spoilerObjects[number]._spoiler, *SpoilerAnchor, "Spoiler");
    // Set after the copy is made, so on the spoiler's top object the car's layer replaces the one
    // InstantiateAsChild may have given it.
    spoiler.SetLayer(Self().Layer());
    // Has to be assigned before the offsets, which are applied through _currentSpoiler.
    _currentSpoiler = spoiler;
    SetSpoilerOffsets(number);
}

void CarCustomisation::SetSpoilerOffsets(int number) {
    if (number < 0 || !_currentSpoiler) return;
    const SpoilerPreset& preset = _spoilerObjects.at(number);
    // Only x and y of the preset count: an offset of (0.1, 0.2, 0.5) places the spoiler at (0.1,
    // 0.2, 0) from its anchor.
    _currentSpoiler->SetLocalPosition({preset._positionOffset.x, preset._positionOffset.y, 0});
    _currentSpoiler->SetLocalScale(preset._scale);
}

void CarCustomisation::SetSpoilerColor(Color color) {
    // An unchanged colour stops here, so nothing is written to the material or passed to
    // Set_spoilerColor.
    if (!SpoilerMaterial || SpoilerMaterial->GetColor("_Color") == color) return;
    LogInfo("Setting Spoiler Color " + color.ToHex());
    SpoilerMaterial->SetColor("_Color", color);
    Set_spoilerColor(color);
}

// Neon.

void CarCustomisation::ShowShadow(bool shown) {
    if (_shadow) _shadow->SetActive(shown);
    // The shadow's keeper shows it whenever the car stands on the road; it must know that the glow lies there.
    if (CarShadow* keeper = Self().Get<CarShadow>()) keeper->shown = shown;
}

void CarCustomisation::SetNeonLights(int number) {
    LogInfo(Format("CUSTOMISE-->Setting Neon Number------ {0} Car {1}", number, KeyName()));
    // Shadow and glow exclude each other: a negative number shows the shadow and hides the glow,
    // zero and above the reverse.
    ShowShadow(number < 0);
    if (_glow) _glow->SetActive(number >= 0);
    if (number < 0) return;
    if (number == NeonSpectrumIndex) {
        // The key uses the name from thisCar when there is one, the same name the screen saves the
        // picked colour under.
        const std::string name = thisCar ? thisCar->_CarName : KeyName();
        return SetNeonLightFromSpectrum(keys::ReadColor(keys::SpectrumNeon(name)));
    }
    if (NeonMaterial && static_cast<size_t>(number) < _neonColors.size()) SetNeonLightFromSpectrum(_neonColors[number]);
}

void CarCustomisation::SetNeonLightFromSpectrum(Color color, bool isReset) {
    ShowShadow(isReset);
    if (_glow) _glow->SetActive(!isReset);
    if (isReset) return;
    if (NeonMaterial) NeonMaterial->SetColor("_Color", color);
    // The tube is drawn opaque whatever the alpha, while the glow's material above keeps the alpha
    // of the colour.
    if (NeonTubeMaterial) NeonTubeMaterial->SetColor("_Color", color.WithAlpha(1));
    // The pool of light on the road follows the glow; a clear colour lights nothing.
    if (_glow) {
        for (Light* pool : _glow->GetAllInChildren<Light>(true)) pool->color = color.WithAlpha(1).Shaded(color.a);
    }
}

// Gives the colour a number stands for without touching the car; numbers outside the list give
// kClear.
Color CarCustomisation::GetNeonLight(int number) const {
    if (number == NeonSpectrumIndex)
        return keys::ReadColor(keys::SpectrumNeon(thisCar ? thisCar->_CarName : KeyName()));
    return number >= 0 && static_cast<size_t>(number) < _neonColors.size() ? _neonColors[number] : kClear;
}

// Icons.

TexturePtr CarCustomisation::GetDecalIcon(int number) const {
    return number >= 0 && static_cast<size_t>(number) < _decalIcons.size() ? _decalIcons[number] : nullptr;
}

namespace {

/// The icon that an option's template carries, read from a copy that is never shown.
TexturePtr IconOf(const Builder& option) {
    // The icon is a component that exists only once the template has run, so a throwaway object is
    // built to read it. The object is made inactive before the template fills it.
    if (!option) return nullptr;
    Object& probe = Object::Create("OptionIcon").SetActive(false);
    option(probe);
    const CustomOptionIcon* icon = probe.Get<CustomOptionIcon>();
    // The texture has to be taken before the probe is destroyed, because the icon component goes
    // with it.
    TexturePtr found = icon ? icon->Icon : nullptr;
    Destroy(probe);
    return found;
}

}  // namespace

// Each call builds and destroys a probe object, so it costs more than GetDecalIcon, which reads a
// list. The same goes for spoiler icons.
TexturePtr CarCustomisation::GetRimIcon(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= _rimObjects.size()) return nullptr;
    return IconOf(_rimObjects[number]._rim);
}

TexturePtr CarCustomisation::GetSpoilerIcon(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= _spoilerObjects.size()) return nullptr;
    return IconOf(_spoilerObjects[number]._spoiler);
}
