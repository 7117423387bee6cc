#pragma once

#include <string>

/// What the level-end screen tells analytics.
namespace level_end_reports {

/// The screen has opened.
void FirebaseLevelEndEvents();
void OWGameOverFirebaseEvent();
/// A video has paid for skipping the level.
void SkipVideo();
void Skip();
/// The screen's "feedback" or "display_moregame" button.
void Opened(const std::string& eventName);
/// The source of a lesson that is started from the end of a free drive.
std::string LessonSource();

}  // namespace level_end_reports
