#pragma once

class Painter;

namespace ui {

/// Paints every canvas.
void PaintAll(Painter& painter);

/// Has the canvases painted with each frame, and their labels follow the language. The first canvas calls it.
void StartDrawing();

}  // namespace ui
