#include "game/core/game_constants.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/saved_later.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/device_size.h"
#include "game/core/lib/lasting.h"

namespace {

constexpr int kFrameRate = 30;
constexpr float kLargestPhone = 6;  ///< Inches.
/// Counted at every creation, and left for the next save that anything asks for.
constexpr SavedLater<int> kSessionCount{"sessioncount", 0};
constexpr Stored<std::string> kUserId{"userid"};
constexpr Stored<int> kGameplayCount{"gameplaycount"};

// clang-format off
const std::vector<int> kSpeeds{120, 130, 140, 150, 150, 160, 160, 170, 170, 180, 180, 190, 190, 200, 200, 210, 210,
                               220, 220, 230, 230, 240, 240, 250, 250, 260, 260, 270, 280, 290, 300, 310, 320, 340};
// clang-format on

/// Made up once for each install, so that it tells nothing about the machine; the engine offers no device identifier
/// to take in its place.
std::string NewUserId() {
    Random random(clocks::UtcNow().ticks);
    return std::to_string(random.Next());
}

}  // namespace

void GameConstants::OnCreate() {
    KeepFirstInstance(constants, *this);
    // The bare key, not the one of each car that the settings keep; nothing steers by this copy.
    tiltSensitivity = prefs::GetFloat("sensitivity", 1);
    clocks::SetTargetFrameRate(kFrameRate);
    kSessionCount += 1;
    speeds = kSpeeds;
    isAndroidPhone = IsAndroidPhone();
}

void GameConstants::OnStart() {
    authenticated = false;
    if (!kUserId.Exists()) kUserId = NewUserId();
}

bool GameConstants::IsAndroidPhone() {
    const Vec2 inches = DeviceSize::ScreenInches();
    screenWidth = inches.x;
    screenHeight = inches.y;
    androidDevSize = glm::length(inches);
    return androidDevSize <= kLargestPhone;
}

std::string GameConstants::androidDevType() {
    if (androidDevSize < kLargestPhone) return "androidPhone";
    if (androidDevSize > kLargestPhone && androidDevSize < 8) return "androidTAB7inches";
    if (androidDevSize > 8 && androidDevSize < 11) return "androidTAB10inches";
    return "checkforkindle";
}

bool GameConstants::isNetConnected() {
    if (VNLGameConstants::IsInternetAvailable()) return true;
    VNLGameConstants::ShowNoInternetAlert("is Net Connected false respose ");
    return false;
}

void GameConstants::ShowRateUsPopUp() {
    prefs::SetInt("OnceRatePopedUp", 1);
    LogInfo("rate is pop up cam,e hehehehehe");
}

int GameConstants::gamePlayCount() {
    gameplayCount += kGameplayCount;
    kGameplayCount = gameplayCount;
    return gameplayCount;
}

void GameConstants::ShowNotification(const std::string& text) {
    currentNotificationText = text;
}

void GameConstants::ShowNotificationChapter(const std::string& text) {
    scenes::Load("ChapterUnlocked", scenes::Mode::Additive);
    ShowNotification(text);
}
