/*
 * Ties a car model's look to preferences stored under its car's name. Reading or assigning a
 * choice such as `_colorNumber` runs a reader or writer method, so a plain assignment saves at
 * once and, for paint, decals and livery, can also switch the stored paint mode. OnCreate finds
 * the scripts and the car's record, then OnStart binds again, indexes the material slots and lets
 * ApplyCustomOptions put on the stored look, with an upsell offer laid over it. Tap handlers show
 * an option and store it if it is unlocked. `instance` and `isForUpsell` are shared by all models,
 * so creating one changes what the others see.
 */
#include "game/customisation/car_customisation.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/car_customisation_utility.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

using PaintFinish = CarPaintFinish::Type;
namespace keys = customisation_keys;

// The public references are declared before the Choice members they refer to, so they are bound
// first. That is allowed because binding reads nothing, but no choice may be read or assigned
// until its Choice has been constructed.
CarCustomisation::CarCustomisation()
    : _colorNumber(colorChoice),
      _decalNumber(decalChoice),
      _rimNumber(rimChoice),
      _spoilerNumber(spoilerChoice),
      _neonNumber(neonChoice),
      _policeDecalNumber(policeChoice),
      colorChoice(*this, &CarCustomisation::ReadColorNumber, &CarCustomisation::WriteColorNumber),
      decalChoice(*this, &CarCustomisation::ReadDecalNumber, &CarCustomisation::WriteDecalNumber),
      rimChoice(*this, &CarCustomisation::ReadRimNumber, &CarCustomisation::WriteRimNumber),
      spoilerChoice(*this, &CarCustomisation::ReadSpoilerNumber, &CarCustomisation::WriteSpoilerNumber),
      neonChoice(*this, &CarCustomisation::ReadNeonNumber, &CarCustomisation::WriteNeonNumber),
      policeChoice(*this, &CarCustomisation::ReadPoliceDecalNumber, &CarCustomisation::WritePoliceDecalNumber) {}

// Choices.

PaintFinish CarCustomisation::CurrentFinish() const {
    // The offered finish counts only while a colour is on offer; an upsell of rims, for instance,
    // still reports the stored finish.
    if (isForUpsell && _modeForUpsell == CustomiseOptions::COLORS) return currentFinishForUpsell;
    return CarCustomisationUtility::CurrentFinishForCar(KeyName());
}

void CarCustomisation::SetCurrentFinish(PaintFinish finish) {
    LogInfo(Format("Setting {0} Finish", EnumName(finish)));
    prefs::SetInt(keys::Finish(KeyName()), static_cast<int>(finish));
    prefs::Save();
}

// Despite reading like a getter, this can write: on a decal-only car with no stored mode it saves
// DECAL, so later calls find the key. Other cars without a key get mode 0 and nothing is saved.
CarPaintMode CarCustomisation::_currentPaintMode() {
    const std::string key = keys::PaintMode(KeyName());
    if (!prefs::Has(key) && (_modes & 3) == static_cast<int>(CustomiseOptions::DECALS)) {
        // A car that can only wear decals starts in one.
        prefs::SetInt(key, static_cast<int>(CarPaintMode::DECAL));
        prefs::Save();
    }
    return static_cast<CarPaintMode>(prefs::GetInt(key, 0));
}

// Takes the old look off before storing the new mode. The stored mode must be read first, because
// the comparison decides what has to be undone. Staying in the same mode, or going from COLOR to
// DECAL, changes no materials here.
void CarCustomisation::Set_currentPaintMode(CarPaintMode mode) {
    const CarPaintMode stored = CarDynamicData::CurrentPaintModeForTheCar(KeyName());
    if (mode == CarPaintMode::COLOR && stored == CarPaintMode::DECAL) {
        ResetDecalMaterials();
        // The writers switch mode before they save their number, so this paints the previously
        // stored colour. Tapping colour 2 on a car in decal mode paints the old colour here, then
        // stores 2, and ColorOptionClicked then paints 2.
        if (isColor()) SetColorMaterial(_colorNumber);
    } else if (mode != CarPaintMode::POLICE_DECAL && stored == CarPaintMode::POLICE_DECAL) {
        // The livery comes off before any decal or colour goes back on.
        ApplyPoliceCarMod(-1);
        if (mode == CarPaintMode::DECAL && isDecal()) SetDecalMaterial(_decalNumber);
        if (mode == CarPaintMode::COLOR) {
            ResetDecalMaterials();
            if (isColor()) SetColorMaterial(_colorNumber);
        }
    }
    prefs::SetInt(keys::PaintMode(KeyName()), static_cast<int>(mode));
    prefs::Save();
}

