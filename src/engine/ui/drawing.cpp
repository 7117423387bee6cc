#include "engine/ui/drawing.h"
#include "engine/render/renderer.h"
#include "engine/scene/life_cycle.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace ui {
namespace {

/// Shadows and outlines reach this far beyond a frame. Pixels.
constexpr float kOverhang = 64;

/// Every label of every scene, those out of sight among them: a screen built hidden (an ad's placard) shows in the
/// language of the moment when it opens.
void RetranslateLabels() {
    std::set<Text*> labels;
    for (const Object* root : SceneRoots()) {
        for (Text* label : root->GetAllInChildren<Text>(true)) labels.insert(label);
    }
    for (Text* label : labels) label->text = localisation::Retranslate(label->text, label->key);
}

// From the start, before any screen shows: the first scene's screens are built before its hooks apply the saved
// language.
const bool kLabelsFollowTheLanguage = (localisation::languageChanged.Add(Forever(), RetranslateLabels), true);

}  // namespace

void PaintAll(Painter& painter) {
    for (const auto& [element, placement] : LayOut(true)) {
        if (placement.clip.Overlap(placement.ScreenRect().Grown(kOverhang)).IsEmpty()) continue;
        painter.PushClip(placement.clip.min, placement.clip.max);
        Guarded([&] { element->Paint(painter, placement); });
        painter.PopClip();
    }
}

void StartDrawing() {
    render::SetOverlay(PaintAll);
}

}  // namespace ui
