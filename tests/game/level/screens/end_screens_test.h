#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/level/session/game_manager.h"
#include "support/services_test.h"

/// Opens an end screen as if a lesson had just ended.
class EndScreensTest : public ServicesTest {
protected:
    void SetUp() override {
        // Start-up hands over to "Intro" once its services settle; an end screen opened before that is replaced.
        prefs::SetInt("ftueIntroOver", 1);  // A player who has ended a lesson has seen the hub's first visit.
        Launch();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        LoadScene([](Object&) {});
        VNLAdHelper::instance->InitApplovin();
        RunFrames(4);
    }

    /// Leaves what a level controller leaves behind. A win has paid 40 coins, a bonus of 10 and a key.
    static void EndLesson(int number, int stars) {
        using namespace VNLGameConstants;
        auto& level = Object::Create("Level").SetActive(false).Add<GameManager>();
        level.thisLevelNumber = number;
        level.nextLevelNumber = number < 100 ? number + 1 : 0;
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
        noOfRulesNotFollowedInLastLevel = 3 - stars;
        carHealthInLastLevel = carMaxHealthInLastLevel = 4;
        if (stars > 0) prefs::SetInt(Format("islevelunlocked_Level_1_{0}", number + 1), 1);
    }

    static void Open(std::string_view scene, float seconds) {
        scenes::Load(scene);
        RunFor(seconds);
    }

    static void WatchVideo(std::string_view button) {
        Tap(button);
        RunFor(6);
        Tap("close");
    }

    static void PressBack() {
        input::PostKey(Key::Escape, true);
        input::PostKey(Key::Escape, false);
        RunFrames(3);
    }

    static void ExpectTidy() {
        for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
            platform::SetScreenSize(size);
            RunFrames();
            EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
        }
    }
};
