/*
 * Puts the damage screen over a ride that was offered and accepted through mission events, then
 * checks its words, which instructor is shown, and what leaving it does. Showing the screen reads
 * static game state: the cause of the end and the chosen character are set before Show, and the
 * ride's data comes from the mission registry. Abort and revive both close the panel, but abort
 * changes the ride's record while revive resets the advert flag and the effects volume.
 */
#include "game/freedrive/damage/ride_damage_screen.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/settings.h"
#include "game/device/audio_manager.h"
#include "game/openworld/open_world_variables.h"
#include "game/openworld/ride_registry.h"
#include "game/theme/theme.h"
#include "support/game_test.h"

namespace {

/// The ride's damage screen on a screen of its own, over a ride that has been accepted.
class RideDamageScreenTest : public GameTest {
protected:
    MissionDamageScreen* screen = nullptr;

    void SetUp() override {
        Prepare();
        LoadScene([this](Object& root) { screen = &BuildMissionDamageScreen(theme::Screen(root, "Screens")); });
        // The registry is initialised before the ride is raised, and the events keep their order:
        // the offer's data first, then Init, then Accept. That leaves an active ride for Show to
        // read and for AbortMission to end.
        MissionManager::Instance().Init();
        ParkingSpotEnterData data;
        data.ParkedPoint.pointName = "Hotel_Glitz";
        data.TargetPoint.pointName = "Velmont_Theatre";
        data.AttachedCharcter.Name = "Mara";
        MissionEvent::InitMission(data);
        MissionEvent::MissionStateChanged(MissionState::Init);
        MissionEvent::MissionStateChanged(MissionState::Accept);
    }

    bool Shows() const { return screen->thisPanel->IsActive(); }
};

TEST_F(RideDamageScreenTest, TheWordsAndTheInstructorFollowWhatEndedTheRide) {
    const struct {
        bool pedestrian;
        int instructor;
        const char *title, *button;
    } cases[] = {
        {true, 0, "Revive.Pedestrian.Title", "Revive.Pedestrian.Button"},
        {false, 1, "Revive.Damage.Title", "Revive.Damage.Button"},
    };
    for (const auto& [pedestrian, instructor, title, button] : cases) {
        VNLGameConstants::gameOverByPedestrian = pedestrian;
        // The character's name decides which sad instructor shows: index 0 lights the first
        // object, another index the second.
        VNLGameConstants::CurrentlyChosenCharacter =
            std::string(VNLGameConstants::InstructorNames.at(static_cast<size_t>(instructor)));
        screen->Show();
        RunFrames();
        EXPECT_EQ(screen->reviveTitle->text, text::Upper(Tr(title))) << pedestrian;
        EXPECT_EQ(screen->reviveNowButtonText->text, Tr(button)) << pedestrian;
        EXPECT_EQ(screen->team_one_Sad->IsActiveSelf(), instructor == 0) << pedestrian;
        EXPECT_EQ(screen->team_two_Sad->IsActiveSelf(), instructor != 0) << pedestrian;
        ASSERT_TRUE(screen->missionData);
        EXPECT_EQ(screen->missionData->EndPointName(), "Velmont_Theatre");
        // Closed again, so that the second case starts from a hidden panel and has to refresh its
        // texts.
        screen->Hide();
    }
}

TEST_F(RideDamageScreenTest, AbortEndsTheRideOnItsRecordWithoutAWordOnTheChannels) {
    int heard = 0;
    // Added after SetUp raised Init and Accept, so those are not counted. A count of 0 beside an
    // Aborted record shows that the abort changed the record without raising the event.
    MissionEvent::MissionStateChanged.Add(screen->Self(), [&](MissionState) { ++heard; });
    screen->Show();
    RunFrames();
    screen->AbortMission();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(MissionManager::instance->GetMission()->CurrentState(), MissionState::Aborted);
    EXPECT_FALSE(MissionManager::IsMissionActive());
    EXPECT_EQ(heard, 0);
    // Again with no ride: only the panel goes.
    screen->Show();
    screen->AbortMission();
    EXPECT_FALSE(Shows());
}

TEST_F(RideDamageScreenTest, ARevivePaidForClosesThePanelAndBringsBackTheSoundEffectsAndCrashes) {
    BuildAudioManager(Object::Create("Audio"));
    RunFrames();
    ASSERT_TRUE(AudioManager::aud);
    AudioManager::aud->MuteSfx(false);
    // Set to true so that the later check proves the revive cleared it.
    OpenWorldVariables::IsOpenWorldInterstitialWatched = true;
    screen->Show();
    RunFrames();
    screen->ReviveNow();
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(OpenWorldVariables::IsOpenWorldInterstitialWatched);
    EXPECT_EQ(AudioManager::aud->audioMaster->GetFloat("InGameSFXVolume"), 0.f);
}

}  // namespace
