/*
 * Runs the feedback form from typing to the service's answer. Update lets the submit button work
 * while there is text and no post under way; feedback() checks again and sendfeedback() posts the
 * encoded fields. The answer comes to a static handler, which settles the form if it still exists
 * and tells the player either way. The `sending` flag ties these steps together: it is set before
 * the post and cleared by Settle.
 */
#include "game/promotion/feedback_script.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/text/characters.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_field.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/text_keys.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/ui/popup_manager.h"

using namespace VNLGameConstants;

namespace {

constexpr float kPostTimeout = 20;  ///< Seconds.
constexpr float kFaded = 0.25f;

// These are the words that are posted, not those shown. The index is the drop-down's value, so the
// order must match the options in RebuildDropdowns, with 0 for the choose entry.
constexpr const char* kAgeGroups[] = {"NONE", "Below13", "13-16", "17-20", "Above21"};
// Indexed like the age groups: 0 for no choice, 1 for the girl entry, 2 for the boy entry.
constexpr const char* kGenders[] = {"X", "F", "M"};

/// Letters, digits and "-._~" stand, a blank becomes "+", and every other byte %XX: a form as browsers post it.
std::string FormEncoded(std::string_view words) {
    std::string encoded;
    // The bytes are read as unsigned, because std::isalnum must not be given a negative value and
    // the shift below needs 0 to 255 to index the hex digits.
    for (const unsigned char c : words) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else if (c == ' ') {
            encoded += '+';
        } else {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            // The high half of the byte comes first. An "é" in UTF-8 is the bytes C3 and A9: C3
            // gives 12 and 3, hence "%C3", and the letter becomes "%C3%A9".
            encoded += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return encoded;
}

/// The form's answer may arrive after the player has left its screen, so it is heard by no screen.
void TellThePlayer(bool sent) {
    if (sent) {
        PopupManager::ShowAlert(Tr(GetFeedbackSuccessTitleLocaliseKey), Tr(GetFeedbackSuccessDescriptionLocaliseKey),
                                Tr(GetOkButtonLocaliseKey), {Forever(), [] {
                                                                 // The form is looked up when the alert is answered,
                                                                 // not when it opens, since it may be gone by then.
                                                                 if (FeedbackScript::feedbackScript)
                                                                     FeedbackScript::feedbackScript->AlertResponse(-3);
                                                             }});
    } else {
        PopupManager::ShowAlert(Tr("FeedbackScreen.Failed.Title.Text"), Tr("FeedbackScreen.Failed.Message.Text"),
                                Tr(GetOkButtonLocaliseKey));
    }
}

}  // namespace

void FeedbackScript::OnCreate() {
    feedbackScript = this;
}

void FeedbackScript::OnStart() {
    // The button starts out dead; Update frees it once there is something to send.
    if (submitButton) submitButton->interactable = false;
}

// The drop-downs go back to their first entry at every showing, while the message is left alone,
// so words typed before the form was hidden are still there.
void FeedbackScript::OnEnable() {
    RebuildDropdowns();
    if (submitFace) submitFace->alpha = kFaded;
    shown(true);
    if (feedbackText) feedbackText->validateInput = &FeedbackScript::OnValidateInput;
}

void FeedbackScript::OnDisable() {
    // Pairs with the true sent in OnEnable, so a listener can undo what it did when the form
    // appeared.
    shown(false);
    if (feedbackText) feedbackText->validateInput = nullptr;
}

void FeedbackScript::Update() {
    // The empty string in the other branch makes the whole expression a temporary, and binding it
    // to a const reference keeps it alive to the end of the function.
    const std::string& text = feedbackText ? feedbackText->Value() : std::string();
    // Only the space counts as blank: "   " gives false, while a line break alone gives true.
    hasOneKey = text.find_first_not_of(' ') != std::string::npos;
    if (submitButton) submitButton->interactable = hasOneKey && !sending;
    if (submitFace) submitFace->alpha = hasOneKey && !sending ? 1 : kFaded;
}

char32_t FeedbackScript::OnValidateInput(const std::string&, size_t, char32_t addedChar) {
    using text::CharacterCategory;
    // Categories not listed here, such as letters and digits, pass through unchanged.
    switch (text::CategoryOf(addedChar)) {
        case CharacterCategory::NonSpacingMark:
        case CharacterCategory::Surrogate:
        case CharacterCategory::ModifierSymbol:
        case CharacterCategory::OtherSymbol: return 0;
        default: return addedChar;
    }
}

void FeedbackScript::feedback() {
    // The connection is checked first, so an offline player gets the popup. The next check repeats
    // the button's condition, because hasOneKey dates from the last Update.
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    if (sending || !hasOneKey || !feedbackText) return;
    // Reports the tap, before it is known whether the post succeeds.
    SendEvent("submit");
    sendfeedback(feedbackText->Value(), kGameId);
}

void FeedbackScript::sendfeedback(const std::string& feedback, const std::string& gameid) {
    // Set before the request goes out, so that clearing it in Settle always comes later. This
    // method does not test the flag itself; feedback() does that for the button.
    sending = true;
    http::Request request{.url = uploadurl,
                          .method = http::Method::Post,
                          .headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}},
                          .body = FormBody(feedback, gameid),
                          .timeout = kPostTimeout};
    // The post outlives the form: a player who leaves the screen is still told how it went.
    http::Send(std::move(request), {Forever(), [form = Ref<FeedbackScript>(this)](const http::Response& response) {
                                        Answered(form, response);
                                    }});
}

