#include "game/device/languages/text_helpers.h"

#include "engine/text/localisation.h"
#include "engine/ui/node.h"

void LanguageBasedObject::OnEnable() {
    const bool english = localisation::Language() == localisation::kEnglish;
    englishText->SetActive(english);
    otherLanguageText->SetActive(!english);
}

void LocalisationFixerScript::OnStart() {
    localisation::languageChanged.Add(*this, &LocalisationFixerScript::SetBestFitAccordingToLanguage);
    SetBestFitAccordingToLanguage();
}

void LocalisationFixerScript::SetBestFitAccordingToLanguage() {
    ui::Text* text = Self().Get<ui::Text>();
    if (!text) return;
    if (const std::optional<Sizes> authored = std::exchange(backup, std::nullopt)) {
        text->fontSize = authored->size;
        text->minFontSize = authored->least;
    }
    const bool japanese = japaneseRemoveBestFit && localisation::Language() == "Japanese";
    if (!japanese && !(thaiRemoveBestFit && localisation::Language() == "Thai")) return;
    backup = {text->fontSize, text->minFontSize};
    text->fontSize = text->minFontSize = japanese ? targetTextSize : thaiTargetTextSize;
}

void Underline::OnCreate() {
    text = Self().Require<ui::Text>();
    if (!localiseKey.empty()) text->text = Tr(localiseKey);
    line = ui::Shape(Self(), "Underline", text->color).Size(0).At({text->alignment.x, 0});
}

void Underline::Update() {
    const float width = text->NaturalWidth();
    line->size = {width, text->HeightAt(width) / 15};
}
