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
    // A purchase question stands over every popup, the one that asked for it included.
    if (const Handler purchase = rows.at(static_cast<size_t>(Row::Purchase)); purchase && purchase()) return true;
    if (PopupManager::Instance && PopupManager::Instance->HasActivePopup()) {
        PopupManager::Instance->Close();
        return true;
    }
    for (size_t row = static_cast<size_t>(Row::Purchase) + 1; row < rows.size(); ++row) {
        if (rows[row] && rows[row]()) return true;
    }
    return false;
}

}  // namespace BackKeyChain
