/*
 * Builds the revive popup, closed, and fills the references that `ShowRevivePopup` later uses,
 * many of them without a null check. `BuildRevivePopup` makes the dialog and its row, and the
 * helpers add the pictures and words, the ways out and the car offer beside them. Texts that
 * depend on the kind of loss or the mode are left empty here and written at each opening. The
 * offer has to be built before its stage and light can be looked up by name.
 */
#include "engine/render/light.h"
#include "game/ads/ad_panels.h"
#include "game/level/hud/register.h"
#include "game/level/hud/revive_popup.h"
#include "game/theme/theme.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_layout.h"

namespace {

using ui::Node;

constexpr float kOfferWidth = 300;

// For "damage" the images are `hud/revive_damage_1` and `hud/revive_damage_2`. They fill the same
// frame on top of each other, all hidden, and the popup switches on one at a time. A longer number
// list needs no other change, as the popup wraps its index at the list's size.
std::vector<Ref<Object>> Pictures(Node frame, std::string_view kind) {
    std::vector<Ref<Object>> pictures;
    for (int number : {1, 2}) {
        pictures.push_back(ui::Picture(frame, "picture", Format("hud/revive_{0}_{1}", kind, number))
                               .Fill()
                               .Round(theme::kRadius)
                               .Hidden());
    }
    return pictures;
}

void AddSecondChance(Node panel, ShowRevivePopup& popup) {
    const Node row = ui::Row(panel, theme::kWide).FillWidth();
    const Node frame = ui::Shape(row, "pictures", theme::kNight).Round(theme::kRadius).Size(392, 252);
    // Has to be set, because the popup shows no picture while this reference is empty.
    popup.Character = frame;
    popup.carDamageSprite = Pictures(frame, "damage");
    popup.pedestrianHitSprite = Pictures(frame, "pedestrian");

    const Node words = ui::Column(row, theme::kGap).Grow();
    popup.reviveTitle = theme::Title(words, "").Tint(theme::kAmber);
    popup.reviveMessage = theme::Body(words, "").FontSize(20);
    // Blue as every button that plays a video is, so that it is not taken for the end screen's free "Try again".
    popup.reviveNowButtonText =
        theme::VideoButton(words, "revive", "", {popup, &ShowRevivePopup::WatchVideoToReviveNow})
            .Height(76)
            .FillWidth();
}

// Stores keys, not translations. The popup translates them each time it opens, whereas the labels
// given to `Tr` in `AddWaysOut` are translated once, when the popup is built.
void SetTextKeys(ShowRevivePopup& popup) {
    popup.reviveMainTitle = "Revive.Damage.Heading";
    popup.reviveMainTitle_Pedestrain = "Revive.Pedestrian.Heading";
    popup.skipButton = "Revive.Skip.Text";
    popup.skipButtonFreeDrive = "Revive.Exit.Text";
    popup.passengerReviveTitle = "Revive.Passenger.Title";
    popup.genericReviveTitle = "Revive.Damage.Title";
    popup.pedestrianHitTitle = "Revive.Pedestrian.Title";
    popup.genericReviveNowButtonText = "Revive.Damage.Button";
    popup.pedestrianHitButtonText = "Revive.Pedestrian.Button";
    // The order is fixed by the index the popup uses: 1 in a challenge, 0 in every other mode.
    popup.genericReviveMessages = {"Revive.Damage.Message", "Revive.Damage.ChallengeMessage"};
    popup.pedestrianHitReviveMessage = {"Revive.Pedestrian.Message", "Revive.Pedestrian.ChallengeMessage"};
}

// Home and replay stay visible in every mode. Of the rest, the popup shows open world, garage and
// continue in free drive, and skip elsewhere; it does so through the references stored here.
void AddWaysOut(Node panel, ShowRevivePopup& popup) {
    const Node row = ui::Row(panel, theme::kGap).FillWidth();
    theme::IconButton(row, "home", "home", {popup, &ShowRevivePopup::GoToChapterSelection});
    theme::Secondary(row, "replay", Tr("Revive.Replay.Text"), {popup, &ShowRevivePopup::Replay}, "restart");
    // Takes up the free width, which keeps the first two buttons apart from those that follow.
    ui::Spacer(row);
    popup.openWorldBtn =
        theme::Secondary(row, "open_world", Tr("Revive.OpenWorld.Text"), {popup, &ShowRevivePopup::BackToOpenWorld});
    // Free drive's garage stands just left of the continue offer.
    popup.garageBtn = theme::IconButton(row, "garage", "car", {popup, &ShowRevivePopup::GoToGarage});
    popup.continueBtn = theme::VideoButton(row, "continue", Tr("Revive.Continue.Text"),
                                           {popup, &ShowRevivePopup::WatchVideoToContinueOWDrive});
    // Built without a label because its wording differs between free drive and the other modes.
    // The same node is stored as the object to switch and as the text to fill.
    const Node skip = theme::Secondary(row, "skip", "", {popup, &ShowRevivePopup::Skip}, "skip");
    popup.skipBtn = skip;
    popup.skipButtonText = skip;
}

/// The panel beside the popup, with the offered car turning on a stage of its own.
CarUpsellInGameOver& AddOfferPanel(Node row, Object& levelRoot) {
    // The outer box holds the script and the fixed width and is not hidden itself, so the script
    // does not sit on the panel that starts hidden.
    const Node box = ui::Box(row, "car_offer_box").Width(kOfferWidth).FillHeight();
    CarUpsellInGameOver& offer = box->Add<CarUpsellInGameOver>();
    // The popup runs the decision itself when it opens.
    offer.isAutoInit = false;
    offer.carUpsellPosition = CarUpsellInGameOver::CarUpsellPosition::Revive;
    offer.SourceForFirebaseEvent = "revive_popup";
    offer.firebaseEventSource = FirebaseEventSource::revive;
    offer.viewFieldOfView = 66;  // A tall, narrow view.
    // The root passed on is the popup's own object, and the stage is later looked up under it.
    upsell_layout::BuildPanel(theme::Panel(box, "car_offer").Fill().Hidden(), offer, levelRoot);
    return offer;
}

}  // namespace

