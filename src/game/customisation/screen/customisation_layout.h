#pragma once

class BaseGarage;
class Object;

/// Everything of the customisation that stands over the garage's showroom: the kind list, the palettes, the finish
/// strip, the spectrum panels, the price bubble and the garage lights that the neon dims. `screen` is the garage's
/// screen, already holding the garage's own controls.
void BuildCustomisationScreen(Object& screen, BaseGarage& garage);

class CarCustomOptionDisplay;
/// The picture of an option offered elsewhere than on this screen, with its tier, built in `holder`.
CarCustomOptionDisplay& BuildCarCustomOptionDisplay(Object& holder);

// The purchase popups, as templates.
void BuildColorSpectrumPopup(Object& root);
void BuildNeonSpectrumPopup(Object& root);
/// The garage's: closing it is the back key, which also takes the locked livery off the car.
void BuildPoliceDecalPopup(Object& root);
/// The police stop's: the livery is not shown on the car there, so closing only closes.
void BuildPoliceStopPopup(Object& root);
