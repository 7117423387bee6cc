#pragma once

#include <optional>

#include "engine/scene/scenes.h"
#include "game/core/constants/enums.h"
#include "game/traffic/lanes/traffic.h"
#include "game/vehicle/level_link.h"

struct _DynamicCarProperties;
struct AINameDataManager;
class AllCarsContainer;
class Body;
class Cars;
class MainParker;
class MyCarControl;
class Steering;
class TimeTrail;

/// What a level's scene says about the level.
struct LevelSettings {
    struct characterSlect {
        bool justin = true;  ///< Picks between the two wordings of the instructor's notices.
        bool olivia = false, micheal = false, Mia = false;
        std::vector<std::string> sp_justin, sp_olivia, sp_micheal, sp_mia;  ///< Sprites.
    };

    /// The lessons' briefing, which asks for the belt first.
    static constexpr std::string_view kLessonBriefing = "Course.Startup.Lesson";

    int thisLevelNumber = 0;  ///< From 1, within its chapter.
    int nextLevelNumber = 0;  ///< 0 after the last.
    int totalNoOfRules = 0;
    std::vector<Ref<MainParker>> allParkings;  ///< In the order they are to be reached; at least one.
    std::string startupText;                   ///< A text key.
    Traffic::TrafficType trafficType = Traffic::TrafficType::NONE;
    bool isTrafficSignalEnable = false;
    bool isFreeMode = false;
    bool isFirstLevel = false;
    bool hasInstructor = true;
    // Sprites of the instructor's faces; the HUD shows the portraits of the instructor the player chose.
    std::string normalInstructorImage, happyInstructorImage, angryInstructorImage;
    bool isFogOn = false, isRainOn = false, isRaining = false;
    characterSlect CompanionSelect;

    int maxTimeInSeconds = 120;
    bool hasTimer = false;
    bool isTimetrial = false;
    Ref<TimeTrail> tt;
    bool multiParkingLevel = false;  ///< Several waiting cars are driven in turn; none is spawned.
    Action switchCar;

    Ref<Object> arrow;  ///< Hovers over the current target.
    /// The reverse pointer is on the container's car `carCounter` when `manualSelect`, else on `tempObject`.
    bool manualSelect = false;
    int carCounter = 0;
    Ref<Object> tempObject;
    /// Where `SpawnCarPropertyMarker` would put the car at a property of the city. Nothing fills it: the city's
    /// property markers keep their own list (`CityPropertyMarkers`), which moves the car to a property.
    std::vector<Ref<Object>> propertyAccessorMainParkers;
    /// Where free drive puts the car for a speed-control and a valet-parking event: the city's first marker of each.
    Ref<Object> speedControlSpaenPoint, valetParkingSpawnPoint;
};

/// The level controller: one in every level and city, on the object "Game Manager". It owns the player's car and the
/// level's state, and everything else in a level reaches it through `gameManager`. Each group of operations below has
/// a source file of its own.
class GameManager : public Component, public LevelSettings {
public:
    static constexpr int kPriority = -10;  // It reads the back key before the pause screen does.
    static constexpr char kObjectName[] = "Game Manager";

    using CopBustingStatusEvent = Signal<bool>;  ///< Whether a police stop runs.

    enum class AllGameStates { WAITING, INGAME, PAUSED, GAMEWIN, GAMELOSE, REVIVE, OTHER, COPBUSTING };
    enum class allDrives { LEFT_HAND, RIGHT_HAND, ACCELEROMETER, BUTTONS, BUTTONS_RIGHT };
    enum class allDrivesLocal { STEERING, BUTTONS, ACCELEROMETER };

