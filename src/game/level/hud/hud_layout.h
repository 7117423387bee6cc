#pragma once

#include "game/level/hud/ui_manager.h"
#include "game/theme/theme.h"

/// The scene "HUD", part by part. Its canvas has larger units than the menus: it is at least 1000 by 600 of them.
namespace hud_layout {

void Build(Object& root);

// Parts of the HUD's own canvas. Controls are built about their middle; `UIManager::UpdateDrive` moves many of them.
void AddDrivingControls(ui::Node panel, UIManager& hud);
void AddReadouts(ui::Node panel, UIManager& hud);
void AddHints(ui::Node panel, UIManager& hud);
void AddNotices(ui::Node canvas, UIManager& hud);
void AddTutorial(ui::Node canvas, UIManager& hud);

/// On a canvas of the menus' scale.
void AddPolicePanel(ui::Node canvas, UIManager& hud);

/// The instructor's portrait in a disc; converts to the image of the face.
ui::Image& AddFace(ui::Node parent, float size);

}  // namespace hud_layout
