/*
 * Sets the language at creation, then stores and announces later changes.
 */
#include "game/device/languages/localisation_listener.h"

#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/storage/stored.h"
#include "engine/text/localisation.h"

namespace {

constexpr Stored<std::string> kChosenLanguage{"Language"};

std::string SystemLanguage() {
    for (const std::string& language : localisation::AllowedLanguages()) {
        if (localisation::CodeOf(language) == platform::Device().language) return language;
    }
    return localisation::kEnglish;
}

}  // namespace

void LocalisationListener::OnCreate() {
    Self().KeepAcrossLoads();
    // The handler is added after this call, so a language taken from the system does not pass
    // through it into storage.
    localisation::TrySetLanguage(kChosenLanguage.Exists() ? kChosenLanguage.Get() : SystemLanguage());
    localisation::languageChanged.Add(*this, [](const std::string& language) {
        // Stored first, so listeners already find the new choice.
        kChosenLanguage = language;
        localisationChanged();
    });
}
