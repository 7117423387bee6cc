/*
 * Stores the developer's quality and ads choices in prefs and applies the quality at once. The
 * handlers and the stored-choice functions are static, so they work without the panel, which
 * removes itself on creation. Prefs are the only link between a choice and its later display in
 * the dropdowns.
 */
#include "game/debug/cheats/cheat_panel_handler.h"

#include "engine/base/log.h"
#include "engine/render/quality.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"

int CheatPanelHandler::OverrideQuality() {
    return prefs::GetInt(kOverrideQualityKey, 0);
}

void CheatPanelHandler::OverrideQuality(int level) {
    prefs::SetInt(kOverrideQualityKey, level);
}

int CheatPanelHandler::AdsInitType() {
    return prefs::GetInt(kAdsInitTypeKey, 0);
}

void CheatPanelHandler::AdsInitType(int type) {
    prefs::SetInt(kAdsInitTypeKey, type);
}

void CheatPanelHandler::OnCreate() {
    if (displayQualityPanel) Destroy(*displayQualityPanel);
    Destroy(Self());
}

void CheatPanelHandler::ShowStoredChoices(ui::Dropdown* quality, ui::Dropdown* adsInitType) {
    if (quality) quality->SetValue(OverrideQuality());
    if (adsInitType) adsInitType->SetValue(AdsInitType());
}

void CheatPanelHandler::OnEnable() {
    ShowStoredChoices(overrideQualityDropdown.Get(), adsInitTypeDropdown.Get());
}

void CheatPanelHandler::OnClickPanelButton() {
    if (displayQualityPanel) displayQualityPanel->SetActive(true);
    if (cheatPanel) cheatPanel->SetActive(true);
}

void CheatPanelHandler::OnClickCloseButton() {
    if (displayQualityPanel) displayQualityPanel->SetActive(false);
    if (cheatPanel) cheatPanel->SetActive(false);
}

void CheatPanelHandler::onValueChangedQuality(int level) {
    OverrideQuality(level);
    prefs::Save();
    // Choice 3 picks index 2, "High". Choice 0, or one above 4, is still stored but leaves the
    // engine's current level as it is.
    if (level >= 1 && level <= std::ssize(kQualityLevels)) {
        const char* name = kQualityLevels[level - 1];
        LogInfo(name);
        render::SetQualityLevel(name);
    }
    LogInfo(render::CurrentQuality().name);
}

void CheatPanelHandler::OnValueChangedAdsInitType(int level) {
    AdsInitType(level);
    prefs::Save();
    // Reads the value back from prefs, so the log shows what was stored.
    LogInfo(Format("Cheat OnValueChangedAdsInitType: {0}", AdsInitType()));
}
