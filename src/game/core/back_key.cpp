#include "game/core/back_key.h"

#include <array>

#include "game/core/lib/ui/popup_manager.h"

namespace BackKeyChain {
namespace {

std::array<Handler, static_cast<size_t>(Row::Count)> rows{};

}  // namespace

void Join(Row row, Handler handler) {
    rows.at(static_cast<size_t>(row)) = handler;
}

bool Route() {
    if (PopupManager::Instance && PopupManager::Instance->HasActivePopup()) {
        PopupManager::Instance->Close();
        return true;
    }
    for (const Handler handler : rows) {
        if (handler && handler()) return true;
    }
    return false;
}

}  // namespace BackKeyChain
