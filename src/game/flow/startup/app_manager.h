#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/lib/game_data.h"
#include "game/core/lib/server_time_manager.h"
#include "game/rewards/crate_system_manager.h"

struct GameURL : GameData<std::string> {
    int key = 0;

    bool IsCurrent(int other) const { return key == other; }
    void Update(const GameURL& other) {
        key = other.key;
        ios = other.ios;
        android = other.android;
    }
};

/// The data asset of addresses that differ by platform.
struct GameURLList {
    static constexpr char ResourcePath[] = "GameData/GameURLList";
    std::vector<GameURL> gameURLs;
};

namespace Game {

/// The app manager, not to be confused with the level controller of the same short name. It starts the app's models,
/// ticks the app clock, and lasts for the run.
class GameManager : public Component {
public:
    static constexpr int kPriority = -90;  ///< Other services read the clock and the device as they are created.

    static constexpr char DEBUG_TAG[] = "[GameManager]:";

    static inline Ref<GameManager> Instance;
    static inline ::CrateSystemManager& crateSystemManager = ::CrateSystemManager::Instance();
    /// The crate model, for the crate screens, the level results and the store.
    static ::CrateSystemManager& CrateSystemManager() { return crateSystemManager; }
    static inline GameURLList URLList;  ///< Loaded as the manager starts.

    static inline ServerTimeManager serverTimeManager;

    std::string SceneToLoad = "MainScene";  ///< The splash bar's own target is the one that counts.
    int prevState = 0, state = 0;

    /// Empty for an unknown key.
    static std::string GetURL(int key);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnPause(bool paused) override { serverTimeManager.OnPause(paused); }
    void OnFocus(bool focused) override { serverTimeManager.OnPause(!focused); }
    void OnDisable() override;

private:
    void Init();
    Routine Load();
    void InitCrates() { crateSystemManager.Init(); }
    void SceneUnloaded(const std::string& scene);
    void SaveFailed();

    bool isSaveFailureUntold = false;  ///< Writes have failed, and the player has not yet been told.
};

}  // namespace Game

/// Runs the chapter unlock rule once remote configuration has arrived, since that may have lowered the thresholds.
class UpdateHandler : public Component {
public:
    void OnCreate() override { Self().KeepAcrossLoads(); }
    void OnEnable() override;
    void OnDisable() override;
    void CheckUpdateScenario();
};