// Colour numbers are kept per finish and looked up under `selectedFinish`, so that field must be
// set before `_colorNumber` is read or assigned.
int CarCustomisation::ReadColorNumber() const {
    return CarCustomisationUtility::GetSelectedColorNumber(KeyName(), selectedFinish);
}

// Saves the finish together with the number, so that the pair can be found again at the next
// dressing. A negative number is stored as well but leaves the paint mode alone.
void CarCustomisation::WriteColorNumber(int value) {
    if (value >= 0) Set_currentPaintMode(CarPaintMode::COLOR);
    SetCurrentFinish(selectedFinish);
    prefs::SetInt(keys::ColorNumber(KeyName(), selectedFinish), value);
    prefs::Save();
}

// The key argument is a function that builds the preference key from the car's name, which lets
// one method serve several kinds.
void CarCustomisation::Store(const keys::CarKey& key, int value) const {
    prefs::SetInt(key(KeyName()), value);
    prefs::Save();
}

int CarCustomisation::ReadDecalNumber() const {
    return CarCustomisationUtility::GetSelectedDecalNumber(KeyName());
}

void CarCustomisation::WriteDecalNumber(int value) {
    // The mode switch goes through `instance`, while the number is stored under this model's own
    // car name. Without an instance the number is still saved and the mode stays as it was.
    if (value >= 0 && instance) instance->Set_currentPaintMode(CarPaintMode::DECAL);
    Store(keys::DecalNumber, value);
}

int CarCustomisation::ReadRimNumber() const {
    return CarCustomisationUtility::GetSelectedRimNumber(KeyName());
}

// Rims, spoilers and neon sit alongside any paint, so their writers leave the paint mode alone.
void CarCustomisation::WriteRimNumber(int value) {
    Store(keys::RimNumber, value);
}

int CarCustomisation::ReadSpoilerNumber() const {
    return CarCustomisationUtility::GetSelectedSpoilerNumber(KeyName());
}

void CarCustomisation::WriteSpoilerNumber(int value) {
    Store(keys::SpoilerNumber, value);
}

int CarCustomisation::ReadNeonNumber() const {
    return CarCustomisationUtility::GetSelectedNeonNumber(KeyName());
}

void CarCustomisation::WriteNeonNumber(int value) {
    Store(keys::NeonNumber, value);
}

int CarCustomisation::ReadPoliceDecalNumber() const {
    return CarCustomisationUtility::GetSelectedPoliceDecalNumber(KeyName());
}

void CarCustomisation::WritePoliceDecalNumber(int value) {
    if (value >= 0 && instance) instance->Set_currentPaintMode(CarPaintMode::POLICE_DECAL);
    Store(keys::PoliceDecalNumber, value);
}

// Finds a choice through a table of member pointers. The const_cast lets the const StoredNumber
// and the writing StoreNumber share this lookup. The value must be exactly one kind: a combination
// of bits matches no row and gives null.
CarCustomisation::Choice* CarCustomisation::ChoiceOf(CustomiseOptions kind) const {
    static constexpr std::pair<CustomiseOptions, Choice CarCustomisation::*> kChoices[] = {
        {CustomiseOptions::COLORS, &CarCustomisation::colorChoice},
        {CustomiseOptions::DECALS, &CarCustomisation::decalChoice},
        {CustomiseOptions::RIMS, &CarCustomisation::rimChoice},
        {CustomiseOptions::SPOILERS, &CarCustomisation::spoilerChoice},
        {CustomiseOptions::NEONS, &CarCustomisation::neonChoice},
        {CustomiseOptions::POLICE_DECAL, &CarCustomisation::policeChoice},
    };
    for (const auto& [each, choice] : kChoices) {
        if (each == kind) return const_cast<Choice*>(&(this->*choice));
    }
    return nullptr;
}

int CarCustomisation::StoredNumber(CustomiseOptions kind) const {
    const Choice* choice = ChoiceOf(kind);
    return choice ? static_cast<int>(*choice) : -1;
}

// The assignment runs the kind's writer, with its save and any change of paint mode. A kind
// without a choice is ignored.
void CarCustomisation::StoreNumber(CustomiseOptions kind, int number) {
    if (Choice* choice = ChoiceOf(kind)) *choice = number;
}

