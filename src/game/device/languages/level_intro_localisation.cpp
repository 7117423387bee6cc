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

namespace {

constexpr int kSnowTip = 3;  ///< "Snow makes the road slippery", from 0.

}  // namespace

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
    if (DeviceChapters::lastFreeDriveInWashington()) {
        OpenWorldTipCount = Rng().Pick(WashingtonTipsList);
        LogError(Format("WASHINGTON OpenWorldTipCount{0}", OpenWorldTipCount.Get()));
        // Free drive arrives in Washington in clear weather, where the snow tip would be out of place: the tip after
        // it comes instead.
        if (OpenWorldTipCount.Get() == kSnowTip) OpenWorldTipCount = (kSnowTip + 1) % OpenWorldMaxTips;
    }
    // A stored count past the last tip, which has no text, is taken as the last one.
    const int tip = std::clamp(OpenWorldTipCount.Get(), 0, OpenWorldMaxTips - 1);
    OpenWorldTipCount = (tip + 1) % OpenWorldMaxTips;
    return Tr(Format("OpenWorld.Tip{0}.Text", tip + 1));
}

void LevelIntroLocalisationScript::FixLocalisation() {
    auto& fixer = Self().Add<LocalisationFixerScript>();
    fixer.japaneseRemoveBestFit = true;
    fixer.targetTextSize = 25;
}
