#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// The development console: the developer tools' verdicts, kept as well as written to the log, and shown on the
/// console panel of a developer scene. Lines keep their colour mark-up ("<color=red>...</color>").
namespace DevConsole {

/// Keeps the newest lines only.
inline constexpr size_t kKeptLines = 14;

void Log(std::string line);
void Clear();
const std::deque<std::string>& Lines();
/// Changes whenever the lines do.
size_t Version();

}  // namespace DevConsole

/// Shows the console's lines in its label, newest last.
class DevConsoleView : public Component {
public:
    Ref<ui::Text> lines;

    void Update() override;

private:
    size_t shownVersion = ~size_t{0};
};
