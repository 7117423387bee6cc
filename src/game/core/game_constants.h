#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

/// The older set of global values, which rule zones, cameras and a few screens still read. Its one instance lasts for
/// the run, and creating it sets the frame rate that the game is tuned for.
class GameConstants : public Component {
public:
    enum class Scenes { MAIN_MENU, LEVEL_SELECT, CAR_SELECT, MODE_SELECT, FREE, INTRO };
    enum class Modes {
        Licence_test,
        Parking_garage,
        Car_test,
        City_test,
        Snow,
        Rain,
        Road_Signs,
        Free,
        New_City1,
        New_City2,
        New_City3
    };
    enum class Scenario { Night, Day, open, None };

    static inline Ref<GameConstants> constants;

    static inline bool isReviveOn = false;
    static inline std::string fromScreen;
    static inline int themeNumber = 0;
    static inline int restartCount = 0;
    static inline int gamesPlayed = 0;  ///< HUDs set up in this run.
    static inline int citydamage = 0;
    static inline int signaldemage = 0;
    static inline bool comingFromCarUnlockPopUp = false;
    static inline int carCounterOverride = 0;
    static inline int popupNumber = 0;
    static inline bool homeFromLevelEnd = false;
    static inline float tiltSensitivity = 1;
    static inline std::string currentNotificationText;

    // Older counters and texts, kept for the screens that still carry them.
    static inline int maxRestartForNextEnable = 1;
    static inline int InterstitFreq = 3;
    static inline int totalStars = 0;
    static inline int rewardedStars = 5;
    static inline int money = 0;
    static inline std::string newCarAvailable = "You have unlocked a new car!";
    static inline std::string newChapterAvailabel = "You have unlocked a new chapter!";
    static inline bool showtick = false, dynamic_ads = false, isRestoring = false, isIntroStarted = false,
                       isURLOpened = false, isBadgeClcked = false, dynamicRateUs = false;
    static inline bool lowEnd = true, highEnd = true;
    static inline std::string curentmode, feedback_string;

    static inline bool isAndroidPhone = false;
    static inline float screenWidth = 0;     ///< Inches.
    static inline float screenHeight = 0;    ///< Inches.
    static inline float androidDevSize = 0;  ///< The diagonal in inches.

    static constexpr Stored<int> camCounter{"cam", 0};
    static constexpr Stored<int> instructor{"instructor", -1};
    static constexpr Stored<int> collectedStars{"coll stars", 0};
    static constexpr Stored<int> OfferwallStars{"offerwall stars", 0};
    static constexpr Stored<int> RewardedStars{"rewardedStars", 5};
    static constexpr Stored<std::string> feedbackstring{"feedbacktext", "LIKE THE GAME?\nTELL US MORE!"};
    static constexpr Stored<bool> dynamic_rateus{"dynamic_rateus", true};
    static constexpr Stored<bool> isBannerOnFromBack{"BannerOnBack", true};
    static constexpr Stored<bool> ShowNewxCarBlip{"ShowNewxCarBlip", false};
    static constexpr Stored<bool> ShowNewChapterBlip{"ShowNewChapterBlip", true};

    static inline int gameplayCount = 0;  ///< Levels started in this run; counts with or without a kept instance.

    Scenes currentScene = Scenes::MAIN_MENU;
    Modes currentMode = Modes::Licence_test;
    Scenario currentScenario = Scenario::Night;
    std::string _currentMode;

    // Filled by a seamless-level trigger to carry the player's car into the next scene.
    bool keepPlayerStats = false;
    Vec3 playerPos{0};
    Vec3 playerRot{0};
    Vec3 playerVelocity{0};
    Vec3 cameraPos{0};
    Vec3 cameraRot{0};

    bool isIPhone4 = false;
    std::vector<int> starsRequiredToUnlockCars;
    std::vector<int> speeds;  ///< Top speeds of the older car list, in km/h; set when the component is made.
    std::vector<int> healths;
    int isReviveOnFromServer = 1;
    int isBannerFromServer = 1;

    bool authenticated = false;
    bool externalLinkclicked = false;
    bool restoredItem = false;

    void OnCreate() override;
    void OnEnable() override { externalLinkclicked = false; }
    void OnStart() override;
    void OnFocus(bool focused) override { externalLinkclicked = !focused; }
    void playerAuthenticated() { authenticated = true; }

    /// Measures the screen again; true up to a diagonal of 6 inches.
    static bool IsAndroidPhone();
    static std::string androidDevType();
    /// When it answers false, it has told the player.
    static bool isNetConnected();
    static void OnGameCenter() { isNetConnected(); }
    static void ShowRateUsPopUp();
    /// Adds the stored play count to this run's `gameplayCount` and stores the sum.
    static int gamePlayCount();
    static void ShowNotification(const std::string& text);
    static void ShowNotificationChapter(const std::string& text);
};
