#pragma once

#include <string>
#include "engine/scene/component.h"

/// The crate reel: the cells in a container that slides across a window until the selected cell rests in its middle,
/// at a steady speed over 3 seconds of real time.
class CrateRewardsViewController : public Component {
public:
    static constexpr float kSlideSeconds = 3.0f;

    Ref<Object> ContainTransform;     ///< The cells' container; its origin lies at the window's left edge.
    Ref<Object> ScrollRectTransform;  ///< The visible window.
    Ref<Object> selectedTransform;    ///< The cell to stop on.
    int positionIndex = 30;
    float spaceBetweenObjects = 20;
    std::string audioSource;  ///< The roll's sound, played as the scroll starts where set.

    /// Sets the cell to stop on and starts the scroll.
    void SetActiveObject(Object& cell, int index);
    void SpinAndStop();
    void PlayAudio();
    bool IsScrolling() const { return scrolling; }

private:
    Routine Scroll();

    bool scrolling = false;
};
