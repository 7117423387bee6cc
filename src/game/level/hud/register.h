#pragma once

class Object;
class ShowRevivePopup;

/// Registers the scene "HUD".
void RegisterHud();

/// Adds the panel that stands over a level before the drive. Its `StartLevel` call is what loads "HUD". A city also
/// gets the first-run choice of the control side.
void BuildIntroPanel(Object& levelRoot, bool isCity = false);

/// Adds the revive popup, closed. Every level and city has one.
ShowRevivePopup& BuildRevivePopup(Object& levelRoot);
