/*
 * Keeps a row of buttons in step with one selected index, which taps and code both change through
 * `SetSelectedIndex`.
 */
#include "game/customisation/screen/segmented_control.h"

#include "engine/ui/controls.h"

bool Segment::IsSelected() const {
    return control && control->SelectedIndex() == index;
}

void Segment::OnCreate() {
    if (ui::Button* button = Self().Get<ui::Button>()) button->clicked.Add(*this, &Segment::Tapped);
}

void Segment::Tapped() {
    if (control) control->SetSelectedIndex(index);
}

void SegmentedControl::SetSelectedIndex(int index) {
    // Any index outside the row clears the selection: with three segments, 3 becomes -1.
    if (index < -1 || index >= static_cast<int>(segments.size())) index = -1;
    if (index == selected) return;
    selected = index;
    valueChanged.Raise(index);
}

void SegmentedControl::Include(Segment& segment) {
    segment.control = *this;
    // Taken before the segment is added, so the first gets 0.
    segment.index = static_cast<int>(segments.size());
    segments.push_back(segment);
}
