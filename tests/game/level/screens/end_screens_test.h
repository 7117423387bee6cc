/*
 * Fakes a finished lesson, then loads the screen that reports it. EndLesson writes the result to
 * shared game state and prefs, so it has to run before Open; a test wanting another chapter or
 * payout changes those values between the two.
 */
#pragma once

#include "engine/storage/prefs.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/level/session/game_manager.h"
#include "level_screen_test.h"

/// Opens an end screen as if a lesson had just ended.
class EndScreensTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        LoadScene([](Object&) {});
        RunFrames(4);
    }

    /// Leaves what a level controller leaves behind. A win has paid 40 coins, a bonus of 10 and a key.
    static void EndLesson(int number, int stars) {
        using namespace VNLGameConstants;
        auto& level = Object::Create("Level").SetActive(false).Add<GameManager>();
        level.thisLevelNumber = number;
        level.nextLevelNumber = number < 100 ? number + 1 : 0;
        // The balance already holds the 40 + 10 coins, so a wallet of 300 gives an old balance of
        // 250 to count up from.
        level.oldCoinsBalance = ScoreManager::GetCoinBalance() - 50;
        GameManager::gameManager = level;
        GameManager::totalCoinsEarnedInThisLevel = 40;
        bonusCoinsEarned = 10;
        KeysEarnedInThisLevel = TotalKeysInThisLevel = 1;
        levelNo = Format("Level_1_{0}", number);
        prefs::SetString("lastPlayedLevel", std::to_string(number));
        Level_win_lose = stars > 0;
        currentStarCount = stars;
        noOfRulesTotalInLastLevel = 5;
        // Two stars mean one rule broken, shown as 4 of 5 followed.
        noOfRulesNotFollowedInLastLevel = 3 - stars;
        carHealthInLastLevel = carMaxHealthInLastLevel = 4;
        if (stars > 0) prefs::SetInt(Format("islevelunlocked_Level_1_{0}", number + 1), 1);
    }

    // A short run stops mid-reveal: after 0.6 seconds the won screen's third star is still empty.
    static void Open(std::string_view scene, float seconds) {
        scenes::Load(scene);
        RunFor(seconds);
    }

    static void WatchVideo(std::string_view button) {
        Tap(button);
        RunFor(6);
        Tap("close");
    }
};
