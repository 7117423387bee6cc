/*
 * Keeps the latest log lines in one shared queue and shows them as text. Log and Clear both raise
 * a counter, and the view rebuilds its text only when that counter differs from the one it last
 * drew.
 */
#include "game/debug/console/dev_console.h"

#include "engine/base/log.h"
#include "engine/ui/graphics.h"

namespace DevConsole {
namespace {

std::deque<std::string>& Kept() {
    // Built on first use, so logging works even during static initialisation.
    static std::deque<std::string> lines;
    return lines;
}

size_t version = 0;  // Changes with every line and every clearing.

}  // namespace

void Log(std::string line) {
    LogInfo(line);
    Kept().push_back(std::move(line));
    while (Kept().size() > kKeptLines) Kept().pop_front();
    ++version;
}

void Clear() {
    Kept().clear();
    ++version;
}

const std::deque<std::string>& Lines() {
    return Kept();
}

size_t Version() {
    return version;
}

}  // namespace DevConsole

void DevConsoleView::Update() {
    if (!lines || shownVersion == DevConsole::Version()) return;
    shownVersion = DevConsole::Version();
    std::string text;
    for (const std::string& line : DevConsole::Lines()) text += (text.empty() ? "" : "\n") + line;
    lines->text = text;
}
