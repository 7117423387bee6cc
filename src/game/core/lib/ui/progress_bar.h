/*
 * Carries an amount to the screen: a new value is turned into a fraction, stored, and raised as a
 * signal that the bar answers by setting its fill.
 */
#pragma once

#include <memory>

#include "engine/ui/graphics.h"

namespace VNL::UI {

/// An amount out of a positive target.
class ProgressData {
public:
    Signal<float> progressChanged;

    ProgressData(int value, int target) : value(value), target(target), progress(Fraction()) {}

    int Value() const { return value; }
    int Target() const { return target; }
    float Progress() const { return progress; }
    void SetValue(int amount) {
        value = amount;
        SetProgress(Fraction());
    }
    // Leaves `value` as it was; the next `SetValue` replaces this fraction with the computed one.
    void SetProgress(float fraction) {
        progress = fraction;
        progressChanged.Raise(progress);
    }

private:
    // The casts prevent an integer division: 3 of 4 gives 0.75, not 0.
    float Fraction() const { return static_cast<float>(value) / static_cast<float>(target); }

    // Declared before `progress`, whose initialiser reads both.
    int value, target;
    float progress;  ///< 1 is full.
};

/// A fill that follows a `ProgressData`, with a label beside it.
class ProgressBar : public Component {
public:
    Ref<ui::Image> fill;
    Ref<ui::Text> progressText;
    std::shared_ptr<ProgressData> data;

    void SetData(int value, int target);
    // Needs an earlier `SetData`, unlike `Progress`, which answers 0 without a record.
    void UpdateValue(int value) { data->SetValue(value); }
    void SetProgressText(const std::string& words) { progressText->text = words; }
    float Progress() const { return data ? data->Progress() : 0; }

private:
    // 15 of 10 is kept as 1.5 in the record but fills the bar just to 1.
    void OnProgressChanged(float progress) { fill->fillAmount = Clamp01(progress); }
};

}  // namespace VNL::UI
