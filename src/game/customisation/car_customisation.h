#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/ads/ad_type.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/car_dynamic_data.h"
#include "game/customisation/car_paint_finish.h"
#include "game/customisation/customisation_keys.h"

class Cars;
class MeshRenderer;
class VehicleControl;

/// A material and the slot it fills in a renderer's list.
struct MeshMatIndex {
    MaterialPtr m;
    int index = 0;
};

struct RimPreset {
    Builder _rim;
    float _xOffset = 0;  ///< Metres sideways inside the wheel.
};

struct SpoilerPreset {
    Builder _spoiler;
    Vec2 _positionOffset{0};  ///< Sideways x and upward y, metres.
    Vec3 _scale{1};
};

struct BodyKit {
    Builder _part;
    std::string name;  ///< Of the placed copy.
    Vec3 _positionOffset{0};
    Vec3 _rotation{0};  ///< Euler degrees.
    Vec3 _scale{1};
};

struct PoliceCarPreset {
    std::vector<BodyKit> bodyKits;
};

/// The icon of a rim or spoiler option, on its template.
class CustomOptionIcon : public Component {
public:
    TexturePtr Icon;
};

/// Dresses a car model in its car's stored choices (paint and finish, decal, rims, spoiler, neon, police livery),
/// previews and selects options for the customisation screen and the upsell, and unlocks them for currency or videos.
/// Every car model carries one; `instance` is the one made last.
class CarCustomisation : public Component {
    class Choice;

public:
    static inline Ref<CarCustomisation> instance;
    /// One flag for all: a display car shows one offered option over its stored look.
    static inline bool isForUpsell = false;
    /// The free colour and the free neon colour among the options of their kinds.
    static constexpr int ColorSpectrumIndex = 4;
    static constexpr int NeonSpectrumIndex = 4;

    // The texts a not-enough request hands back to the video callbacks.
    static constexpr char NotEnoughCoinFirebasePostfixText[] = "_not_enough_coin";
    static constexpr char NotEnoughCoinVideoFirebasePostfixText[] = "_no_coins";
    static constexpr char NotEnoughKeyFirebasePostfixText[] = "_not_enough_key";
    static constexpr char NotEnoughKeyVideoFirebasePostfixText[] = "_no_keys";
    static constexpr char NotEnoughBlueprintFirebasePostfixText[] = "_not_enough_bp";
    static constexpr char NotEnoughBlueprintVideoFirebasePostfixText[] = "_no_bps";

    // Bound to the catalogue.
    int _modes = 0;  ///< Bits of `CustomiseOptions` the car supports.
    CustomiseOptions _modeForUpsell{};
    Ref<Object> carBody;
    std::vector<Ref<Object>> customBodyKits;
    FirebaseEventSource firebaseEventSource = FirebaseEventSource::catalogue_customisation;
    CarRecord thisCar;
    MaterialPtr currentPaintFinishMaterial;
    CarPaintFinish::Type currentFinishForUpsell = CarPaintFinish::Type::GLOSSY;
    CarPaintFinish::Type selectedFinish = CarPaintFinish::Type::GLOSSY;
    std::vector<Color> _ColorPalletes = std::vector<Color>(4, kClear);
    std::vector<MeshMatIndex> _bodyColorMatIndices, _doorLeftColorMatIndices, _doorRightColorMatIndices;
    std::vector<MeshMatIndex> _bodyDecalMatIndices, _doorLeftDecalMatIndices, _doorRightDecalMatIndices;
    int _colorNumberForUpsell = -1, _decalNumberForUpsell = -1, _rimNumberForUpsell = -1, _spoilerNumberForUpsell = -1,
        _neonNumberForUpsell = -1, _policeDecalNumberForUpsell = -1;

    // Set on the template.
    std::shared_ptr<const CarPaintFinishData> carPaintFinishData;
    std::vector<MaterialPtr> _defaultColorMaterials;
    std::string modelName;  ///< The car the model shows, for a model without `Cars`.
    std::vector<TexturePtr> _decalIcons;
    MaterialPtr NeonMaterial, NeonTubeMaterial;
    Ref<Object> _shadow, _glow;
    std::vector<Color> _neonColors;
    Builder _defaultRim;
    std::vector<RimPreset> _rimObjects;
    float _rimScale = 1;
    Ref<Object> SpoilerAnchor, _defaultSpoiler;
    MaterialPtr SpoilerMaterial;
    std::vector<SpoilerPreset> _spoilerObjects;
    std::vector<PoliceCarPreset> _policeCarPresets;
    /// The wheels, for a model without `VehicleControl`: back left, back right, front left, front right, then the rest.
    std::vector<Ref<Object>> wheels;
    Ref<MeshRenderer> bodyRenderer, leftDoorRenderer, rightDoorRenderer;