ShowRevivePopup& BuildRevivePopup(Object& levelRoot) {
    ShowRevivePopup& popup = levelRoot.AddChild("RevivePopup").Add<ShowRevivePopup>();
    // One below the common screen order, so that screens of that order can lie above the popup.
    const Node scrim = theme::Scrim(theme::Screen(popup.Self(), "canvas", theme::kScreenOrder - 1), "dialog").Hidden();
    popup.PopUp = popup.Self().Add<ui::Dialog>();
    // The dialog sits on the popup's object and opens and closes the scrim, so the component
    // itself is not on the part that gets hidden.
    popup.PopUp->panel = scrim;
    scrim->Add<OnDisableShowBanner>();

    const Node row = ui::Row(scrim, theme::kGap).PopIn();
    const Node panel = theme::Panel(row, "panel").Width(900).Column(theme::kMargin, {40, theme::kWide});
    popup.titleText = theme::Heading(panel, "");
    popup.titleTextPanel = popup.titleText->Self();
    SetTextKeys(popup);
    AddSecondChance(panel, popup);
    theme::Divider(panel);
    AddWaysOut(panel, popup);
    popup.carUpsellScript = AddOfferPanel(row, popup.Self());
    // The offer's stage, with its light, is up only while the popup is open.
    popup.CarSetup = popup.Self().FindChild("CarUpsellStage");
    // Both lookups go by name and the results are used unchecked: renaming the stage or its light
    // in the upsell layout would break this line.
    popup.CarLight = popup.CarSetup->FindChild("KeyLight")->Get<Light>();
    // Switched off after the light has been found; `Show` turns the stage on and `DriveOn` turns
    // it off again.
    popup.CarSetup->SetActive(false);
    return popup;
}
