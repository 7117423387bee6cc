/*
 * Shows which language is current, switches it as toggles are turned on, and on closing has other
 * screens lay out their texts again. A choice takes effect at once through SelectIfOn; closing
 * only reports it, runs the joined refreshers and hides the panel. The refreshers sit in one table
 * shared by the whole program, with one slot for each Screen.
 */
#include "game/device/languages/language_selection.h"

#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/device/settings/settings.h"

namespace {

constexpr Color kChosen = Color::Hex(0xf7b815);

using Screen = LanguageSelection::Screen;
using Refreshers = std::array<std::function<void()>, static_cast<std::size_t>(Screen::Count)>;

/// Its back button, which the open panel holds, works again.
void RefreshSettings() {
    if (!Settings::settings) return;
    Settings::settings->isLanguageSelection = false;
    Settings::settings->ControlSelectionButtonUpdate();
}

Refreshers& Refreshes() {
    // Built on first use, so a screen may join at any time, even during static initialisation. The
    // settings slot is filled from the start.
    static Refreshers refreshes = [] {
        Refreshers all;
        all.at(static_cast<std::size_t>(Screen::Settings)) = RefreshSettings;
        return all;
    }();
    return refreshes;
}

}  // namespace

std::string NativeName(std::string_view language) {
    return "<b>" + localisation::TextIn(language, "Language.LocalisedName") + "</b>";
}

void LanguageSelection::JoinRefresh(Screen screen, std::function<void()> refresh) {
    // One slot a screen: joining again replaces the earlier refresher.
    Refreshes().at(static_cast<std::size_t>(screen)) = std::move(refresh);
}

void LanguageSelection::OnCreate() {
    LogInfo(localisation::Language());
    MarkCurrentLanguage();
}

void LanguageSelection::OnStart() {
    MarkCurrentLanguage();
}

void LanguageSelection::MarkCurrentLanguage() {
    LogInfo(localisation::Language());
    const std::size_t current = std::ranges::find(kLanguages, localisation::Language()) - kLanguages.begin();
    // French is found at index 1. A language not in the list gives 26, the size, and falls back to
    // toggle 0, English, which is shown as on without changing the language itself.
    AllLanguagesToggles.at(current < kLanguages.size() ? current : 0)->SetOnSilently(true);
    ChangeTextColor();
    // What the panel first opened on, whatever the dropdown chose before; every close reports it.
    oldLanguage = ToLower(localisation::Language());
}

void LanguageSelection::Update() {
    if (input::KeyDown(Key::Escape)) FinalizeLanguageChanges();
}

void LanguageSelection::SelectIfOn(bool isOn, const std::string& language) {
    // A toggle being switched off also reports here and is ignored; only the one switched on sets
    // a language.
    if (isOn && !localisation::TrySetLanguage(language)) LogWarning(Format("Unable to set language {0}", language));
}

void LanguageSelection::ChangeTextColor() {
    for (const Ref<ui::Toggle>& toggle : AllLanguagesToggles) {
        toggle->Self().GetInChildren<ui::Text>(true)->color = toggle->IsOn() ? kChosen : kWhite;
    }
}

void LanguageSelection::FinalizeLanguageChanges() {
    AnalyticsEvent("select_language")
        .Add("default_language", oldLanguage)
        .Add("change_language", ToLower(localisation::Language()))
        .Send();
    // Slots run in the order of Screen, and those nobody joined are empty and skipped.
    for (const std::function<void()>& refresh : Refreshes()) {
        if (refresh) refresh();
    }
    languagePanel->SetActive(false);
}
