#pragma once

#include "engine/base/json.h"
#include "engine/platform/input.h"
#include "engine/ui/inspect.h"
#include "game/flow/startup/loading_circle.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"
#include "support/game_test.h"

/// A `GameTest` with what tests of screens and their reports keep needing.
class ServicesTest : public GameTest {
protected:
    /// Starts the game, lets the services settle and leaves the splash screen for an empty scene. The splash bar
    /// outlives scene loads, so it goes too, or it would move on to the intro a few seconds later.
    static void LaunchToEmptyScene(const ApplicationOptions& options = {}) {
        Launch(options);
        RunFrames(6);
        if (LoadingCircle::instance) Destroy(LoadingCircle::instance->Self());
        LoadScene([](Object&) {});
    }

    static void Tap(std::string_view control) {
        const std::optional<ui::TapTarget> target = ui::FindTappable(control);
        ASSERT_TRUE(target) << control << " cannot be tapped";
        input::PostPointerDown(0, target->point);
        RunFrames();
        input::PostPointerUp(0);
        RunFrames(3);
    }

    static size_t CountSent(std::string_view event) { return services::Analytics().Sent(event).size(); }

    /// The parameters of the last event of that name, as "name=value name=value" with texts in quotes.
    static std::string LastSent(std::string_view event) {
        const std::vector<services::LoggedEvent> sent = services::Analytics().Sent(event);
        if (sent.empty()) return "never sent";
        std::vector<std::string> words;
        for (const auto& [name, value] : sent.back().parameters) {
            words.push_back(name + "=" +
                            Replace(std::visit([](const auto& held) { return Json(held).Dump(); }, value), "\"", "'"));
        }
        return Join(words, " ");
    }
};
