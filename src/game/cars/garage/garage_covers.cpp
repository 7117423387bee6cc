/*
 * Keeps one handler for each row and offers a back press to them in order, stopping at the first
 * that answers true.
 */
#include "game/cars/garage/garage_covers.h"

#include <array>

#include "game/cars/garage/hud/base_garage_ui_manager.h"

namespace GarageCovers {
namespace {

std::array<Handler, static_cast<size_t>(Row::Count)> rows{};

}  // namespace

void Join(Row row, Handler handler) {
    rows.at(static_cast<size_t>(row)) = handler;
}

bool Close() {
    for (const Handler handler : rows) {
        // A row that nobody has joined holds null and is passed over.
        if (handler && handler()) return true;
    }
    return false;
}

void ShowControls() {
    const Ref<BaseGarageUIManager> hud = BaseGarageUIManager::instance;
    if (!hud) return;
    hud->CarCategoryScrollPanel->SetActive(true);
    hud->FadePanel->SetActive(true);
    controlsShown.Raise();
}

}  // namespace GarageCovers
