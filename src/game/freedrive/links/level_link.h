#pragma once

/// Joins what the level asks of this folder and tells it.
void JoinFreeDriveToLevel();
