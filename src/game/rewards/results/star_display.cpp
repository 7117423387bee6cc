/*
 * Shows the stars of a result and explains how they are earned. `StarDisplay::Set` switches each
 * icon to its lit or empty sprite and, when asked, animates them one after another. The info panel
 * chooses its three rule lines by the event that is registered, or takes those of a ride when
 * there is none. It hides the ad banner while it is open, so each way of closing it brings the
 * banner back. Opening it over an event of a known kind also sends a report.
 */
#include "game/rewards/results/star_display.h"

#include "engine/base/log.h"
#include "engine/scene/tween.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/texts.h"
#include "game/openworld/challenge_kind.h"
#include "game/openworld/event_handler.h"

void StarIcon::OnCreate() {
    if (!displayImage) displayImage = Self().Get<ui::Image>();
}

void StarIcon::ToggleStatus(bool achieved) {
    // Looked up here too, because the status may be set before `OnCreate` has run.
    if (!displayImage) displayImage = Self().Get<ui::Image>();
    if (displayImage) displayImage->sprite = achieved ? starAchieved : startNotAchieved;
}

void StarDisplay::Set(int count) {
    LogInfo(Format("@starsAchieved {0}", count));
    // A count equal to the number of icons is allowed: with three stars, 0 to 3 pass.
    if (count < 0 || count > static_cast<int>(stars.size())) {
        LogError(Format("Improper no of stars achieved {0}", count));
        return;
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        StarIcon* icon = stars[i].Get();
        // A missing icon is passed over but keeps its turn in the delays.
        if (!icon) continue;
        const bool won = static_cast<int>(i) < count;
        icon->ToggleStatus(won);
        if (!needAnim) continue;
        // Each star starts as the one before it ends: with a base of 0.2 and a duration of 0.35,
        // at 0.2, 0.55 and 0.9 seconds.
        const float delay = baseDelay + animDuration * static_cast<float>(i);
        Object& star = icon->Self();
        if (won) {
            // The size is read before the star shrinks to nothing, as the tween scales back up to
            // it.
            const Vec3 size = star.LocalScale();
            star.SetLocalScale(Vec3(0));
            Tween(animDuration, {star, [&star, size](float t) { star.SetLocalScale(size * t); }})
                .Easing(Ease::InOutBack)
                .Delay(delay);
        } else if (ui::Image* image = icon->starImage()) {
            // A missed star fades in to the alpha it had, rather than popping.
            const Color shown = image->color;
            image->color.a = 0;
            Tween(animDuration, {*image,
                                 [image, shown](float t) {
                                     Color faded = shown;
                                     faded.a = shown.a * t;
                                     image->color = faded;
                                 }})
                .Delay(delay);
        }
    }
}

namespace {

/// The three rule lines of each situation: a ride, then the kinds in order.
constexpr std::array<std::array<const char*, 3>, 4> kRules{{
    {"ReviveScreen.StarsInfo.ChallengeCompletion", "ReviveScreen.StarsInfo.NoDamages",
     "EventResult.StarsInfo.VParking3"},
    {"ReviveScreen.StarsInfo.ChallengeCompletion", "ReviveScreen.StarsInfo.twoOrLess",
     "ReviveScreen.StarsInfo.NoDamages"},
    {"ReviveScreen.StarsInfo.ChallengeCompletion", "EventResult.StarsInfo.VParking2",
     "EventResult.StarsInfo.VParking3"},
    {"ReviveScreen.StarsInfo.ChallengeCompletion", "ReviveScreen.StarsInfo.oneOrLessDamages",
     "ReviveScreen.StarsInfo.NoDamages"},
}};

void Write(const Ref<ui::Text>& label, const char* key) {
    if (label) label->text = text::Upper(Tr(key));
}

}  // namespace

void OpenWorldStarsInfo::OnDisable() {
    VNLAdHelper::ToggleBanner(true);
}

void OpenWorldStarsInfo::ShowInfoPanel(bool show) {
    if (starsInfoPanel) starsInfoPanel->SetActive(show);
    UpdateInfoText(show);
    VNLAdHelper::ToggleBanner(!show);
    if (!show) return;
    for (const Ref<ui::Text>& count : {starCountText1, starCountText2, starCountText3}) {
        if (count) VNLGameConstants::SetLineSpaceIfItIsArabic(count.Get());
    }
}

void OpenWorldStarsInfo::CloseInfoPanel() {
    if (starsInfoPanel) starsInfoPanel->SetActive(false);
    VNLAdHelper::ToggleBanner(true);
}

void OpenWorldStarsInfo::UpdateInfoText(bool shown) {
    const BaseEvent* event = EventHandler::Registered();
    // Row 0 is the ride. An event's kind is used as the row number itself, so the values of
    // `ChallengeKind` must match the order of `kRules`; an event of another kind leaves the lines
    // as they are.
    size_t row = 0;
    if (event) {
        const ChallengeKind kind = KindOf(event);
        if (kind == ChallengeKind::Other) return;
        row = static_cast<size_t>(kind);
    }
    Write(info1Text, kRules.at(row)[0]);
    Write(info2Text, kRules.at(row)[1]);
    Write(info3Text, kRules.at(row)[2]);
    if (event && shown) TriggerEvents("shown");
}

void OpenWorldStarsInfo::TriggerEvents(const std::string& action) const {
    const bool opening = action == "shown";
    const BaseEvent* event = EventHandler::Running<BaseEvent>();
    const ChallengeKind kind = KindOf(event);
    AnalyticsEvent report("display_info_how_to_earn_stars");
    report.Mode();
    if (event && kind != ChallengeKind::Other) {
        report.Add("level", event->_eventData.eventId)
            .Add("event_level_no", event->_eventData.eventId)
            .Add("event_name", KindWord(kind))
            .Add("marker_no", event->_eventData.markerNumber)
            .Add("marker_name", event->_eventData.MarkerName)
            .Add("button_name", opening ? "info" : "close");
        // The source is left out in one case: closing the panel over a stunt that was not played
        // from the menu.
        if (opening || kind != ChallengeKind::Stunt || event->playedFromMenu)
            report.Add("source", VNLGameConstants::openworldEventsLevelSource);
    } else if (opening == !event) {
        // Opening with no event held, or closing over an event of another class: the ride's variant.
        report.Add("event_name", VNLGameConstants::passengerEventName)
            .Add("city", ToLower(LevelDataManager::MapName(LevelDataManager::lastPlayedMap)))
            .Add("button_name", opening ? "info" : "close")
            .Add("source", VNLGameConstants::openworldEventsLevelSource);
    } else {
        // Closing with no event held, or opening over an event of another class: the comparison
        // above is false for both, and nothing is sent.
        return;
    }
    report.Add("action", opening ? "shown" : "tap").Send();
}
