#pragma once

#include <array>

#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/vehicle_category.h"

// Chapters as they were before the hub: unlocked by stars and described by an asset each. No scene holds them at
// present.

/// A chapter's tile, with its stars or the stars it still needs.
class ChapterStatus : public Component {
public:
    std::string unlockedPrefKey;
    Ref<Object> lockImage, starImage, toast, lockStatus;
    Ref<Object> blip;                            ///< Not used by the tile.
    Ref<Object> lockStar;                        ///< Optional.
    std::array<Ref<ui::Text>, 2> lockcondition;  ///< The count, and the words that ask for more.
    int totalStarsForThisChapter = 60;
    int _totalstars = 0;  ///< Not used by the tile.
    int stars_required = 0;
    int Stars_achived = 0;
    bool isLicence = false;     ///< Never locked.
    bool endcoroutine = false;  ///< The toast is showing.

    void OnCreate() override;
    Routine showtoast(float seconds);
    void HideToast();
};

/// The data asset that describes one chapter.
struct ChapterConfig {
    struct CharIntroSettings {
        std::string IntroText;
        int AnimNo = 0;
    };

    std::string name;
    int cityIndex = 0;
    std::string ChapterPopupImage;
    int UnlockXP = 0, UnlockCoins = 0;
    std::string DefaultVehiclePrefab;  ///< The car's id.
    VehicleCategory _vehicleCategory = VehicleCategory::POPULAR;
    std::vector<CharIntroSettings> IntroSettings{20};
    std::string FirstDamageText, LastDamageText;
    std::vector<std::string> _environmentScenes, _City1Scenes, _City2Scenes, _TrafficLevels;

    /// A level that neither city lists stays in the city of the last one asked about.
    std::string GetCityScene(int level);
    bool isTrafficLevel(int level) const { return Lists(_TrafficLevels, level); }
    std::string GetIntroTexts(int level) const { return IntroOf(level).IntroText; }
    int GetIntroAnimNo(int level) const { return IntroOf(level).AnimNo; }
    /// A bus chapter admits only buses.
    bool isVehicleCategory(VehicleCategory category) const {
        return category == VehicleCategory::BUS || _vehicleCategory != VehicleCategory::BUS;
    }

private:
    bool Lists(const std::vector<std::string>& sceneNames, int level) const;
    CharIntroSettings IntroOf(int level) const;
};

/// Buttons that lead to the levels of a kind.
class Chapters : public Component {
public:
    void Parking() { Open("Parking Levels"); }
    void Racing() { Open("Racing Levels"); }
    void TimeTrial() { Open("Time Trial"); }

private:
    static void Open(std::string_view scene);
};
