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

    Ref<Object> languagePanel;
    std::vector<Ref<ui::Toggle>> AllLanguagesToggles;  ///< In the order of `kLanguages`.

    void Select(const std::string& language);
    void ChangeTextColor();
    /// Reports the change, has the open screens rebuild their texts and closes the panel.
    void FinalizeLanguageChanges();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string oldLanguage;
};

/// A language's name in its own script, marked up so that it is not translated when the language changes.
std::string NativeName(std::string_view language);

/// Hidden until its object is activated.
ui::Node BuildLanguagePanel(ui::Node screen);
