// The panel's one event, sent at every showing of an offer and every tap on its buttons.

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/upsell/car_customisation_upsell_ui_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

// Offer kinds are bit flags, so this is true when the two values share a bit. A value that
// combines coins and videos passes the test for either one.
bool Has(CarUpsellOption options, CarUpsellOption option) {
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

/// The word of an option kind; a combination of kinds has none.
std::string ItemType(CustomiseOptions kind) {
    // The word is sent as "item_type" and is also the stem of two parameter names: COLORS gives
    // "color", "color_no" and "color_tag". Changing a word here therefore renames those parameters
    // too.
    switch (kind) {
        case CustomiseOptions::COLORS: return "color";
        case CustomiseOptions::DECALS: return "decal";
        case CustomiseOptions::RIMS: return "rim";
        case CustomiseOptions::SPOILERS: return "spoiler";
        case CustomiseOptions::NEONS: return "neons";
        case CustomiseOptions::POLICE_DECAL: return "police_decal";
    }
    return "";
}

}  // namespace

// Builds one event step by step and sends it in the last statement of the try block, so an
// exception on the way means that nothing is sent and the error is only logged. `status` picks the
// details of a car offer, while the event's name comes from the member `eGameOverCarUpsellStatus`.
// Tap handlers must therefore call this before they move that member on to an "interest" status.
void CarUpsellInGameOver::RightSideUpsellEvent(const std::string& action, Status status, CarUpsellOption tapped,
                                               const std::string& buttonName) {
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car || car->_CarName.empty()) return;
    try {
        AnalyticsEvent event(eGameOverCarUpsellStatus == Status::UpsellOptionShown ? "display_levelend_leftpanel"
                                                                                   : "display_levelend_right_panel");
        event.Add("action", action).DetailedMode();
        if (curMode == ChapterMode::FREE) {
            // `AddIf` has its arguments evaluated even when the condition is false, hence
            // `value_or(0)` rather than a plain dereference. The number goes out when there is
            // both an event id and a running event's word.
            const std::optional<int> eventId = play_context::EventId();
            event.AddIf(eventId && !play_context::RunningEventWord().empty(), "event_level_no", eventId.value_or(0))
                .Add("event_name", GetOWActiveEventNameOnly())
                .City();
        } else {
            event.Add("level", lastPlayedLevelInt());
        }
        // Positions count from 0 in the panel and from 1 in the event: the first car of a category
        // is sent as item_no 1.
        event.AddIfGiven("button_name", buttonName)
            .Add("item_name", car->_CarName)
            .Add("item_no", currentCarPositionInThatCategory + 1);
        // A customisation offer is described by what is offered and by the state of its own panel;
        // a car offer is described by `status` instead, in the else branch.
        if (isShowingCarCustomisation) {
            const auto& offer = carCustomisationSelectedCarData;
            if (offer.NamesACar()) {
                // With DECALS at index 2 this yields item_type "decal", decal_no 3 and a
                // decal_tag. The finish type is added for colours alone.
                const std::string type = ItemType(offer.customiseOptions);
                event.AddIf(offer.customiseOptions == CustomiseOptions::COLORS, "type_name",
                            EnumName(offer.finishType));
                event.Add("item_type", type)
                    .Add(type + "_no", offer.customiseOptionsIndex + 1)
                    .Add(type + "_tag", EnumName(offer.customOptionType));
            }
            event.Add("source", EnumName(firebaseEventSource)).Add("type", "customization");
            // Without a handler the state falls back to None, which adds no "screen" value. That
            // is also why the NotUnlocked branch below can use the handler without testing it
            // again.
            const CustomisationUpsellState state = carCustomisationUpsellUIHandler
                                                       ? carCustomisationUpsellUIHandler->CurrentState()
                                                       : CustomisationUpsellState::None;
            if (state == CustomisationUpsellState::NotUnlocked) {
                event.Add("screen", "locked");
                try {
                    for (const auto& way : carCustomisationUpsellUIHandler->optionToUnlockShowList)
                        event.Add("count_" + way.unlockByOption, way.unlockByOptionCount);
                } catch (const std::exception&) {
                    // The counts are extras: the event goes out with those gathered so far.
                    LogError("CAR UPSELL:--Some error in firebase event for the customisation");
                }
            } else if (state == CustomisationUpsellState::Select) {
                event.Add("screen", "select");
            } else if (state == CustomisationUpsellState::Selected) {
                event.Add("screen", "selected");
            }
        } else {
            switch (status) {
                case Status::DriveButtonShown: event.Add("drive", "shown").Add("item_type", "car"); break;
                case Status::TestDriveNowButtonShown:
                case Status::TestDriveNowButtonShownInterest:
                    // The count of test-drive levels is held at 0 from below, so a car with -1
                    // levels left is reported as 0.
                    event.Add("test_drive", std::max(0, car->TestDriveLevelsLeft())).Add("item_type", "testdrive");
                    break;
                case Status::UpsellOptionShown:
                case Status::UpsellOptionShownInterest: carUpsellOptionEvent(event, tapped); break;
                case Status::TestDriveShown:
                case Status::TestDriveShownInterest:
                    event.Add("test_video", car->TestDriveVideosLeft()).Add("item_type", "testdrive");
                    break;
                case Status::None: break;
            }
        }
        // The category is added here because it applies to car and customisation offers alike.
        event.Add("item_category", ToLower(EnumName(car->_CarCategory))).Send();
    } catch (const std::exception& error) {
        LogError(std::string("CAR UPSELL:--RightSideUpsellEvent error : ") + error.what());
    }
}

// Adds the price side of a car offer. It dereferences the shown car without a check, so it may be
// called only once the caller has made sure there is one, as `RightSideUpsellEvent` does.
void CarUpsellInGameOver::carUpsellOptionEvent(AnalyticsEvent& event, CarUpsellOption tapped) const {
    const _DynamicCarProperties& car = *currentShownUpsellCarProperties;
    const int owed = car.UnlockVideosLeft();
    switch (tapped) {
        // Nothing tapped means the offer is being shown, or was left by another button, so the
        // price of each kind on offer is listed. A tap on one kind lists that kind's price alone.
        case CarUpsellOption::None:
            event.AddIf(Has(carUpsellOption, CarUpsellOption::Coins), "coins", car._CoinValue)
                .AddIf(Has(carUpsellOption, CarUpsellOption::VideoAds), "video", owed)
                .AddIf(Has(carUpsellOption, CarUpsellOption::IAP), "price", car._IAPValue);
            break;
        case CarUpsellOption::Coins: event.Add("coins", car._CoinValue); break;
        case CarUpsellOption::VideoAds: event.Add("video", owed); break;
        case CarUpsellOption::IAP: event.Add("price", car._IAPValue); break;
        default: break;
    }
    event.Add("item_type", "car");
}
