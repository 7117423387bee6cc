/*
 * Builds the police stop's part of the HUD, a hidden panel with a banner and a sheet of choices,
 * and a curtain for fades, and leaves references to them in the `UIManager`. Two animators decide
 * what shows, and this code just declares their states: whoever holds `copBustingAnimator` and
 * `fadeInOutAnimator` moves them by setting the parameters named here. Button presses go to the
 * `UIManager`, except for the paying one, which goes to the `CopBustingUIHandler` on the panel.
 */
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "game/ads/ad_panels.h"
#include "game/core/constants/economy.h"
#include "game/level/customisation_link.h"
#include "game/level/hud/hud_layout.h"
#include "game/level/session/police/cop_busting_police_decal_popup_manager.h"
#include "game/level/session/police/cop_busting_ui_handler.h"

namespace hud_layout {
namespace {

using ui::Node;

constexpr float kFadeTime = 0.45f;  ///< Real seconds.

void AddBeacon(Node banner, Color color, bool startsLit) {
    const Node beacon = ui::Shape(banner, "beacon", color.Shaded(0.4f)).Size(64, 28).Round(10);
    const Node light = ui::Shape(beacon, "light", color).Fill().Round(10).Shadow(20);
    light.As<ui::Image>().shadowColor = color.WithAlpha(0.7f);
    ui::Pulse& flash = light->Add<ui::Pulse>();
    // The flag picks the period, so the two lights drift in and out of step: 0.5 and 0.7 meet
    // again after 3.5, seven flashes of one against five of the other.
    flash.period = startsLit ? 0.5f : 0.7f;
    flash.scale = 1;
    flash.alpha = 0;
}

Node Banner(Node panel) {
    const Node banner = theme::Panel(panel, "banner")
                            .At(ui::kTop, {0, -theme::kMargin})
                            .Row(theme::kMargin, {theme::kWide, theme::kGap});
    AddBeacon(banner, theme::kRed, true);
    theme::Heading(banner, Tr("CopBusting.Title.Text")).UpperCase().OneLine();
    AddBeacon(banner, theme::kBlue, false);
    return banner.SlideIn({0, 120}).Hidden();
}

Node Choices(Node panel, UIManager& hud) {
    // Added to the panel and not to the sheet, because the stages switch the sheet off and on.
    CopBustingUIHandler& handler = panel->Add<CopBustingUIHandler>();
    hud.copBustingUIHandler = handler;

    const Node sheet = theme::Panel(panel, "choices").At(ui::kBottom, {0, theme::kMargin}).MaxWidth(1200);
    sheet.Column(theme::kGap, {theme::kWide, theme::kMargin}).SlideIn({0, -160}).Hidden();
    theme::Label(sheet, Tr("CopBusting.Message.Text"));
    const Node buttons = ui::Row(sheet, theme::kGap);
    theme::Secondary(buttons, "give_up", Tr("CopBusting.GiveUp.Text"), {hud, &UIManager::NoThanksOnReviveCopBusting});
    theme::Secondary(buttons, "restart", Tr("CopBusting.Restart.Text"), {hud, &UIManager::RestartFromCopBusting},
                     "restart");

    const Node video =
        theme::VideoButton(buttons, "video", Tr("Drive.text"), {hud, &UIManager::WatchAdForCopBusting}).Hidden();
    // One node serves both fields, converted to the type each field needs. The button was built
    // hidden, and nothing in this function shows it.
    handler.WatchAdVideoButton = video;
    handler.WatchAdVideoText = video;

    // The handler writes the price again when the stop begins; until then the button says the stored one.
    const std::string price = std::to_string(VNLGameConstants::copBustingReviveCoinCount.Get());
    const Node pay = theme::Primary(buttons, "pay", price, {handler, &CopBustingUIHandler::CoinButtonPressed}, "coin");
    handler.reviveCoinsButton = pay;
    handler.reviveUsingCoinsText = pay;
    return sheet;
}

// A stop runs away, banner, choices, away. "show" set to true brings the banner, the trigger adds
// the sheet below it, and "show" set to false is looked at in the last state, where it hides both.
Animator& AddStages(Node panel, Object& banner, Object& choices) {
    const auto show = [&banner, &choices](bool withBanner, bool withChoices) {
        // These callbacks run long after this call has returned, so they refer to the objects
        // themselves and not to the `Node` handles, which are short-lived in `AddPolicePanel`.
        return [&banner, &choices, withBanner, withChoices](Animator&) {
            banner.SetActive(withBanner);
            choices.SetActive(withChoices);
        };
    };
    Animator& animator = panel->Add<Animator>();
    // Unscaled time keeps the stages moving when the game's time scale is 0.
    animator.useUnscaledTime = true;
    animator.AddState("away").OnEnter(show(false, false)).OnBool("show", true, "banner");
    animator.AddState("banner").OnEnter(show(true, false)).OnTrigger("showBottomPanelTrigger", "choices");
    animator.AddState("choices").OnEnter(show(true, true)).OnBool("show", false, "away");
    return animator;
}

Animator& AddFader(Node canvas) {
    // The curtain stays active even when clear, so it must let touches through to the controls.
    const Node curtain = theme::Scrim(canvas, "fader").Tint(kClear).BlockTouches(false);
    const auto darken = [&image = curtain.As<ui::Image>()](float alpha) { image.color = kBlack.WithAlpha(alpha); };
    Animator& animator = curtain->Add<Animator>();
    animator.useUnscaledTime = true;
    animator.AddState("clear").OnTrigger("FadeInTrigger", "in");
    // Alpha runs from 0 to 1 in 0.45 s and the state then waits for its trigger. After the first
    // fade the cycle is in, out, in; "clear" is not entered again, as "out" ends at alpha 0 too.
    animator.AddState("in").Track({{0, 0}, {kFadeTime, 1}}, darken).OnTrigger("FadeOutTrigger", "out");
    animator.AddState("out").Track({{0, 1}, {kFadeTime, 0}}, darken).OnTrigger("FadeInTrigger", "in");
    return animator;
}

}  // namespace

void AddPolicePanel(ui::Node canvas, UIManager& hud) {
    const Node panel = ui::Box(canvas, "police").Fill().Hidden();
    panel->Add<OnDisableShowBanner>();  // Its own banner takes the top of the screen.
    const Node banner = Banner(panel);
    hud.copBustingPanel = panel;
    hud.copBustingAnimator = AddStages(panel, banner, Choices(panel, hud));
    hud.copBustingPoliceDecalPopupManager = hud.Self().Add<CopBustingPoliceDecalPopupManager>();
    // Popups are parented to the panel, so they disappear with it, while their manager lives on
    // the HUD's own object.
    hud.copBustingPoliceDecalPopupManager->popupParentCanvas = panel;
    hud.copBustingPoliceDecalPopupManager->policeDecalPopupPerfabs = LevelCustomisation::policeLiveryOffers();
    // The curtain hangs on the canvas, not on the panel, so it can fade while the panel is hidden.
    hud.fadeInOutAnimator = AddFader(canvas);
}

}  // namespace hud_layout
