#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace http {
struct Response;
}
namespace ui {
class Button;
class Dropdown;
class Group;
class Text;
class TextField;
}  // namespace ui

/// The form on which a player writes to us about the game, with an age group and a gender if they like. It sends
/// the message to our feedback service as a form post and thanks the player once the service has taken it; until
/// then the words stay in the field, so a failed post loses nothing.
class FeedbackScript : public Component {
public:
    static inline Ref<FeedbackScript> feedbackScript;
    static constexpr char kGameId[] = "murtavel_android";

    std::string uploadurl;  ///< The service's address, ending in "/feedback/submit".
    Ref<ui::TextField> feedbackText;
    Ref<ui::Button> submitButton;
    Ref<ui::Group> submitFace;  ///< Fades the button while there is nothing to send.
    Ref<ui::Text> SubmitButtonText;
    Ref<ui::Dropdown> age, gender;
    Ref<ui::Text> ageCaption, genderCaption;  ///< The drop-downs' own captions.
    bool hasOneKey = false;                   ///< The text holds something other than blanks.

    /// True as the form shows and false as it hides, for the screen that holds it to hide the banner meanwhile.
    Signal<bool> shown;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Refuses combining marks, symbols and anything beyond the basic plane (emoji): 0 leaves the character out.
    static char32_t OnValidateInput(const std::string& text, size_t index, char32_t addedChar);
    /// The submit button.
    void feedback();
    /// Posts the form. Once the service has taken it the form empties and hides; either way the player is told.
    void sendfeedback(const std::string& feedback, const std::string& gameid);
    /// The later button.
    void HideFeedBackPanel();
    void AlertResponse(int answer);

    std::string GetAge() const;
    std::string GetGender() const;
    /// The lower-case name of the device's model when it is one of the known tablets, phones or players, else
    /// "unknown".
    static std::string GetSimplifiedDeviceName();
    /// The six fields of the post, URL-encoded, in their order.
    std::string FormBody(const std::string& feedback, const std::string& gameid) const;
    bool IsSending() const { return sending; }

private:
    void RebuildDropdowns();
    void SendEvent(const char* action) const;
    static void Answered(const Ref<FeedbackScript>& form, const http::Response& response);
    void Settle(bool sent);

    bool sending = false;
};

/// Builds the form, hidden, on a screen of its own order. Its parts are named "feedback_text", "age", "gender",
/// "submit" and "later".
FeedbackScript& BuildFeedbackForm(Object& parent);