Color CarCustomisation::_spoilerColor() const {
    return keys::ReadColor(keys::SpoilerColor(KeyName()), {1, 0, 0, 1});
}

void CarCustomisation::Set_spoilerColor(Color color) {
    keys::WriteColor(keys::SpoilerColor(KeyName()), color);
}

Color CarCustomisation::spoilerColor() const {
    // Reads the live material first, so a colour put on the material but not stored is reported
    // too.
    return SpoilerMaterial ? SpoilerMaterial->GetColor("_Color") : _spoilerColor();
}

// Glossy colour 0 counts as unpainted, while colour 0 in another finish counts as a choice. So
// glossy 0 gives false, glossy 1 gives true, a non-glossy 0 gives true, and -1 gives false in any
// finish.
bool CarCustomisation::isColorApplied() const {
    const int number = _colorNumber;
    const bool glossy = CurrentFinish() == PaintFinish::GLOSSY;
    return (number > 0 && glossy) || (number >= 0 && !glossy);
}

bool CarCustomisation::isAnyCustomisationApplied() const {
    return isColorApplied() || _decalNumber >= 0 || _neonNumber >= 0 || _rimNumber >= 0 || _spoilerNumber >= 0 ||
           _policeDecalNumber >= 0;
}

Cars* CarCustomisation::CarScript() {
    if (!lookedUpScripts) {
        // Set before the lookups and whatever they find, so the search runs once per model; a
        // component added afterwards is not picked up here.
        lookedUpScripts = true;
        _carScript = Self().Get<Cars>();
        _carControlScript = Self().Get<VehicleControl>();
    }
    return _carScript ? &*_carScript : nullptr;
}

VehicleControl* CarCustomisation::CarControlScript() {
    // Called for its side effect: the one lookup fills both script references.
    CarScript();
    return _carControlScript ? &*_carControlScript : nullptr;
}

// A model without a car component still binds by the car it shows: the level end's podium builds the player's car as a
// bare model, and left unbound it would stand there in its factory paint whatever the player chose.
std::string CarCustomisation::KeyName() const {
    if (_carScript) return _carScript->carName;
    // Covers calls made before CarScript has cached the component; being const, this method cannot
    // cache it itself.
    if (const Cars* cars = Self().Get<Cars>()) return cars->carName;
    return modelName;
}

// Binding and dressing.

void CarCustomisation::SetThisCarDataIfPossible() {
    const std::string name = KeyName();
    if (name.empty() || !CarDynamicData::carDynamicData) return;
    for (const CarRecord& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (!car || car->_CarName != name) continue;
        thisCar = car;
        // Must come before the isColor test, which reads these bits.
        _modes = car->_CustomiseOption;
        if (isColor()) {
            // The palette starts with four clear entries and this method runs at both creation and
            // start. Without clearing, a car with 5 colour rows would end up with 14 entries after
            // two runs instead of 5.
            _ColorPalletes.clear();
            for (const FinishOptionPricing& color : car->_ColorPricing) _ColorPalletes.push_back(color.color);
        }
        return;
    }
}

// Takes over `instance` and, at the end, lowers the upsell flag shared by all models. An upsell
// therefore has to be set up after the last model is created, or it is dropped.
void CarCustomisation::OnCreate() {
    instance = *this;
    CarScript();
    if (!thisCar && CarDynamicData::carDynamicData) thisCar = CarDynamicData::Find(KeyName());
    if (!carBody) {
        if (Object* body = Self().FindChild("Body")) carBody = *body;
    }
    SetThisCarDataIfPossible();
    isForUpsell = false;
}

void CarCustomisation::OnStart() {
    // Tries again, since the catalogue may not have been there at creation.
    SetThisCarDataIfPossible();
    if (CarCustomisationUI::instance) CarCustomisationUI::instance->ShowCustomiseOptions();
    // A car that supports no options, or has no name to look choices up by, keeps the look it was
    // built with. The screen has been refreshed by then either way.
    if (_modes == 0 || KeyName().empty()) return;
    SetColorMatIndices();
    SetDecalMatIndices();
    ApplyCustomOptions(false);
}