// Static, with a reference that may be empty, so that an answer can be handled without a form. The
// form is settled before the alert opens, so after a success it is already hidden.
void FeedbackScript::Answered(const Ref<FeedbackScript>& form, const http::Response& response) {
    const bool sent = response.Succeeded();
    LogInfo(sent ? "WWW Ok!: " + response.body : "WWW Error: " + response.error);
    if (form) form->Settle(sent);
    TellThePlayer(sent);
}

void FeedbackScript::Settle(bool sent) {
    // Cleared on failure too, or the submit button would stay dead and the kept words could not be
    // sent again.
    sending = false;
    if (!sent) return;  // The words stay, to be sent again.
    if (age) age->SetValue(0);
    if (gender) gender->SetValue(0);
    if (feedbackText) feedbackText->SetValue("");
    // Hiding the object leads to OnDisable, which tells the listeners of `shown`.
    Self().SetActive(false);
}

void FeedbackScript::HideFeedBackPanel() {
    // Hides the form without clearing the message or cancelling a post that is under way.
    Self().SetActive(false);
    SendEvent("later");
}

void FeedbackScript::AlertResponse(int answer) {
    LogInfo(fmt::format("feedback dialogInterface : {}", answer));
}

std::string FeedbackScript::GetAge() const {
    const int choice = age ? age->Value() : 0;
    // A missing drop-down, the choose entry and any value outside 1 to 4 give "NONE"; a value of 2
    // gives "13-16".
    return choice >= 1 && choice <= 4 ? kAgeGroups[choice] : kAgeGroups[0];
}

std::string FeedbackScript::GetGender() const {
    const int choice = gender ? gender->Value() : 0;
    // Falls back to "X" in the same way for anything but 1 or 2.
    return choice >= 1 && choice <= 2 ? kGenders[choice] : kGenders[0];
}

