/*
 * Builds the toll's panel, with title, text and a button that runs `pay`, under an inactive holder
 * that is returned for showing later.
 */
#include "game/traffic/course/features/toll_layout.h"

#include "game/theme/theme.h"

Object& BuildTollPrompt(Object& parent, Action pay) {
    Object& holder = parent.AddChild("Toll prompt").SetActive(false);
    ui::Node panel = theme::Panel(theme::Screen(holder, "Toll"), "toll").At(ui::kCentre, {0, 40}).Column(16, 24);
    theme::Title(panel, Tr("Toll.Title"));
    theme::Body(panel, Tr("Toll.Text"));
    theme::Primary(panel, "pay_toll", Tr("Toll.Pay"), std::move(pay));
    return holder;
}
