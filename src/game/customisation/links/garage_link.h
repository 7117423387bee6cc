#pragma once

/// Puts the customisation screen into the garage's screen, and its popups where the police stop looks for them.
void JoinCustomisationToGarage();
