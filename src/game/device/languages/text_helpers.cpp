/*
 * Small components that adjust a text or its objects to the current language.
 * LocalisationFixerScript reacts to language changes after it starts, while LanguageBasedObject
 * looks at the language when enabled and CharRemover works once. Underline measures its text at
 * creation and lays the text out again in every update, so its line follows changes of wording,
 * size or frame.
 */
#include "game/device/languages/text_helpers.h"

#include "engine/text/localisation.h"
#include "engine/text/shaped_text.h"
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
        // Three bytes are enough, since a char16_t ends at 0xffff.
        character = {static_cast<char>(0xe0 | (_char >> 12)), static_cast<char>(0x80 | ((_char >> 6) & 0x3f)),
                     static_cast<char>(0x80 | (_char & 0x3f))};
    }
    std::string& words = textField->text;
    // The search resumes at the erased place, because the next characters have moved there: in
    // "a**b" the second star now stands at index 1.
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
    // The text itself records whether its size is held, since holding makes both sizes equal. A
    // repeated call while held therefore leaves the backups alone. With a range of 10 to 40 and a
    // target of 28, Japanese stores 10 and 40 and sets both sizes to 28; English then puts 40 and
    // 10 back.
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
    underlineStart = 0;
    // Counted after the lookup, so the span covers the translated words. A narrower span has to be
    // set after creation, or it is overwritten here.
    underlineEnd = static_cast<int>(text::Shape(text->text, text->font, text->upperCase)->clusters.size());
    line = ui::Shape(Self(), "Underline", text->color).Size(0).At(Self().Require<ui::Frame>().pivot);
}

void Underline::Update() {
    const ui::Text& words = *text;
    const std::shared_ptr<const text::ShapedText> shaped = text::Shape(words.text, words.font, words.upperCase);
    const ui::Rect& rect = Self().Require<ui::Frame>().placement.rect;
    const float em = words.fontSize;
    // Advances are in units of the font size, so the frame's width is divided by it before
    // wrapping.
    const std::vector<text::ShapedText::Line> lines = shaped->Wrap(words.wraps ? rect.Size().x / em : INFINITY);
    // Each character has a cursor before it, and the last one a cursor after it too.
    const int laidOut = static_cast<int>(shaped->clusters.size()) + 1;
    // When the text has become shorter than the span, the line stays as it was last drawn.
    if (underlineStart >= underlineEnd || underlineEnd >= laidOut || lines.empty()) return;

    const float h = text::kLineHeight * em;
    // The first line takes its full height and later ones are scaled by the spacing: three lines
    // at 1.5 take 4 h.
    const float blockHeight = h * (1 + (lines.size() - 1) * words.lineSpacing);
    // Heights grow upwards: alignment 0 rests the block on the frame's bottom edge, and 1 brings
    // its top to the upper edge.
    const float top = rect.min.y + (rect.Size().y - blockHeight) * words.alignment.y + blockHeight;
    // The cursor before a character, on the line that holds it, with the pivot as the origin. The layout is in the
    // canvas's own units already, so nothing is scaled back.
    const auto cursor = [&](int character) {
        const auto found = std::ranges::find_if(lines, [character](const text::ShapedText::Line& one) {
            // A cursor at a line's end belongs to that line, not to the start of the next, so a
            // span ending there keeps its full width.
            return static_cast<std::size_t>(character) <= one.end;
        });
        // Spaces that end the text stand after its last line.
        const text::ShapedText::Line& holder = found == lines.end() ? lines.back() : *found;
        float x = rect.min.x + (rect.Size().x - holder.width * em) * words.alignment.x;
        for (std::size_t i = holder.first; i < static_cast<std::size_t>(character) && i < holder.end; ++i) {
            x += shaped->clusters[i].advance * em;
        }
        const float y = top - static_cast<float>(&holder - lines.data()) * text::kLineHeight * words.lineSpacing * em;
        return Vec2(x, y);
    };
    const Vec2 start = cursor(underlineStart), end = cursor(underlineEnd);
    // The cursor's height is the top of its line, so one line height less is the foot.
    line->SetPosition({(start.x + end.x) * 0.5f, start.y - h});
    line->size = {std::abs(start.x - end.x), h / 15};
}
