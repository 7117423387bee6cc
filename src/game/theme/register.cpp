/*
 * Ties the alert's template to a dialog without words at `kAlertOrder`.
 */
#include "game/theme/register.h"

#include "engine/scene/templates.h"
#include "game/theme/theme.h"

void RegisterTheme() {
    RegisterTemplate(ui::kAlertTemplate, [](Object& root) { theme::DialogTemplate(root, {}, {}, theme::kAlertOrder); });
}
