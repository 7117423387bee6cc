#pragma once

/// Gives each kind of challenge event its steps and the registry its way back to free drive.
void JoinEventKinds();
