#include "game/freedrive/objects/free_drive_coin.h"

#include "engine/animation/animator.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/texts.h"
#include "game/level/hud/ui_manager.h"
#include "game/theme/theme.h"

void FreeDriveCoin::OnStart() {
    if (!instance) instance = this;
    if (myText) myText->SetEnabled(false);
}

void FreeDriveCoin::LateUpdate() {
    // The label belongs to the driving view: a star that pays behind an end screen, a ride's screens or the pause
    // shows nothing there, and its label does not wait to show later.
    if (!myText || !myText->IsEnabled()) return;
    const Ref<UIManager> hud = UIManager::ui();
    if (hud && hud->onScreenUIPanel && !hud->onScreenUIPanel->IsActive()) myText->SetEnabled(false);
}

void FreeDriveCoin::PlayCoinAnimation() {
    if (myText) {
        myText->text = Tr("OpenWorld.Coins.Text", VNLGameConstants::FreeDriveCoinValue.Get());
        VNLGameConstants::SetLineSpaceIfItIsArabic(myText.Get());
    }
    if (myAnimator) myAnimator->SetTrigger(kTakeTrigger);
}

void BuildFreeDriveCoin(Object& root) {
    const ui::Node screen = theme::Screen(root, "FreeDriveCoinLabel", theme::kHudOrder);
    // Under the top of the screen, clear of the road: the label rises from the middle and fades.
    const ui::Node holder = ui::Box(screen, "coin_take").At(ui::kTop, {0, -150});
    const ui::Node label = theme::Heading(holder, "").Tint(theme::kAmber).Outline(3).OneLine();
    const Ref<ui::Text> text(&label.As<ui::Text>());
    FreeDriveCoin& coin = holder->Add<FreeDriveCoin>();
    coin.myText = text;

    Animator& animator = holder->Add<Animator>();
    coin.myAnimator = Ref<Animator>(&animator);
    Object& moving = label;
    animator.AddState("Idle");
    animator.AnyState().OnTrigger(FreeDriveCoin::kTakeTrigger, "Take");
    animator.AddState("Take", 1.6f)
        .OnEnter([text](Animator&) {
            if (text) text->SetEnabled(true);
        })
        .Scale(moving, {{0, Vec3(0.4f)}, {0.18f, Vec3(1.15f), Ease::OutBack}, {0.3f, Vec3(1)}})
        .Position(moving, {{0, {0, -30, 0}}, {0.3f, {0, 0, 0}}, {1.6f, {0, 40, 0}}})
        .Track({{0, 0}, {0.15f, 1}, {1.2f, 1}, {1.6f, 0}},
               [text](float alpha) {
                   if (text) text->color.a = alpha;
               })
        .OnExit([text](Animator&) {
            if (text) text->SetEnabled(false);
        })
        .Then("Idle");
}
