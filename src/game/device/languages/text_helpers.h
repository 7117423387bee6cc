#pragma once

#include "engine/ui/graphics.h"

/// Shows one of two objects, by whether the language is English when it is enabled.
class LanguageBasedObject : public Component {
public:
    Ref<Object> englishText, otherLanguageText;

    void OnEnable() override;
};

/// Strips one character from a text when it starts.
class CharRemover : public Component {
public:
    char16_t _char = u'*';
    Ref<ui::Text> textField;

    void OnStart() override;
};

/// Holds the text on its object at one size in Japanese or Thai, whose glyphs do not bear shrinking, and lets it
/// shrink to fit again in every other language. A text shrinks to fit while its least size is below its size.
class LocalisationFixerScript : public Component {
public:
    bool japaneseRemoveBestFit = false, thaiRemoveBestFit = false;
    Ref<ui::Text> textComponent;
    float targetTextSize = 28, thaiTargetTextSize = 15;
    /// The range to shrink in, kept while the size is held, and the size before it was.
    float minTextSizeBackup = 2, maxTextSizeBackup = 20, currentTextSizeBackup = 2;

    void SetBestFitAccordingToLanguage();

    void OnStart() override;

private:
    void OnLanguageChanged(const std::string&);
};

/// Draws a line under a span of the characters of the text on its object: all of them unless told otherwise.
class Underline : public Component {
public:
    std::string localiseKey;  ///< The text's key, when it is to be looked up.
    Ref<ui::Text> text;
    int underlineStart = 0, underlineEnd = 0;  ///< Characters, from the first; the end is the one after the span.
    Ref<ui::Frame> line;

    void OnCreate() override;
    void Update() override;
};

/// Marks a text whose names stay as they are written; it does nothing itself.
class LocaliseNames : public Component {};

/// Where the language button stands on another platform; this one leaves it where it is.
class LanguageButtonPosition : public Component {
public:
    bool activeiOS = false;
    Vec2 iOSPosition{0};
};

/// Where the Indonesian toggle stands on another platform.
class IndonesianLanguagePositionChange : public Component {
public:
    Vec2 iOSPosition{0};
};

/// Marks the Thai toggle, which another platform leaves out.
class ThaiLanguageTurnOff : public Component {};

/// Marks what another platform's language check would look at.
class CheckIOSLanguage : public Component {};
