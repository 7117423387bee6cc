/*
 * Connects the HUD to the investments window: a button with a dot, the window's strip of tabs and
 * a guide that flies a coin to the button. The button publishes itself in a static reference,
 * through which the guide finds its target, and also hands itself to the window manager. A tap
 * goes to the manager, which opens the portfolio. The dot and the tabs ask the same rentals
 * question, so both follow one answer. The guide ends by writing a preference, and that key
 * decides whether a later showing is reported.
 */
#include "game/property/ui/portfolio_button.h"

#include "engine/base/log.h"
#include "engine/scene/tween.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/mode_words.h"
#include "game/level/hud/hud_context.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/theme/theme.h"
#include "game/vehicle/vehicle_control.h"

namespace PropertyInvestment::UI {

namespace {

constexpr char kOnBoarding[] = "property_onBoarding";
constexpr char kGuideEvent[] = "display_ftue_investment_icon_message";

}  // namespace

// The HUD's button.

void PropertPortfolioButton::OnCreate() {
    instance = this;
    if (investmentImage) investmentImage->SetActive(false);
}

void PropertPortfolioButton::OnStart() {
    // The HUD serves the lessons as well; only free drive has properties.
    if (!hud::IsFreeMode()) Self().SetActive(false);
    // Without a manager at this moment the link is not made, and this method does not try again.
    if (InvestmentUIManager::instance) InvestmentUIManager::instance->portfolioButton = this;
}

void PropertPortfolioButton::OnDestroy() {
    // A button that is destroyed after another has registered itself must leave the newer
    // reference in place.
    if (instance.Get() == this) instance = nullptr;
}

void PropertPortfolioButton::UpdateBlip(bool active) {
    if (blip) blip->SetActive(active);
}

void PropertPortfolioButton::Tapped() {
    InvestmentUIManager* window = InvestmentUIManager::instance.Get();
    if (!window) return;
    window->OnclickInvestmentIcon();
    window->ShowInvestmentPortfolioPanel();
}

// Investments are asked first, and only once the manager exists and the handler is initialised. In
// every other case the rentals alone decide, so the dot can light before the investments are
// ready.
void PropertyBlip::Refresh() {
    if (!button) return;
    const bool ready = InvestmentUIManager::instance && InvestmentHandler::Instance().IsInitialized();
    if (ready && InvestmentUIManager::CanshowBlipPropertyInvestment()) return button->UpdateBlip(true);
    button->UpdateBlip(AnyRentToCollect());
}

// The tabs.

void InvestmentWindowTabs::OnEnable() {
    TabPressed(0);
    if (VehicleControl* car = hud::Car()) car->StopVehicle();
}

void InvestmentWindowTabs::OnDisable() {
    if (VehicleControl* car = hud::Car()) car->StartVehicle();
}

// Every tab is put out before the chosen one is lit, so two are never lit together. An index
// outside the list, or an empty slot, leaves them all plain.
void InvestmentWindowTabs::TabPressed(int i) {
    // A tab's label: white on a plain tab, black on the lit one.
    const auto dress = [](ui::Toggle& tab, bool lit) {
        tab.SetOnSilently(lit);
        if (ui::Text* label = tab.Self().GetInChildren<ui::Text>(true)) label->color = lit ? kBlack : kWhite;
    };
    for (const Ref<ui::Toggle>& tab : tabs)
        if (tab) dress(*tab, false);
    LogInfo("InvestmentWindowTabs: TabPressed " + std::to_string(i));
    if (i >= 0 && i < static_cast<int>(tabs.size()) && tabs.at(i)) dress(*tabs.at(i), true);
    // The rentals' dot calls the player over from the properties tab, so it goes out on any other
    // tab.
    if (carRentalBlip) carRentalBlip->SetActive(i == 0 && PropertyBlip::AnyRentToCollect());
}

// The guide.

void InvestmentFTUE::ShowFTUE() {
    if (!ftuePanel) return;
    ftuePanel->SetActive(true);
    // `FinishAnimation` writes this key, so showings are reported until a coin has landed once.
    if (!prefs::Has(kOnBoarding)) AnalyticsEvent(kGuideEvent).Add("action", "show").Send();
}

void PanelInvestmentFtue::Update() {
    // The minimap waits until the guide is over.
    if (card && card->IsActiveSelf()) hud::HideMinimap();
}

void PanelInvestmentFtue::OK() {
    InvestmentUIManager::ShowHudControls();
    hud::ShowMinimap(0);
    // While the card is active, `Update` hides the minimap again on each frame, so the card has to
    // go for the minimap to stay.
    if (card) card->SetActive(false);
    AnalyticsEvent(kGuideEvent)
        .Add("content_name", VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents())
        .Add("action", "tap")
        .Add("button_name", "ok")
        .Send();
}

void PanelInvestmentFtue::ShowDollorAnimation() {
    // The flying picture is the button's own, which it shows once the flight has ended.
    const Ref<PropertPortfolioButton> button = PropertPortfolioButton::instance;
    const ui::Image* badge = button && button->investmentImage ? button->investmentImage->Get<ui::Image>() : nullptr;
    ui::Node coin = ui::Picture(Self(), "dollor", badge ? badge->sprite : "ui/icons/coin").Size(120).Float();
    dollorImg = coin;
    ui::Frame& frame = coin.As<ui::Frame>();
    const Vec2 start = dollorRefPoint ? dollorRefPoint->Position() : Vec2(0);
    frame.SetPosition(start);
    coin->SetLocalScale(Vec3(2, 2, 1));
    // With no button, or before the screen has a width, the end stays at the start: the coin
    // shrinks where it is, and the flight still completes.
    Vec2 end = start;
    ui::Frame* target = button ? button->Self().Get<ui::Frame>() : nullptr;
    ui::Frame* holder = Self().Get<ui::Frame>();
    if (target && holder && holder->LaidOutSize().x > 0) {
        // From the coin's place to the button's, in screen pixels, then in this screen's units.
        const ui::Rect from = frame.ScreenRect(), to = target->ScreenRect();
        const float pixelsPerUnit = holder->ScreenRect().Size().x / holder->LaidOutSize().x;
        // If the screen is 1080 units wide and covers 2160 pixels, there are 2 pixels to a unit,
        // and a button 600 pixels away is 300 units away.
        if (pixelsPerUnit > 0) end = start + (to.Centre() - from.Centre()) / pixelsPerUnit;
    }
    // The tweens hold this reference and test it at each step, as the coin may be destroyed before
    // they end.
    const Ref<Object> image = dollorImg;
    TweenValue(*this, 2.f, 1.f, 1.f, [image](float scale) {
        if (image) image->SetLocalScale(Vec3(scale, scale, 1));
    }).Delay(1.f);
    TweenValue(*this, start, end, 1.f,
               [image](Vec2 at) {
                   if (image) image->Require<ui::Frame>().SetPosition(at);
               })
        .Delay(1.f)
        .OnComplete({*this, &PanelInvestmentFtue::FinishAnimation});
}

// Takes the coin away and shows the button's picture in the same call, so that one seems to become
// the other. The preference is written even when the button is gone.
void PanelInvestmentFtue::FinishAnimation() {
    if (dollorImg) Destroy(*dollorImg);
    if (const Ref<PropertPortfolioButton> button = PropertPortfolioButton::instance)
        if (button->investmentImage) button->investmentImage->SetActive(true);
    prefs::SetInt(kOnBoarding, 1);
}

}  // namespace PropertyInvestment::UI
