#include "game/device/languages/text_helpers.h"

#include "engine/text/localisation.h"
#include "engine/ui/node.h"
#include "game/core/constants/texts.h"

void LanguageBasedObject::OnEnable() {
    const bool english = localisation::Language() == localisation::kEnglish;
    englishText->SetActive(english);
    otherLanguageText->SetActive(!english);
}

void CharRemover::OnStart() {
    // In UTF-8 a character's bytes never stand inside another's, so its every occurrence can go as a string.
    std::string character;
    if (_char < 0x80) {
        character = {static_cast<char>(_char)};
    } else if (_char < 0x800) {
        character = {static_cast<char>(0xc0 | (_char >> 6)), static_cast<char>(0x80 | (_char & 0x3f))};
    } else {
        character = {static_cast<char>(0xe0 | (_char >> 12)), static_cast<char>(0x80 | ((_char >> 6) & 0x3f)),
                     static_cast<char>(0x80 | (_char & 0x3f))};
    }
    std::string& words = textField->text;
    for (std::size_t at = words.find(character); at != std::string::npos; at = words.find(character, at)) {
        words.erase(at, character.size());
    }
}

void LocalisationFixerScript::OnStart() {
    textComponent = Self().Get<ui::Text>();
    localisation::languageChanged.Add(*this, &LocalisationFixerScript::OnLanguageChanged);
    if (textComponent && (japaneseRemoveBestFit || thaiRemoveBestFit)) SetBestFitAccordingToLanguage();
}

void LocalisationFixerScript::OnLanguageChanged(const std::string&) {
    if (japaneseRemoveBestFit || thaiRemoveBestFit) SetBestFitAccordingToLanguage();
}

void LocalisationFixerScript::SetBestFitAccordingToLanguage() {
    ui::Text* text = textComponent.Get();
    if (!text) return;
    const std::string& language = localisation::Language();
    std::optional<float> target;
    if (language == "Japanese" && japaneseRemoveBestFit) {
        target = targetTextSize;
    } else if (language == "Thai" && thaiRemoveBestFit) {
        target = thaiTargetTextSize;
    }
    const bool bestFit = text->minFontSize < text->fontSize;
    if (target && bestFit) {
        minTextSizeBackup = text->minFontSize;
        maxTextSizeBackup = currentTextSizeBackup = text->fontSize;
        text->fontSize = text->minFontSize = *target;
    } else if (!target && !bestFit) {
        text->fontSize = maxTextSizeBackup;
        text->minFontSize = minTextSizeBackup;
    }
}

void Underline::OnCreate() {
    text = Self().Require<ui::Text>();
    if (!localiseKey.empty()) {
        text->text = Tr(localiseKey);
        VNLGameConstants::SetLineSpaceIfItIsArabic(text.Get());
    }
    line = ui::Shape(Self(), "Underline", text->color).Size(0).At({text->alignment.x, 0});
}

void Underline::Update() {
    const float width = text->NaturalWidth();
    line->size = {width, text->HeightAt(width) / 15};
}
