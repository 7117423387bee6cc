/*
 * Rewrites stored progress, colour and car keys after an update. RunIfUpdated drives the steps and
 * records the new version last, since a step still compares against the old one. The key movers
 * skip a name that isn't stored, so a repeated pass over the colours changes nothing.
 */
#include "game/flow/startup/migrations.h"

#include "engine/base/strings.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/flow/startup/intro.h"

using namespace VNLGameConstants;

namespace migrations {
namespace {

constexpr int kColoursPerCar = 5;

void MoveInt(const std::string& from, const std::string& to) {
    // Without this check a second pass would read a missing key and write over the value already
    // moved.
    if (!prefs::Has(from)) return;
    prefs::SetInt(to, prefs::GetInt(from));
    prefs::Delete(from);
}

void MoveBool(const std::string& from, const std::string& to) {
    if (!prefs::Has(from)) return;
    prefs::SetBool(to, prefs::GetBool(from));
    prefs::Delete(from);
}

void MoveColoursToGlossy(const std::string& car) {
    MoveInt(car + "Color Number", Format("{0}_{1}_Color Number", car, "GLOSSY"));
    for (int colour = 0; colour < kColoursPerCar; ++colour) {
        MoveBool(Format("{0}{1}{2}", car, KEY_ISCOLORUNLOCKED, colour),
                 Format("{0}{1}{2}{3}", car, KEY_ISCOLORUNLOCKED, "GLOSSY", colour));
        // The finish goes in before the colour's index: for colour 2 of a car "X", "X_co2AC"
        // becomes "X_co_gls2AC".
        MoveInt(Format("{0}_co{1}AC", car, colour), Format("{0}_co_gls{1}AC", car, colour));
    }
}

/// A downloaded car may have to be fetched again after an update, which would leave an offline player without one.
void LeaveDownloadedCar() {
    if (!CarDynamicData::carDynamicData) return;
    for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (car->isAssetBundle && car->_CarName == CurrentCar.Get()) CurrentCar = DefaultCar;
    }
}

}  // namespace

void RunIfUpdated() {
    if (!IsUpdatedInstall()) return;
    Intro::HandleUpdateScenarioForNightAndChallengesMerged();
    Intro::HandleUpdateScenarioForNewColorCustomisation();
    // Has to run before CurrentAppVersion is overwritten below, or the old number would be lost.
    prefs::SetFloat(KEY_OLDAPPVERSIONFOR2_1, CurrentAppVersion);
    LeaveDownloadedCar();
    CurrentAppVersion = ApplicationVersion;
}

}  // namespace migrations

void Intro::HandleUpdateScenarioForNightAndChallengesMerged() {
    if (CurrentAppVersion >= ApplicationVersionWhenNightChallengesMerged) return;
    try {
        // The chapter's unlock carries over to the challenges; the level unlocks, stars and scores
        // of both chapters are deleted, not converted.
        if (NightUnlocked) ChallengesUnlocked = true;
        for (ChapterMode mode : {ChapterMode::CHALLENGES, ChapterMode::NIGHT}) {
            for (int level = 1; level <= ScoreManager::LevelCount(mode); ++level) {
                for (const char* prefix : {KEY_ISLEVELUNLOCKED, KEY_LEVELSTARS, KEY_LEVELSCORE})
                    prefs::Delete(prefix + ScoreManager::ProgressName(mode, level));
            }
        }
    } catch (const std::exception& error) {
        // Logged and not passed on, so that the remaining update steps still run.
        LogError(std::string("Error in the delete old car asset") + error.what());
    }
}

void Intro::HandleUpdateScenarioForNewColorCustomisation() {
    if (!CarDynamicData::carDynamicData) return;
    for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars)
        migrations::MoveColoursToGlossy(car->_CarName);
    prefs::Save();
}

void Intro::UpdatePopUpArray() {
    std::vector<bool> shown = isCarUnlockPopUpShown;
    // Growing keeps the flags already stored and adds false ones: with 3 stored and a count of 5,
    // the last two read as not yet shown. A longer list is cut to the count.
    shown.resize(CarUnlockPopUpCount);
    isCarUnlockPopUpShown = shown;
}
