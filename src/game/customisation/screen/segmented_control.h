#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Button;
}

class SegmentedControl;

/// One button of a segmented control: it knows its place in the row and whether it is the one selected.
class Segment : public Component {
public:
    Ref<SegmentedControl> control;
    int index = 0;

    bool IsSelected() const;
    void OnCreate() override;

private:
    void Tapped();
};

/// A row of buttons of which at most one is selected (index -1: none). Selecting, by a tap or from code, raises
/// `valueChanged` with the new index whenever the selection really changes.
class SegmentedControl : public Component {
public:
    std::vector<Ref<Segment>> segments;
    Signal<int> valueChanged;

    int SelectedIndex() const { return selected; }
    void SetSelectedIndex(int index);
    /// Makes `segment` the next one of the row.
    void Include(Segment& segment);

private:
    int selected = -1;
};