    // Placed at run time.
    std::vector<Ref<Object>> _carWheels;
    Ref<Object> _currentSpoiler;

    Signal<CarPaintFinish::Type> ColorSelected;
    Signal<> DecalSelected, RimSelected, SpoilerSelected, NeonSelected, PoliceDecalSelected;
    Signal<> VideoCountUpdated, colorSpectrumUnlockedEvent, neonSpectrumUnlockedEvent;

    CarCustomisation();

    // The stored choices of the car (read and written through the preference store).
    /// The stored finish, or the previewed one while a colour is previewed for an upsell.
    CarPaintFinish::Type CurrentFinish() const;
    void SetCurrentFinish(CarPaintFinish::Type finish);
    CarPaintMode _currentPaintMode();
    void Set_currentPaintMode(CarPaintMode mode);
    /// Each reads as an int and takes an int, with the rules of its key.
    Choice& _colorNumber;
    Choice& _decalNumber;
    Choice& _rimNumber;
    Choice& _spoilerNumber;
    Choice& _neonNumber;
    Choice& _policeDecalNumber;
    /// The stored option of a kind, or -1 for a kind the car keeps no choice of.
    int StoredNumber(CustomiseOptions kind) const;
    void StoreNumber(CustomiseOptions kind, int number);
    Color _spoilerColor() const;
    void Set_spoilerColor(Color color);
    /// The spoiler's colour as the car shows it now, which a newly built model has not taken from the stored one; the
    /// stored one while the car has no spoiler material.
    Color spoilerColor() const;

    bool isColor() const { return Supports(CustomiseOptions::COLORS); }
    bool isDecal() const { return Supports(CustomiseOptions::DECALS); }
    bool isRim() const { return Supports(CustomiseOptions::RIMS); }
    bool isSpoiler() const { return Supports(CustomiseOptions::SPOILERS); }
    bool isNeon() const { return Supports(CustomiseOptions::NEONS); }
    bool isPoliceDecal() const { return Supports(CustomiseOptions::POLICE_DECAL); }
    bool isColorApplied() const;
    bool isDecalApplied() const { return _decalNumber >= 0; }
    bool isRimApplied() const { return _rimNumber >= 0; }
    bool isSpoilerApplied() const { return _spoilerNumber >= 0; }
    bool isNeonApplied() const { return _neonNumber >= 0; }
    bool isPoliceDecalApplied() const { return _policeDecalNumber >= 0; }
    bool isAnyCustomisationApplied() const;
    bool Supports(CustomiseOptions kind) const { return (_modes & static_cast<int>(kind)) != 0; }

    Cars* CarScript();
    VehicleControl* CarControlScript();
    const CarRecord& ThisCar() const { return thisCar; }
    /// The bound record's name; empty while no record is bound.
    std::string CarName() const { return thisCar ? thisCar->_CarName : std::string(); }

    // Binding and dressing.
    void SetThisCarDataIfPossible();
    void ApplyCustomOptions(bool fromPoliceDecalBack = false);
    void SetCustomisationForUpsell(CustomiseOptions kind, int number, CarPaintFinish::Type finish,
                                   FirebaseEventSource source);
    void SetCarForUpsellFlag() { isForUpsell = true; }
    void ApplyCustomisationForUpsell(CustomiseOptions kind, int number);

    // Taps of the customisation screen: a locked option is previewed, an unlocked one chosen.
    void ColorOptionClicked(int number);
    void DecalOptionClicked(int number);
    void RimOptionClicked(int number);
    void SpoilerOptionClicked(int number);
    void NeonOptionClicked(int number);
    void PoliceDecalOptionClicked(int number);
    void ColorOptionClickedForColorSpectrum();
    void NeonOptionClickedForNeonSpectrum();
    void ColorChangeInSpectrum(Color color);

