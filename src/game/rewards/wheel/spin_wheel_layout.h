#pragma once

#include "game/analytics/firebase_event_source.h"

class Object;
class SpinWheelUIHandler;

/// Builds the popup's content onto the popup's root.
void BuildSpinWheelPopup(Object& root);

/// Builds the wheel's entry card into `host`.
SpinWheelUIHandler& BuildSpinWheel(Object& host);
/// A small entry for a row of buttons: a button that opens the popup, the countdown on it and a blip while it is free.
SpinWheelUIHandler& BuildSpinWheelButton(Object& host, FirebaseEventSource source);
