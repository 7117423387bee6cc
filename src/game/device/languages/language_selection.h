#pragma once

#include "engine/ui/node.h"

/// The language panel of the settings screen.
class LanguageSelection : public Component {
public:
    static constexpr std::array kLanguages{"English",
                                           "French",
                                           "Portuguese",
                                           "German",
                                           "Spanish",
                                           "Russian",
                                           "Italian",
                                           "Indonesian",
                                           "Turkish",
                                           "Arabic",
                                           "Dutch",
                                           "Finnish",
                                           "Japanese",
                                           "Norwegian",
                                           "Swedish",
                                           "Thai",
                                           "Vietnamese",
                                           "ChineseTraditional",
                                           "ChineseSimplified",
                                           "Ukrainian",
                                           "Korean",
                                           "Malay",
                                           "Filipino",
                                           "Romanian",
                                           "Polish",
                                           "Kazakh"};

    /// The screens that lay out their own texts again, in the chosen language, as the panel closes: in this order,
    /// each when it is open.
    enum class Screen { GameOver, CarUpsell, Settings, Garage, Store, InterimScreen, ChapterSelect, Count };
    /// Has `refresh` run for `screen` as the panel closes. The settings screen is refreshed by the panel itself.
    /// The store joins none: it lays out its texts again on `LocalisationListener::localisationChanged`.
    static void JoinRefresh(Screen screen, std::function<void()> refresh);

    /// Where the language was changed from, for reports that may ask.
    static inline std::string languageChangedScreen = "settings";

    Ref<Object> languagePanel;
    std::vector<Ref<ui::Toggle>> AllLanguagesToggles;  ///< In the order of `kLanguages`.

    // One for each toggle: when it is switched on, its language becomes current if the tables allow it.
    void SelectEnglish(bool isOn) { SelectIfOn(isOn, "English"); }
    void SelectFrench(bool isOn) { SelectIfOn(isOn, "French"); }
    void SelectPortuguese(bool isOn) { SelectIfOn(isOn, "Portuguese"); }
    void SelectGerman(bool isOn) { SelectIfOn(isOn, "German"); }
    void SelectSpanish(bool isOn) { SelectIfOn(isOn, "Spanish"); }
    void SelectRussian(bool isOn) { SelectIfOn(isOn, "Russian"); }
    void SelectItalian(bool isOn) { SelectIfOn(isOn, "Italian"); }
    void SelectIndonesian(bool isOn) { SelectIfOn(isOn, "Indonesian"); }
    void SelectTurkish(bool isOn) { SelectIfOn(isOn, "Turkish"); }
    void SelectArabic(bool isOn) { SelectIfOn(isOn, "Arabic"); }
    void SelectDutch(bool isOn) { SelectIfOn(isOn, "Dutch"); }
    void SelectFinnish(bool isOn) { SelectIfOn(isOn, "Finnish"); }
    void SelectJapanese(bool isOn) { SelectIfOn(isOn, "Japanese"); }
    void SelectNorwegian(bool isOn) { SelectIfOn(isOn, "Norwegian"); }
    void SelectSwedish(bool isOn) { SelectIfOn(isOn, "Swedish"); }
    void SelectThai(bool isOn) { SelectIfOn(isOn, "Thai"); }
    void SelectVietnamese(bool isOn) { SelectIfOn(isOn, "Vietnamese"); }
    void SelectTraditionalChinese(bool isOn) { SelectIfOn(isOn, "ChineseTraditional"); }
    void SelectSimplifiedChinese(bool isOn) { SelectIfOn(isOn, "ChineseSimplified"); }
    void SelectUkrainian(bool isOn) { SelectIfOn(isOn, "Ukrainian"); }
    void SelectKorean(bool isOn) { SelectIfOn(isOn, "Korean"); }
    void SelectMalay(bool isOn) { SelectIfOn(isOn, "Malay"); }
    void SelectFilipino(bool isOn) { SelectIfOn(isOn, "Filipino"); }
    void SelectRomanian(bool isOn) { SelectIfOn(isOn, "Romanian"); }
    void SelectPolish(bool isOn) { SelectIfOn(isOn, "Polish"); }
    void SelectKazakh(bool isOn) { SelectIfOn(isOn, "Kazakh"); }
    void ChangeTextColor();
    /// Reports the change, has the open screens rebuild their texts and closes the panel.
    void FinalizeLanguageChanges();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void SelectIfOn(bool isOn, const std::string& language);
    /// Once, as the panel is first made and started: its toggle shows the current language, the one it reports.
    void MarkCurrentLanguage();

    std::string oldLanguage;
};

/// The toggles' languages, in the order of `LanguageSelection::kLanguages`, with the operation that selects each.
inline constexpr std::array<void (LanguageSelection::*)(bool), LanguageSelection::kLanguages.size()> kLanguageSelects{
    &LanguageSelection::SelectEnglish,
    &LanguageSelection::SelectFrench,
    &LanguageSelection::SelectPortuguese,
    &LanguageSelection::SelectGerman,
    &LanguageSelection::SelectSpanish,
    &LanguageSelection::SelectRussian,
    &LanguageSelection::SelectItalian,
    &LanguageSelection::SelectIndonesian,
    &LanguageSelection::SelectTurkish,
    &LanguageSelection::SelectArabic,
    &LanguageSelection::SelectDutch,
    &LanguageSelection::SelectFinnish,
    &LanguageSelection::SelectJapanese,
    &LanguageSelection::SelectNorwegian,
    &LanguageSelection::SelectSwedish,
    &LanguageSelection::SelectThai,
    &LanguageSelection::SelectVietnamese,
    &LanguageSelection::SelectTraditionalChinese,
    &LanguageSelection::SelectSimplifiedChinese,
    &LanguageSelection::SelectUkrainian,
    &LanguageSelection::SelectKorean,
    &LanguageSelection::SelectMalay,
    &LanguageSelection::SelectFilipino,
    &LanguageSelection::SelectRomanian,
    &LanguageSelection::SelectPolish,
    &LanguageSelection::SelectKazakh,
};

/// A language's name in its own script, marked up so that it is not translated when the language changes.
std::string NativeName(std::string_view language);

/// Hidden until its object is activated.
ui::Node BuildLanguagePanel(ui::Node screen);