    // Paint.
    void SetColorMaterial(int number, bool isPreview = false,
                          CarPaintFinish::Type previewFinish = CarPaintFinish::Type::GLOSSY);
    void SetColorMaterial(int number, Color spectrum, bool isPreview);
    void SetColorMatIndices();
    void SetDecalMatIndices();
    static std::vector<MeshMatIndex> GetMatIndices(const std::vector<MaterialPtr>& defaults,
                                                   const std::vector<MaterialPtr>& slots);
    static std::vector<MaterialPtr> GetModifiedMaterials(const MaterialPtr& material, std::vector<MaterialPtr> slots,
                                                         const std::vector<MeshMatIndex>& indices);
    static std::vector<MaterialPtr> GetModifiedMaterials(std::vector<MaterialPtr> slots,
                                                         const std::vector<MeshMatIndex>& indices);
    void ResetDecalMaterials();
    struct AtlasPair {
        MaterialPtr AtlasMaterial, MaterialToSwitch;
    };
    void SetAtlasMaterial(const std::vector<AtlasPair>& pairs);
    void SetAtlasMaterial();

    // Decals, rims, spoilers, neon and the police livery. Below 0 brings the model's own part back.
    void SetDecalMaterial(int number);
    void SetPoliceDecalMaterial(int number);
    void ApplyPoliceCarMod(int number, bool isForPreview = false);
    void SetPoliceDecalNumber(int number) { _policeDecalNumber = number; }
    void RemoveAllBodyKits();
    void AddBodyKit(const BodyKit& kit);
    Object* GetPoliceLightTransfom() const;
    Object& InstantiateAsChild(const Builder& part, Object& parent, std::string_view name, Vec3 position = Vec3(0),
                               Vec3 scale = Vec3(1), Vec3 euler = Vec3(0));
    void SetRims(int number);
    void SetCarWheel_Scale_OffSet(int number);
    static void DestroyChildrens(Object& parent);
    void SetSpoiler(int number);
    void SetSpoilerOffsets(int number);
    void SetSpoilerColor(Color color);
    void SetNeonLights(int number);
    void SetNeonLightFromSpectrum(Color color, bool isReset = false);
    Color GetNeonLight(int number) const;
    TexturePtr GetDecalIcon(int number) const;
    TexturePtr GetRimIcon(int number) const;
    TexturePtr GetSpoilerIcon(int number) const;

    // Unlock state and video counts.
    /// The record's own rows of a kind, not a copy; the colours' rows of a finish are worked out anew at each call,
    /// so a caller that keeps them across another call copies them.
    const std::vector<CustomOptionPricing>& GetCustomOptionPricings(
        CustomiseOptions kind, CarPaintFinish::Type finish = CarPaintFinish::Type::GLOSSY) const;
    const std::vector<CustomOptionPricing>& GetColorOptionPricing(CarPaintFinish::Type finish) const {
        return GetCustomOptionPricings(CustomiseOptions::COLORS, finish);
    }
    bool isOptionUnlocked(int number, CustomiseOptions kind) const;
    bool isColorOptionUnlocked(int number, CarPaintFinish::Type finish) const;
    bool isOptionAvalible(int number, CustomiseOptions kind) const;
    std::string GetShortStringFromTheCustomOption(CustomiseOptions kind) const;
    int GetVideoCountRequired(CustomiseOptions kind, int number, int defaultValue) const;
    void SetVideoCountRequired(CustomiseOptions kind, int number, int value);
    bool UnlockOptionByAds(int number, CustomiseOptions kind, const std::string& videoSource = "");
    void UnlockOption(int number, CustomiseOptions kind, PriceOptions price = PriceOptions::VIDEO, int priceVal = 1,
                      CarPaintFinish::Type finish = CarPaintFinish::Type::GLOSSY, bool triggerEvent = true);
    void UnlockOptionIAP(int number, CustomiseOptions kind, CarPaintFinish::Type finish = CarPaintFinish::Type::GLOSSY);
    void Unlock_Event(PriceOptions price, CustomiseOptions kind, int optionNo, int priceVal = 1);
    void Unlock_NoAds_InternetEvent(const std::string& priceType, const std::string& kind, const std::string& popupType,
                                    int optionNo);
    /// Whether the car can take that kind of option and some option of it is still locked.
    bool CanBuy(CustomiseOptions kind) const;

    static std::string sourceForEvents();
    static std::string GetAdplacement(CustomiseOptions kind);
    static std::string AdPlacementForCatalog(CustomiseOptions kind);
    static std::string AdPlacementForInGame(CustomiseOptions kind);
    static std::string AdPlacementForLevelEnd(CustomiseOptions kind);