    /// Tests false once the level is gone, but the end screens can still read its fields.
    static inline Kept<GameManager> gameManager;
    /// The level being played; null between levels.
    static GameManager* Current() { return gameManager.Get(); }
    /// The number of the level being played; 0 between levels.
    static int CurrentNumber() { return Current() ? Current()->thisLevelNumber : 0; }
    /// Whether the level being played is a lesson numbered up to `last`.
    static bool PlayingLessonUpTo(int last) { return Current() && Current()->IsLessonUpTo(last); }
    static inline bool levelEnd = false;
    static inline bool gameOver = false;                ///< The win has been processed.
    static inline int totalCoinsEarnedInThisLevel = 0;  ///< For the stars, before the level's bonus.
    // The car listens to these, so they are its own (game/vehicle/level_link.h).
    /// The car, and whether it needs a respawn point.
    static inline Signal<Object&, bool>& OnCarSpawned = CarLevel::carSpawned;
    static inline Signal<Object&>& OnCamReady = CarLevel::camReady;  ///< The car.
    static inline CopBustingStatusEvent& OnCopBustingStatusChange = CarLevel::copBustingStatusChange;

    AllGameStates currentGameState = AllGameStates::WAITING;
    allDrives currentDrive = allDrives::LEFT_HAND;
    allDrivesLocal currentDriveLocal = allDrivesLocal::STEERING;
    float buttonSensitivity = 0;
    Ref<Steering> steer;
    int notificationTime = 3;  ///< Seconds that the next notice stays up.
    bool addedNewHud = false;
    bool bannerToggled = false;
    int levelSessionCount = 1;  ///< One more after each interstitial.
    int LevelSessionCount() const { return levelSessionCount; }
    void LevelSessionCount(int count) { levelSessionCount = count; }
    Ref<Object> map;

    Ref<MyCarControl> myCar;
    Ref<Object> temp;  ///< The car spawned last.
    /// The template of the last car model that a replacement took from a downloaded bundle.
    std::string carToDisplay;
    /// The template of the player's downloaded car, from which the police stop makes its copy.
    std::string playerCarPrefabFromBundleGOForCopBusting;
    int carNumber = 0;  ///< The stored "Car", read at the start.
    Ref<Cars> curCar;
    Ref<Body> myCarRigidbody;
    Ref<AllCarsContainer> carsContainer;
    int maxDamage = 3;      ///< The car's lives.
    int currentDamage = 5;  ///< Lives left.
    bool gotHitwithAi = false;
    bool ignoredRule = false;  ///< The last failure was a broken rule, not a crash.
    bool isPlayerCarIsPoliceCar = false;

    Ref<Object> currentParkingspot;
    Ref<Object> temp_ref_obj;      ///< What the compass of the next target points at.
    int currentParkingNumber = 0;  ///< Of the target that reported last.
    int successCount = 0;          ///< Targets reached in a time trial.
    float timer = 0;               ///< Seconds.
    int timeRemaining = 0;         ///< Seconds.
    int timeToStartGame = 0;       ///< Seconds from loading the level to the start of play.

    int oldCoinsBalance = 0;
    int totalCoinEarned = 0;
    int totalCreditsEarned = 0, totalCreditsDeducted = 0;  ///< Coins from rules followed and broken.
    int starCollectedInFreeDrive = 0;

    /// A lesson numbered up to `last`, which the early lessons go easier on.
    bool IsLessonUpTo(int last) const;

    // States and steering.
    void Update() override;
    void OnPause(bool paused) override;
    void TimeUp();

    // Starting.
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Loads the HUD and begins play once the camera has arrived.
    void StartLevel();
    /// Begins play again after an open-world event, without hiding the controls.
    void OpenworldEventCameraAction();
    void CamReady();
    void CarCameraSet();
    void LoadTrafficForEvents();
    /// Places the player's car, whose model a downloaded bundle has brought under `templatePath`.
    void InstantiateAssetBundleCar(const std::string& templatePath);

    // Targets.
    /// A target reports. Unless it is a checkpoint, the car must be standing.
    void Parked(int parkingNumber, const std::string& message, bool isCheckpoint);
    /// Tells the instructor what to do at that target.
    void CheckParkingSpotType(int parkingNumber);

