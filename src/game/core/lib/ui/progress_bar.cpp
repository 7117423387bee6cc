/*
 * Swaps in a new record, dropping the listener on the old one, and sets the fill without awaiting
 * a change.
 */
#include "game/core/lib/ui/progress_bar.h"

namespace VNL::UI {

void ProgressBar::SetData(int value, int target) {
    if (data) data->progressChanged.Remove(*this);
    data = std::make_shared<ProgressData>(value, target);
    data->progressChanged.Add(*this, &ProgressBar::OnProgressChanged);
    OnProgressChanged(data->Progress());
}

}  // namespace VNL::UI
