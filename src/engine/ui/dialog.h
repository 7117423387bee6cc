#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace ui {

enum class DialogButtons { Custom, Ok, OkCancel, Cancel, YesNo };
enum class DialogResult { Ok, Cancel, Yes, No, Custom };

class Dialog;

/// What to show in a dialog. An empty text leaves the template's own.
struct DialogOptions {
    std::string title, text, secondText, sprite;
    Callback<Dialog&> done;
    DialogButtons buttons = DialogButtons::Custom;
    bool destroyOnClose = true;
};

/// A modal window. Its object stays active; `panel` is what shows and hides. Every reference but `panel` is optional.
class Dialog : public Component {
public:
    Ref<Object> panel;
    Ref<Text> title, text, secondText;
    Ref<Image> picture;
    Ref<Object> okButton, cancelButton, yesButton, noButton;  ///< Shown by the button set asked for.
    DialogResult result = DialogResult::Ok;
    Callback<Dialog&> done;

    /// Makes a dialog from the template of that name, still hidden; null if there is none.
    static Dialog* Create(std::string_view templateName);
    static Dialog* Open(std::string_view templateName, DialogOptions options = {});
    /// How many dialogs are showing.
    static int ShownCount();

    void Show(DialogOptions options = {});
    bool IsShown() const { return shown; }
    /// Calls `done` with the current result and closes.
    void DoneFinished();
    void Finish(DialogResult with);

private:
    bool shown = false;
    bool destroyOnClose = false;
};

/// The template that `ShowAlert` opens.
inline constexpr std::string_view kAlertTemplate = "Alert";

/// A message with one button, over everything and across scene loads. The back key closes it too. A second alert
/// while one is up is dropped.
void ShowAlert(const std::string& title, const std::string& message, const std::string& button, Action closed = {});
/// Also true in the frame in which it closed, so that the key that closed it does nothing else.
bool IsAlertShown();

}  // namespace ui
