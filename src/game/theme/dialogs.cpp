/*
 * Puts dialogs together from the theme's surfaces, labels and buttons. One `Dialog` overload does
 * the building and the shorter one passes it an empty message. `DialogTemplate` builds on the same
 * function, then finds the parts again by name to fill the fields of `ui::Dialog`, so a name
 * changed in one place must change in the other.
 */
#include "game/theme/theme.h"

namespace theme {

Choice Primary(std::string name, std::string words, Action action) {
    // `icon` gets no value here and stays empty, so the button is made without one.
    return {Tone::Primary, std::move(name), std::move(words), std::move(action)};
}

Choice Secondary(std::string name, std::string words, Action action) {
    return {Tone::Secondary, std::move(name), std::move(words), std::move(action)};
}

Node Dialog(Node screen, std::string_view name, std::string_view title, std::string_view message,
            std::vector<Choice> choices) {
    // Hiding the scrim is enough: the panel and all its parts are its descendants.
    const Node scrim = Scrim(screen, name).Hidden();
    const Node panel = Panel(scrim, "panel").MinSize(560).MaxWidth(960).Column(kGap, {40, kWide}).PopIn();
    Title(panel, title).Named("title").MaxWidth(640);
    Body(panel, message).Named("message").MaxWidth(600);
    ui::Column(panel, kGap).Named("content").FillWidth();
    const Node buttons = ui::Row(panel, kGap).Named("buttons");
    for (const Choice& choice : choices)
        Button(buttons, choice.tone, choice.name, choice.words, choice.action, choice.icon);
    return scrim;
}

Node Dialog(Node screen, std::string_view name, std::string_view title, std::vector<Choice> choices) {
    // An empty message still makes the node "message", so text can be put into it later.
    return Dialog(screen, name, title, "", std::move(choices));
}

ui::Dialog& DialogTemplate(Object& root, std::string_view title, std::string_view message, int order) {
    ui::Dialog& dialog = root.Add<ui::Dialog>();
    const auto answer = [&dialog](ui::DialogResult result) {
        // `result` is copied because it is gone once `answer` returns, while the action runs at a
        // later click.
        return Action(dialog, [&dialog, result] { dialog.Finish(result); });
    };
    const Node window = Dialog(Screen(root, "canvas", order), "dialog", title, message,
                               {Secondary("cancel", Tr("Button.Cancel"), answer(ui::DialogResult::Cancel)),
                                Primary("ok", Tr("Button.Ok"), answer(ui::DialogResult::Ok)),
                                Secondary("no", Tr("Button.No"), answer(ui::DialogResult::No)),
                                Primary("yes", Tr("Button.Yes"), answer(ui::DialogResult::Yes))});
    dialog.panel = window;
    dialog.title = window.Find("title");
    dialog.text = window.Find("message");
    dialog.secondText = Caption(window.Find("content"), "").MaxWidth(600).Hidden();
    // All four answers are built and start hidden, so the bare template shows no button.
    dialog.okButton = window.Find("ok").Hidden();
    dialog.cancelButton = window.Find("cancel").Hidden();
    dialog.yesButton = window.Find("yes").Hidden();
    dialog.noButton = window.Find("no").Hidden();
    return dialog;
}

}  // namespace theme
