/*
 * Builds a sample screen with a top bar, a settings panel on the left, and a column of level
 * cards, buttons and extras on the right. Containers are made first and handed as parents to the
 * widgets inside them, so the order of calls is also the order of the layout. The benchmarks and
 * theme tests share it and rely on its names, labels and starting values.
 */
#pragma once

#include "game/theme/theme.h"

/// Every themed widget on one screen.
inline void BuildWidgetSheet(Object& root) {
    using theme::Tone;
    // One empty action serves every widget that needs a handler, so taps on those change nothing
    // outside the widget.
    const Action nothing{Forever(), [] {}};
    const ui::Node screen = theme::Screen(root, "Sheet");
    theme::Backdrop(screen);
    const ui::Node bar = theme::TopBar(screen, "Driving school", nothing);
    for (const char* icon : {"coin", "key", "blueprint"}) theme::Chip(bar, icon, icon, "12,500");
    theme::IconButton(bar, "settings", "gear", nothing);
    const ui::Node body = ui::Row(screen, theme::kMargin).Fill({24, theme::kTopBarHeight, 24, 24});

    const ui::Node inputs = theme::Panel(body, "inputs").Width(520).Column(theme::kTight, theme::kMargin);
    theme::CloseButton(inputs, nothing);
    theme::Title(inputs, "Settings");
    const ui::Node tabs = theme::Tabs(inputs, "steering");
    // One tab has to start on: the theme test expects wheel to report 0 when tilt is tapped.
    theme::Tab(tabs, "wheel", "Wheel", {}, "wheel").As<ui::Toggle>().SetOn(true);
    theme::Tab(tabs, "tilt", "Tilt", {}, "tilt");
    theme::Slider(theme::Setting(inputs, "music", "Music"), "music", {0, 6, true}, {}).As<ui::Slider>().SetValue(4);
    theme::Switch(theme::Setting(inputs, "brake", "Anti-lock brakes"), "abs", true, {});
    theme::Dropdown(theme::Setting(inputs, "display", "Quality"), "quality", {"Low", "Medium", "High"}, {});
    theme::Divider(inputs);
    // Accented Latin, Cyrillic, Arabic, Thai, Japanese, Korean and Chinese share one text, with
    // digits inside the right-to-left run, so gaps in font coverage show up here.
    theme::Body(
        inputs,
        "Arrêtez-vous · Пристегните ремень\nاربط حزام الأمان 25 · คาดเข็มขัดนิรภัย\nシートベルト · 안전벨트 · 安全带");
    theme::Label(inputs, "Stop at the <color=red>red</color> light: +25<sprite=ui/icons/coin>");
    theme::ProgressBar(inputs, "progress").fill.fillAmount = 0.6f;

    const ui::Node right = ui::Column(body, theme::kGap).Grow();
    const ui::Scroller cards = ui::Scroll(right, "cards", ui::ScrollView::Axis::Horizontal, theme::kGap, theme::kGap);
    cards.view.Height(250).FillWidth();
    for (int level = 1; level <= 6; ++level) {
        const ui::Node card =
            theme::Card(cards.content, Format("level_{0}", level)).Size(168, 208).Column(theme::kTight);
        theme::Caption(card.OnClick(nothing), "Lesson").UpperCase();
        theme::Heading(card, std::to_string(level));
        // The count passed falls by one a card: 3 on level 1, 0 on level 4 and -2 on level 6, so
        // Stars also receives values below zero.
        theme::Stars(card, 4 - level, 40);
        if (level == 3) theme::Badge(card, "New").Float().At(ui::kTopRight, {8, 8});
    }
    const ui::Node buttons = ui::Box(right, "buttons").FillWidth().Grid(3, theme::kGap);
    theme::Primary(buttons, "drive", "Drive", nothing, "play");
    theme::Secondary(buttons, "garage", "Garage", nothing);
    theme::VideoButton(buttons, "video", "Triple", nothing);
    theme::Button(buttons, Tone::Positive, "buy", "5,000", nothing, "coin");
    theme::Button(buttons, Tone::Danger, "quit", "Quit", nothing);
    // The button is built like the others and switched off afterwards, which puts the disabled
    // look on the sheet too.
    theme::Primary(buttons, "locked", "Locked", nothing, "lock").As<ui::Button>().interactable = false;
    const ui::Node extras = theme::Glass(right, "extras").Row(theme::kMargin, {theme::kMargin, theme::kTight});
    theme::Spinner(extras, 40);
    theme::KeyCap(extras, "Esc");
    theme::Link(extras, "link", "No thanks", nothing);
}