    // Unlocking by currency and by videos.
    void SpendCoinsToSetOption(int number, CustomiseOptions kind);
    void SpendKeysToSetOption(int number, CustomiseOptions kind);
    void SpendBlueprintsToSetOption(int number, CustomiseOptions kind);
    void WatchVideoToSetOption(int number, CustomiseOptions kind);
    void SpendCoinsToSetColor(int number);
    void SpendCoinsToSetDecal(int number);
    void SpendCoinsToSetRims(int number);
    void SpendCoinsToSetSpoiler(int number);
    void SpendCoinsToSetNeon(int number);
    void SpendKeysToSetColor(int number);
    void SpendKeysToSetDecal(int number);
    void SpendKeysToSetRims(int number);
    void SpendKeysToSetSpoiler(int number);
    void SpendKeysToSetNeon(int number);
    void SpendBlueprintsToSetColor(int number);
    void SpendBlueprintsToSetDecal(int number);
    void SpendBlueprintsToSetRims(int number);
    void SpendBlueprintsToSetSpoiler(int number);
    void SpendBlueprintsToSetNeon(int number);
    void WatchVideoToSetColor(int number);
    void WatchVideoToSetDecal(int number);
    void WatchVideoToSetRims(int number);
    void WatchVideoToSetSpoiler(int number);
    void WatchVideoToSetNeon(int number);
    void SetColorVideoCallback(int number, const std::string& source = "", const std::string& videoSource = "");
    void SetDecalVideoCallback(int number, const std::string& source = "", const std::string& videoSource = "");
    void SetRimVideoCallback(int number, const std::string& source = "", const std::string& videoSource = "");
    void SetSpoilerVideoCallback(int number, const std::string& source = "", const std::string& videoSource = "");
    void SetNeonVideoCallback(int number, const std::string& source = "", const std::string& videoSource = "");
    void SetFirebaseSource(FirebaseEventSource source) { firebaseEventSource = source; }

    void OnCreate() override;
    void OnStart() override;

    /// What differs between the kinds, and between the currencies, that options are paid in.
    struct Kind;
    struct Currency;

private:
    mutable std::vector<CustomOptionPricing> workedOutRows;  ///< The colours' rows that the last call worked out.
    /// One stored choice seen as an int.
    class Choice {
    public:
        using Reader = int (CarCustomisation::*)() const;
        using Writer = void (CarCustomisation::*)(int);
        Choice(CarCustomisation& owner, Reader read, Writer write) : owner(owner), read(read), write(write) {}
        operator int() const { return (owner.*read)(); }
        Choice& operator=(int value) {
            (owner.*write)(value);
            return *this;
        }

    private:
        CarCustomisation& owner;
        Reader read;
        Writer write;
    };

    /// The name the car's choices are kept under: that of the model's car, bound or not.
    std::string KeyName() const;
    /// The choice of a kind; none for another value.
    Choice* ChoiceOf(CustomiseOptions kind) const;
    /// Writes one of the car's stored numbers and saves.
    void Store(const customisation_keys::CarKey& key, int value) const;
    int ReadColorNumber() const;
    void WriteColorNumber(int value);
    int ReadDecalNumber() const;
    void WriteDecalNumber(int value);
    int ReadRimNumber() const;
    void WriteRimNumber(int value);
    int ReadSpoilerNumber() const;
    void WriteSpoilerNumber(int value);
    int ReadNeonNumber() const;
    void WriteNeonNumber(int value);
    int ReadPoliceDecalNumber() const;
    void WritePoliceDecalNumber(int value);

    void Spend(const Currency& currency, const Kind& kind, int number);
    void WatchVideo(const Kind& kind, int number);
    void OnVideoWatched(const Kind& kind, int number, AdType served);
    void OnVideoRefused(const Kind& kind, int number, const std::string& popup);
    void VideoCallback(const Kind& kind, int number, const std::string& videoSource);
    void PutOn(const Kind& kind, int number);
    void SendVideoUnlock(const Kind& kind, int number, const std::string& source, const std::vector<int>& fill,
                         const std::string& currencyType, bool countsServed);
    void RestorePalette(const Kind& kind);
    std::string AdFillKey(CustomiseOptions kind, int number) const;
    CustomOptionPricing RowOf(CustomiseOptions kind, int number, CarPaintFinish::Type finish) const;
    /// Puts decal or livery look `number` over the painted slots; below 0 brings the paint back.
    void CoverBody(const std::vector<CarDecalData>* looks, int number);
    void PaintSlots(const MaterialPtr& material, const std::vector<MeshMatIndex>& body,
                    const std::vector<MeshMatIndex>& left, const std::vector<MeshMatIndex>& right);
    std::vector<Ref<Object>> WheelHolders();
    void ShowShadow(bool shown);

    Choice colorChoice, decalChoice, rimChoice, spoilerChoice, neonChoice, policeChoice;
    Ref<Cars> _carScript;
    Ref<VehicleControl> _carControlScript;
    bool lookedUpScripts = false;
};
