#pragma once

namespace ui {

/// Camera view targets made so far, by every view: a frame that makes one shows that view's camera only from the
/// next frame.
int ViewTargetsMade();

}  // namespace ui
