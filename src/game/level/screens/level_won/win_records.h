#pragma once

/// What a win leaves in the records, apart from the screen that shows it.
namespace win_records {

int RulesFollowed();
/// Lives left, within what the car had.
int CarHealth();

/// Reports the end of the won level.
void ReportWin();
/// Uses up one level of a running test drive; after its last, the player's own car is current again.
void CheckTestDriveOver();
/// The player has won often enough today, in their first week, to be asked for a rating.
bool IsRatingDue(int day);

}  // namespace win_records