std::string FeedbackScript::GetSimplifiedDeviceName() {
    struct Model {
        std::string_view identifier, name;
    };
    // The whole identifier has to match, as the number before the comma does not settle the model:
    // "iPad2,4" is an ipad 2 but "iPad2,5" an ipad mini.
    static constexpr Model kModels[] = {
        {"iPad1,1", "ipad 1"},
        {"iPad2,1", "ipad 2"},
        {"iPad2,2", "ipad 2"},
        {"iPad2,3", "ipad 2"},
        {"iPad2,4", "ipad 2"},
        {"iPad3,1", "ipad 3"},
        {"iPad3,2", "ipad 3"},
        {"iPad3,3", "ipad 3"},
        {"iPad3,4", "ipad 4"},
        {"iPad3,5", "ipad 4"},
        {"iPad3,6", "ipad 4"},
        {"iPad4,1", "ipad air"},
        {"iPad4,2", "ipad air"},
        {"iPad4,3", "ipad air"},
        {"iPad5,3", "ipad air 2"},
        {"iPad5,4", "ipad air 2"},
        {"iPad6,7", "ipad pro 12.9inch"},
        {"iPad6,8", "ipad pro 12.9inch"},
        {"iPad6,3", "ipad pro 9.7inch"},
        {"iPad6,4", "ipad pro 9.7inch"},
        {"iPad2,5", "ipad mini"},
        {"iPad2,6", "ipad mini"},
        {"iPad2,7", "ipad mini"},
        {"iPad4,4", "ipad mini 2"},
        {"iPad4,5", "ipad mini 2"},
        {"iPad4,6", "ipad mini 2"},
        {"iPad4,7", "ipad mini 3"},
        {"iPad4,8", "ipad mini 3"},
        {"iPad4,9", "ipad mini 3"},
        {"iPad5,1", "ipad mini 4"},
        {"iPad5,2", "ipad mini 4"},
        {"iPhone1,1", "iphone"},
        {"iPhone1,2", "iphone 3g"},
        {"iPhone2,1", "iphone 3gs"},
        {"iPhone3,1", "iphone 4"},
        {"iPhone3,2", "iphone 4"},
        {"iPhone3,3", "iphone 4"},
        {"iPhone4,1", "iphone 4s"},
        {"iPhone5,1", "iphone 5"},
        {"iPhone5,2", "iphone 5"},
        {"iPhone5,3", "iphone 5c"},
        {"iPhone5,4", "iphone 5c"},
        {"iPhone6,1", "iphone 5s"},
        {"iPhone6,2", "iphone 5s"},
        {"iPhone7,2", "iphone 6"},
        {"iPhone7,1", "iphone 6 plus"},
        {"iPhone8,1", "iphone 6s"},
        {"iPhone8,2", "iphone 6s plus"},
        {"iPhone8,4", "iphone se"},
        {"iPod1,1", "ipod touch"},
        {"iPod2,1", "ipod touch 2g"},
        {"iPod3,1", "ipod touch 3g"},
        {"iPod4,1", "ipod touch 4g"},
        {"iPod5,1", "ipod touch 5g"},
        {"iPod7,1", "ipod touch 6g"},
    };
    const std::string& model = platform::Device().model;
    for (const Model& known : kModels) {
        if (known.identifier == model) return std::string(known.name);
    }
    return "unknown";
}

std::string FeedbackScript::FormBody(const std::string& feedback, const std::string& gameid) const {
    // The choices are read at this moment, so later changes on the form do not reach the post. The
    // version keeps one decimal, so 6 is written "6.0", and the device goes out as its raw model
    // identifier.
    const std::pair<const char*, std::string> fields[] = {
        {"game_id", gameid},
        {"feedback", feedback},
        {"age_group", GetAge()},
        {"gender", GetGender()},
        {"v", fmt::format("{:.1f}", ApplicationVersion)},
        {"device", platform::Device().model},
    };
    std::string body;
    // Values are encoded but names are not, so a new name must need no encoding. The separator is
    // left out before the first field: "game_id=murtavel_android&feedback=Nice+game%21".
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + std::string(name) + "=" + FormEncoded(value);
    return body;
}

// Runs at each enabling, so the options are looked up afresh in the language then in force. The
// captions are written last, because they replace the words of the selected entry.
void FeedbackScript::RebuildDropdowns() {
    const std::string choose = Tr("FeedbackScreen.Choose.Button");
    if (gender) {
        gender->SetOptions({choose, Tr("FeedbackScreen.Girl.Button"), Tr("FeedbackScreen.Boy.Button")});
        gender->SetValueSilently(0);
    }
    if (age) {
        age->SetOptions({choose, Tr("FeedbackScreen.Below.Button") + " 13", "13 - 16", "17 - 20",
                         Tr("FeedbackScreen.Above.Button") + " 21"});
        age->SetValueSilently(0);
    }
    // The captions ask the question while the choose entry is selected.
    if (genderCaption) genderCaption->text = Tr("FeedbackScreen.IAmA.Text");
    if (ageCaption) ageCaption->text = Tr("FeedbackScreen.AgeGroup.Text");
    SetLineSpaceIfItIsArabic(genderCaption.Get());
    SetLineSpaceIfItIsArabic(ageCaption.Get());
}

void FeedbackScript::SendEvent(const char* action) const {
    // The source is told from the loaded scenes: with the interim scene loaded it is
    // "rateus_popup", otherwise "endscreen".
    AnalyticsEvent("feedback")
        .Mode()
        .Level()
        .Add("source", scenes::IsLoaded(sceneNameInterimScreen) ? "rateus_popup" : "endscreen")
        .Add("action", action)
        .Send();
}