    // Winning.
    int StarCalculatorBasedOnRulesFollowedPercent() const;
    /// Credits the keys and blueprints of the column of `star` in the chapter's tables.
    void GiveKeysAndBlueprintsAccordingToStar(int star, int chapterMode, int level);

    // The police.
    /// Counts a broken rule towards a police stop.
    void RuleBreak();
    static bool CanGameOverCopBustingPossible();
    void StartCopBusting();
    void ShowCopBustingPopup();
    void TriggerCopBustingStatusEvent(bool started) { OnCopBustingStatusChange(started); }

    // The car. A downloaded one arrives some frames after it was asked for.
    /// Replaces the car, at the level's start.
    void InstantiateCar(const _DynamicCarProperties& car);
    /// Replaces the car and makes the new one the player's current car.
    void InstantiateCarAt(const _DynamicCarProperties& car, Vec3 position, Quat rotation);
    /// Replaces the car where it stands.
    void InstantiateCarAtPassenger(const _DynamicCarProperties& car, Action placed);
    /// A car put on the road in place of the player's for a test drive in this session: its placement starts no
    /// session, so it uses up none of its test-drive levels before the next one.
    std::string testCarOnTheRoad;
    void chagecarfortimetrial(Object& car);
    void SwitchCar(int num);
    Routine SpawnCarPropertyMarker();
    void RestoreHealth();
    void SetMaxHealth(int health);
    void ToggleInGameCamera(bool on);

    // Names of other drivers, each addressed by (country, name).
    /// A name that is not in use yet, while there is one.
    Vec2 GetNewAINameIndex();
    std::string GetAINameFromIndex(Vec2 index) const;
    void ResetAINameIndex(Vec2 index);

    std::shared_ptr<AINameDataManager> aiNameDataManager;

private:
    struct CarOrder;

    void RunState();
    void Play();
    void Steer();
    void RunTimer();
    void Lose();
    void SlowToAHalt();
    void LabelOlderLoseScreen() const;
    void WaitForThePolice();
    void ShowBanner();
    void PassOnBackKey();

    void SetUpMusic();
    void StartAudio();
    void ChooseCar();
    void RecordLevelPlayed() const;
    void ResetForPlay();
    void RecordFirstStarts() const;
    void FirebaseEventStartLevel();
    bool IsPoliceCar() const;
    void ApplyTimeOfDay();
    Routine LoadCompanionScenes();
    std::string TrafficScene() const;
    Routine LoadTraffic();
    Routine BeginPlay(bool hideControls, std::shared_ptr<SceneOperation> hudLoad);
    void ShowFirstRunTutorial();

    /// Null out of range.
    MainParker* Target(int number) const;
    /// Disables the target when those before it are done.
    /// Whether the target was taken now.
    bool TakeTarget(int number);
    /// At a target on the way where the instructor gets in or out.
    void MeetInstructorAt(const MainParker& target);
    /// At the end of a won level whose finish lets the instructor out: starts the exit, whose end shows the result.
    bool InstructorGetsOut();
    bool CanAdvanceFrom(int number) const;
    void PointBackAt(MainParker& next);
    void Advance(int parkingNumber);
    void PassRelayOn();
    void FinishIfAllParked();
    void Win();
    /// Answers the star coins; `totalCoinEarned` gets them with the level's bonus.
    int PayCoins(int stars);
    void UnlockNextLevel() const;
    Routine StartCopBustingCoroutine();

    void SpawnCurrentCar();
    void Replace(const CarOrder& order);
    void Order(const CarOrder& order);
    void Place(const CarOrder& order);
    void OnPlayerCarSpawned(Object& car, bool needToRespawn);
    /// The first spot of the car container; none without one.
    std::optional<Pose> SpawnPose() const;

    std::vector<Vec2> currentAIName;
    bool StartEventsTriggered = false;
    AllGameStates stateBefore = AllGameStates::WAITING;  ///< At the end of the last update.
    int carOrders = 0;                                   ///< Only the newest order is placed.
};
