/*
 * Builds dialogs from templates, fills them from DialogOptions, keeps track of those showing and
 * runs their `done` callback when they close. Open chains Create and Show; Show enters the dialog
 * in `shownDialogs`, and DoneFinished hides the panel, calls back and may destroy the object.
 * ShowAlert takes the same path and keeps its one dialog in `alert`.
 */
#include "engine/ui/dialog.h"

#include "engine/scene/templates.h"

namespace ui {
namespace {

std::vector<Ref<Dialog>> shownDialogs;
Ref<Dialog> alert;
int64_t alertClosedFrame = -1;

// Empty words keep the text the label already has; a label left with no text at all is switched
// off.
void Write(const Ref<Text>& label, const std::string& words) {
    if (!label) return;
    if (!words.empty()) label->text = words;
    label->Self().SetActive(!label->text.empty());
}

/// Lets the back key and Enter answer an alert.
class AlertKeys : public Component {
public:
    void Update() override {
        if (input::KeyDown(Key::Escape) || input::KeyDown(Key::Enter)) Self().Require<Dialog>().DoneFinished();
    }
};

}  // namespace

Dialog* Dialog::Create(std::string_view templateName) {
    const Object* object = Instantiate(templateName);
    return object ? object->GetInChildren<Dialog>(true) : nullptr;
}

Dialog* Dialog::Open(std::string_view templateName, DialogOptions options) {
    Dialog* dialog = Create(templateName);
    if (dialog) dialog->Show(std::move(options));
    return dialog;
}

int Dialog::ShownCount() {
    // Closing a dialog does not take it off the list, so closed and destroyed ones are dropped
    // here, before counting.
    std::erase_if(shownDialogs, [](const Ref<Dialog>& dialog) { return !dialog || !dialog->shown; });
    return static_cast<int>(shownDialogs.size());
}

void Dialog::Show(DialogOptions options) {
    using enum DialogButtons;
    Write(title, options.title);
    Write(text, options.text);
    Write(secondText, options.secondText);
    if (picture && !options.sprite.empty()) picture->sprite = options.sprite;

    const DialogButtons set = options.buttons;
    const std::pair<Ref<Object>, bool> standard[] = {{okButton, set == Ok || set == OkCancel},
                                                     {cancelButton, set == Cancel || set == OkCancel},
                                                     {yesButton, set == YesNo},
                                                     {noButton, set == YesNo}};
    for (const auto& [button, wanted] : standard) {
        // Custom leaves the buttons as the template has them.
        if (button && set != Custom) button->SetActive(wanted);
    }

    if (options.done) done = options.done;
    destroyOnClose = options.destroyOnClose;
    result = DialogResult::Ok;
    // A dialog shown again while still listed must not count twice.
    std::erase(shownDialogs, this);
    shownDialogs.emplace_back(this);
    shown = true;
    panel->SetActive(true);
}

void Dialog::DoneFinished() {
    // The flag falls before the callback runs, so a second call does not report twice, and `done`
    // may call Show on the same dialog.
    const bool wasShown = std::exchange(shown, false);
    panel->SetActive(false);
    if (wasShown) done(*this);
    // The callback may have shown it again.
    if (destroyOnClose && !shown) Destroy(Self());
}

void Dialog::Finish(DialogResult with) {
    result = with;
    DoneFinished();
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& button, Action closed) {
    // Asks the dialog itself, not IsAlertShown, which stays true for the rest of the closing frame
    // and would drop an alert opened from `closed`.
    if (alert && alert->IsShown()) return;
    const auto done = [closed] {
        alertClosedFrame = clocks::FrameCount();
        closed();
    };
    alert = Dialog::Open(kAlertTemplate,
                         {.title = title, .text = message, .done = {Forever(), done}, .buttons = DialogButtons::Ok});
    if (!alert) return LogError("There is no alert template for: " + message);
    alert->okButton->GetInChildren<Text>()->text = button;
    alert->Self().KeepAcrossLoads();
    alert->Self().Add<AlertKeys>();
}

bool IsAlertShown() {
    return (alert && alert->IsShown()) || alertClosedFrame == clocks::FrameCount();
}

}  // namespace ui
