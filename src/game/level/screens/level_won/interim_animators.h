#pragma once

#include "engine/ui/node.h"

class Animator;

/// The motions of the level-won screen, as animators that listen to the screen's triggers.
namespace interim_animators {

/// `gold` lies over the empty star and slams into place at any of the three set triggers; at the destroy trigger the
/// empty star shakes its head.
Animator& Star(ui::Node slot, ui::Node gold, ui::Node flash);
/// Waits in the middle of the screen, then slides to where it was laid out.
Animator& LeftPanel(ui::Node panel, float offset);
/// Hidden, then slides in from the right; it jumps for joy when the multiplier has paid.
Animator& RightPanel(ui::Node holder, ui::Node panel);
/// Hidden, then rises into view; with a crate waiting, without `replay`.
Animator& Buttons(ui::Node holder, ui::Node row, ui::Node replay);

}  // namespace interim_animators
