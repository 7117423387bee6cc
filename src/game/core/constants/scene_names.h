/*
 * Gives the scene and city names one spelling for all the code that loads them. They are plain
 * text, so the compiler cannot notice a name that matches no scene; a renamed scene needs its
 * constant changed too.
 */
#pragma once

/// Names of the scenes that several folders load.
namespace VNLGameConstants {

inline constexpr char sceneNameIntro[] = "Intro";
inline constexpr char sceneNameChapterSelect[] = "ChapterSelect";
inline constexpr char sceneNameLevelSelectScolvar[] = "LevelSelect";
inline constexpr char sceneNameLevelSelectMissions[] = "LevelSelect_missions";
inline constexpr char sceneNameLevelSelectNight[] = "LevelSelect_night";
inline constexpr char sceneNameLevelSelectFree[] = "LevelSelect_FreeMode";
inline constexpr char sceneNameLevelSelectSeasons[] = "LevelSelect_Seasons";
inline constexpr char sceneNameLevelSelectFog[] = "LevelSelect_fog";
inline constexpr char sceneNameLevelSelectSnow[] = "LevelSelect_snow";
// The same text also names the city in `cityNameLA`, but as a scene; the two are separate
// constants.
inline constexpr char sceneNameRoadsigns[] = "roadsigns";
inline constexpr char sceneNameWashington[] = "Washington_Scene";
/// The cities of assets/cities that those scenes stand: the lessons' town, which free drive calls LA, and Washington.
inline constexpr char cityNameLA[] = "roadsigns";
// Differs from its scene's name, "Washington_Scene", so one cannot stand in for the other.
inline constexpr char cityNameWashington[] = "washington";
inline constexpr char sceneNameHUD[] = "HUD";
inline constexpr char sceneNamePause[] = "Pause";
inline constexpr char sceneNameGameOver[] = "GameOver";
inline constexpr char sceneNameInterimScreen[] = "InterimScreen";
// Same text as `sceneNameInterimScreen`; change both together.
inline constexpr char InterimSceneName[] = "InterimScreen";
inline constexpr char sceneNameGarage[] = "Garage";
inline constexpr char sceneNameSettings[] = "Settings";
inline constexpr char StoreSceneName[] = "Store";
inline constexpr char StoreSceneName_Android[] = "Store_Android";

}  // namespace VNLGameConstants
