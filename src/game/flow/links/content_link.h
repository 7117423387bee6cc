#pragma once

/// Joins what the city screens and the connection notice ask of the HUD and of free drive.
void JoinFlowToContent();
