#include "game/device/languages/level_intro_localisation.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/text/localisation.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/device/chapters_link.h"
#include "game/device/languages/text_helpers.h"

using namespace VNLGameConstants;

void LevelIntroLocalisationScript::OnStart() {
    ui::Text& text = Self().Require<ui::Text>();
    LogInfo(Format("Loading text for {0}, next tip {1}", EnumName(curMode), OpenWorldTipCount.Get()));
    if (curMode == ChapterMode::FREE) {
        text.text = TakeNextTip();
        FixLocalisation();
    } else if (curMode == ChapterMode::SCOLVAR) {
        // The title keeps the size it was given.
        const std::string words =
            Tr(Format(isTitle ? "Scolvar.Title.L{0}" : "Scolvar.Description.L{0}", thisLevelNoForLoadingText));
        text.text = isTitle ? text::Upper(words) : words;
        if (!isTitle) FixLocalisation();
    } else {
        return;
    }
    SetLineSpaceIfItIsArabic(&text);
}

std::string LevelIntroLocalisationScript::TakeNextTip() {
    const bool washington = DeviceChapters::lastFreeDriveInWashington();
    const std::vector<int>& suited = washington ? WashingtonTipsList : LaTipsList;
    if (washington) {
        OpenWorldTipCount = Rng().Pick(WashingtonTipsList);
        LogError(Format("WASHINGTON OpenWorldTipCount{0}", OpenWorldTipCount.Get()));
    }
    // The tips go round in turn; one that does not suit the city is passed over.
    int tip = std::clamp(OpenWorldTipCount.Get(), 0, OpenWorldMaxTips - 1);
    for (int tries = 0; tries < OpenWorldMaxTips && std::ranges::find(suited, tip) == suited.end(); ++tries)
        tip = (tip + 1) % OpenWorldMaxTips;
    OpenWorldTipCount = (tip + 1) % OpenWorldMaxTips;
    return Tr(Format("OpenWorld.Tip{0}.Text", tip + 1));
}

void LevelIntroLocalisationScript::FixLocalisation() {
    auto& fixer = Self().Add<LocalisationFixerScript>();
    fixer.japaneseRemoveBestFit = true;
    fixer.targetTextSize = 25;
}
