#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/ui/node.h"
#include "game/core/lib/answer.h"

/// What the settings screen and the loading texts ask and tell of the hub. The hub joins these when it registers; until
/// it does there is no free drive to remember, the settings screen leaves out its panels and nothing hears it close.
namespace DeviceChapters {

/// This run's last free drive was in Washington, which has tips of its own.
inline const Answer<bool> lastFreeDriveInWashington{[] { return false; }};
/// Builds the dialog in which the instructor is chosen, hidden until its object is activated.
inline std::function<ui::Node(ui::Node screen)> instructorChoice;
/// Lays the hub's help into `panel`, in rows that share `height` units.
inline std::function<void(ui::Node panel, float height)> help;
/// The settings screen closed with the hub beneath it.
inline Signal<> settingsClosedOverHub;

}  // namespace DeviceChapters