// Dresses in layers: stored paint first, then rims, spoiler and neon, then the upsell offer on
// top. Later layers rely on the earlier ones being in place.
void CarCustomisation::ApplyCustomOptions(bool fromPoliceDecalBack) {
    CarPaintFinish::Initialise();
    // Must precede the reads of `_colorNumber`, whose key depends on this finish. During a colour
    // upsell it becomes the offered finish, so the stored number is looked up under that one.
    selectedFinish = CurrentFinish();

    const CarPaintMode mode = _currentPaintMode();
    if (mode == CarPaintMode::COLOR && isColor()) {
        SetColorMaterial(_colorNumber);
    } else if (mode == CarPaintMode::DECAL && isDecal()) {
        SetDecalMaterial(_decalNumber);
    } else if ((!isForUpsell || _neonNumberForUpsell >= 0) && isPoliceDecal()) {
        ApplyPoliceCarMod(_policeDecalNumber);
    }

    if (isRim()) SetRims(_rimNumber);
    if (isSpoiler()) SetSpoiler(_spoilerNumber);
    if (isNeon()) SetNeonLights(_neonNumber);

    // A car without colour options has no stored paint to return to when its livery is taken off,
    // so it falls back to glossy colour 0.
    if (fromPoliceDecalBack && mode == CarPaintMode::COLOR && !isColor() && instance) {
        // The finish is set before the number because the colour's writer builds its key from
        // `selectedFinish`.
        instance->selectedFinish = PaintFinish::GLOSSY;
        instance->SetCurrentFinish(PaintFinish::GLOSSY);
        instance->_colorNumber = 0;
        SetColorMaterial(0);
        ResetDecalMaterials();
    }

    // Only the first offer in this order is shown, and -1 means none. With colour 2 and rim 1 both
    // set, the car shows colour 2 and the rims stay as stored.
    if (!isForUpsell) return;
    if (_colorNumberForUpsell >= 0)
        SetColorMaterial(_colorNumberForUpsell);
    else if (_decalNumberForUpsell >= 0)
        SetDecalMaterial(_decalNumberForUpsell);
    else if (_rimNumberForUpsell >= 0)
        SetRims(_rimNumberForUpsell);
    else if (_spoilerNumberForUpsell >= 0)
        SetSpoiler(_spoilerNumberForUpsell);
    else if (_neonNumberForUpsell >= 0)
        SetNeonLights(_neonNumberForUpsell);
    else if (_policeDecalNumberForUpsell >= 0)
        ApplyPoliceCarMod(_policeDecalNumberForUpsell);
    if (const Cars* cars = CarScript(); cars && !cars->atlasMaterialsForUpsell.empty()) SetAtlasMaterial();
}

// Only records the offer; nothing on the model changes until ApplyCustomOptions runs. The finish
// matters for colours alone.
void CarCustomisation::SetCustomisationForUpsell(CustomiseOptions kind, int number, PaintFinish finish,
                                                 FirebaseEventSource source) {
    isForUpsell = true;
    _modeForUpsell = kind;
    firebaseEventSource = source;
    switch (kind) {
        case CustomiseOptions::COLORS:
            _colorNumberForUpsell = number;
            currentFinishForUpsell = finish;
            break;
        case CustomiseOptions::DECALS: _decalNumberForUpsell = number; break;
        case CustomiseOptions::RIMS: _rimNumberForUpsell = number; break;
        case CustomiseOptions::SPOILERS: _spoilerNumberForUpsell = number; break;
        case CustomiseOptions::NEONS: _neonNumberForUpsell = number; break;
        case CustomiseOptions::POLICE_DECAL: _policeDecalNumberForUpsell = number; break;
        default: break;
    }
}

// Acts at once through the tap handlers, so an offered option that is still locked is shown
// without being stored. The livery is the exception: its number is assigned directly.
void CarCustomisation::ApplyCustomisationForUpsell(CustomiseOptions kind, int number) {
    isForUpsell = true;
    _modeForUpsell = kind;
    switch (kind) {
        case CustomiseOptions::COLORS: return ColorOptionClicked(number);
        case CustomiseOptions::DECALS: return DecalOptionClicked(number);
        case CustomiseOptions::RIMS: return RimOptionClicked(number);
        case CustomiseOptions::SPOILERS: return SpoilerOptionClicked(number);
        case CustomiseOptions::NEONS: return NeonOptionClicked(number);
        case CustomiseOptions::POLICE_DECAL: _policeDecalNumber = number; return;
        default: return;
    }
}

// Taps.

void CarCustomisation::ColorOptionClicked(int number) {
    if (number < 0) return;
    const bool unlocked = isOptionUnlocked(number, CustomiseOptions::COLORS);
    // Numbers 0 to 3 are palette colours; from 4 on it is the free colour. A tap on the free
    // colour while it is locked does nothing, whereas a locked palette colour is previewed.
    if (number >= ColorSpectrumIndex) {
        if (!unlocked) return;
        _colorNumber = number;
        SetColorMaterial(number);
        ColorSelected.Raise(selectedFinish);
        return;
    }
    if (!unlocked) return SetColorMaterial(number, true, selectedFinish);
    // Without this the number would be saved under the finish last selected instead of the offered
    // one.
    if (isForUpsell) selectedFinish = currentFinishForUpsell;
    _colorNumber = number;
    SetColorMaterial(number);
    ColorSelected.Raise(selectedFinish);
}

void CarCustomisation::DecalOptionClicked(int number) {
    if (number < 0) return;
    if (!isOptionUnlocked(number, CustomiseOptions::DECALS)) return SetDecalMaterial(number);
    // Listeners are called twice: here the stored decal is still the old one, and after the
    // assignment it is the new one. Neon follows the same pattern.
    DecalSelected.Raise();
    SetDecalMaterial(number);
    _decalNumber = number;
    DecalSelected.Raise();
}

void CarCustomisation::NeonOptionClicked(int number) {
    if (number < 0) return;
    if (!isOptionUnlocked(number, CustomiseOptions::NEONS)) return SetNeonLights(number);
    NeonSelected.Raise();
    SetNeonLights(number);
    _neonNumber = number;
    NeonSelected.Raise();
}

void CarCustomisation::RimOptionClicked(int number) {
    if (number < 0) return;
    // Shown before the unlock check, so locked and unlocked rims look the same on the car; only an
    // unlocked set is stored and signalled.
    SetRims(number);
    if (!isOptionUnlocked(number, CustomiseOptions::RIMS)) return;
    _rimNumber = number;
    RimSelected.Raise();
}

void CarCustomisation::SpoilerOptionClicked(int number) {
    if (number < 0) return;
    SetSpoiler(number);
    if (!isOptionUnlocked(number, CustomiseOptions::SPOILERS)) return;
    _spoilerNumber = number;
    SpoilerSelected.Raise();
}

// Unlike the other taps, this raises its signal and informs the screen for a locked livery too.
// The lock state is passed on as the preview flag, and no number is stored here.
void CarCustomisation::PoliceDecalOptionClicked(int number) {
    if (number < 0) return;
    ApplyPoliceCarMod(number, !isOptionUnlocked(number, CustomiseOptions::POLICE_DECAL));
    PoliceDecalSelected.Raise();
    if (CarCustomisationUI::instance) CarCustomisationUI::instance->PoliceCarModApplied();
}

void CarCustomisation::ColorOptionClickedForColorSpectrum() {
    const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
    if (!screen) return;
    if (isOptionUnlocked(ColorSpectrumIndex, CustomiseOptions::COLORS))
        screen->ShowColorSpectrumPanel();
    else
        screen->ShowColorSpectrumPanelWithPurchase();
}

void CarCustomisation::NeonOptionClickedForNeonSpectrum() {
    const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
    if (!screen) return;
    if (isOptionUnlocked(NeonSpectrumIndex, CustomiseOptions::NEONS))
        screen->ShowNeonSpectrumPanel();
    else
        screen->ShowNeonSpectrumPanelWithPurchase();
}

void CarCustomisation::ColorChangeInSpectrum(Color color) {
    if (isOptionUnlocked(ColorSpectrumIndex, CustomiseOptions::COLORS)) {
        // Stored before painting, because leaving decal or livery mode can repaint the car in its
        // old colour; the picked colour has to go on last.
        _colorNumber = ColorSpectrumIndex;
        return SetColorMaterial(ColorSpectrumIndex, color, false);
    }
    LogInfo(Format("Spectrum color changed but it is locked : color {0} car {1}", color.ToHex(), KeyName()));
    SetColorMaterial(ColorSpectrumIndex, color, true);
}

// True at the first locked row: with 5 rows of which 0 to 2 are unlocked, it stops at 3. An empty
// list gives false. For colours the rows are those of the glossy finish, the default argument.
bool CarCustomisation::CanBuy(CustomiseOptions kind) const {
    if (!Supports(kind)) return false;
    // Only the size is kept, since the colour rows behind the returned reference may be rebuilt by
    // a later call.
    const size_t count = GetCustomOptionPricings(kind).size();
    for (size_t number = 0; number < count; ++number) {
        if (!isOptionUnlocked(static_cast<int>(number), kind)) return true;
    }
    return false;
}
