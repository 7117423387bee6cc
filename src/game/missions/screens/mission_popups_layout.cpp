/*
 * Builds the scene objects of the four mission popups and of the manager that opens them. Each
 * builder makes a screen with a dialog, puts the popup component on the screen, connects the
 * fields that the component later fills, and returns it switched off. The builders are handed to
 * the manager as functions and run when a popup is opened. The number of set entries and objective
 * lines therefore follows the mission data at that moment.
 */
#include "game/missions/core/mission_manager.h"
#include "game/missions/screens/mission_system_ui_manager.h"
#include "game/theme/theme.h"

using namespace theme;

namespace MissionSystem {
namespace {

constexpr int kMissionPopupOrder = kPopupOrder + 5;  ///< Above every screen's own popups.

/// The largest set decides how many objective lines a popup needs.
size_t MostMissions() {
    // Stays 0 without mission data, and the popup is then built with no objective lines.
    size_t most = 0;
    if (MissionData* data = MissionManager::missionData())
        for (const auto& set : data->missionSet) most = std::max(most, set->missions.size());
    return most;
}

// Builds one line with a done mark, a description and a count badge. The texts start empty because
// the view's Init receives the objective later.
ObjectiveUIHandler& AddObjectiveLine(Node column) {
    const Node row = Card(column, "objective").Row(kGap, {kGap, kTight}).FillWidth();
    ObjectiveUIHandler& view = row->Add<ObjectiveUIHandler>();
    const Node done = ui::Shape(row, "done", kGreen).Size(40).Round();
    Icon(done, "check", 28);
    view.objectiveCompletedImage = done;
    view.objectiveDescription = Label(row, "").Grow();
    view.objectiveDescription->alignment = ui::kLeft;
    const Node badge = Badge(row, "", kAmber);
    view.objectiveCountBadge = badge;
    // The badge holds its label as a child named "text". The badge and its label are kept
    // separately, so the view can reach the whole badge as well as its words.
    view.objectiveCount = badge.Find("text");
    return view;
}

// Makes lines for the largest set, so one popup can show any of the sets; ShowObjectives hides
// those a smaller set leaves over.
std::vector<Ref<ObjectiveUIHandler>> AddObjectiveLines(Node column) {
    std::vector<Ref<ObjectiveUIHandler>> views;
    for (size_t i = 0; i < MostMissions(); ++i) views.emplace_back(&AddObjectiveLine(column));
    return views;
}

MissionSetUIHandler& AddRewardView(Node parent, bool withNumber) {
    const Node card = Well(parent, "reward").Column(kTight, kGap).Size(280, 220);
    MissionSetUIHandler& view = card->Add<MissionSetUIHandler>();
    // The introduction passes false because it has the mission number as its title;
    // `missionSetTextNumber` then stays unset.
    if (withNumber) view.missionSetTextNumber = Caption(card, "");
    view.rewardImage = ui::Picture(card, "picture", IconSprite("coins")).Size(220, 120).PopIn(0.1f);
    view.missionStatusText = Label(card, "");
    view.missionStatusText->color = kAmber;
    return view;
}

// Makes the full screen and the dialog on it. The screen sits above other popups through its
// order, and the dialog is what the builders search for their parts.
Node PopupDialog(Object& parent, std::string_view name, std::string_view title) {
    const Node screen = Screen(parent, name, kMissionPopupOrder);
    const Node dialog = Dialog(screen, "dialog", title, {});
    // The dialog is switched on for good; whether the popup is seen then depends on its screen
    // alone, which ShowPopup activates.
    dialog->SetActive(true);
    return dialog;
}

template <class Popup>
Popup& AddPopup(Node dialog, MissionSystemUIEventData::PopupType type) {
    // Relies on the dialog being a direct child of the screen, as PopupDialog makes it. The
    // component goes on the screen, so hiding the popup destroys the backdrop along with the
    // dialog.
    Object& screen = *dialog->Parent();
    Popup& popup = screen.Add<Popup>();
    popup.popupType = type;
    // Off until Init calls ShowPopup, so the player doesn't see a popup with empty texts.
    screen.SetActive(false);
    return popup;
}

MissionIntroductionUIPopup& BuildIntroduction(Object& parent) {
    const Node dialog = PopupDialog(parent, "MissionIntroduction", Tr("MissionSystem.Introduction.Title"));
    auto& popup =
        AddPopup<MissionIntroductionUIPopup>(dialog, MissionSystemUIEventData::PopupType::MissionIntroduction);
    // "content", "buttons" and "panel" are looked up by name in what Dialog builds. The builders
    // below depend on the same names.
    const Node content = dialog.Find("content");
    popup.missionNumberText = Title(content, "");
    const Node row = ui::Row(content, kGap).FillWidth();
    popup.missionSetRewardUIHandler = &AddRewardView(row, false);
    const Node lines = ui::Column(row, kTight).Grow();
    popup.objectiveUIHandlers = AddObjectiveLines(lines);
    Primary(dialog.Find("buttons"), "next", Tr("MissionSystem.Next.Button"),
            {popup, &MissionIntroductionUIPopup::NextButtonPressed});
    dialog.Find("panel").Width(960);
    return popup;
}

// Builds one card of the list with two faces, a plain one and one for the focused set, and keeps
// references to both in the view. Under the card hangs the arrow that points at the panel below.
MissionSetUIHandlerList& AddEntry(Node row, MissionListPanelPopup& popup, int position) {
    const Node entry = ui::Column(row, 0).Named("entry").Width(200);
    // Positions count from 0 and names from 1, so position 0 is "mission_1". The handler copies
    // the position but refers to the popup, which outlives the card because the card is part of
    // the popup's own screen.
    const Node card = Card(entry, Format("mission_{0}", position + 1))
                          .Size(200, 196)
                          .OnClick({popup, [&popup, position] { popup.MissionSetFocusChangeButtonPressed(position); }});
    // The view sits on the entry rather than the card, as it also handles the arrow, which lies
    // outside the card.
    MissionSetUIHandlerList& view = entry->Add<MissionSetUIHandlerList>();

    const Node plain = ui::Column(card, kTight, {kGap}).Named("plain").Fill().Align({0.5f, 1});
    view.nonSelectedObject = plain;
    view.nonSelectedMissionSetTextNumber = Caption(plain, "");
    // A car's picture moves to its own place on the card, wider than a currency's icon.
    const Node slot = ui::Box(plain, "picture_slot").Size(176, 80);
    view.nonSelectedRewardImage = ui::Picture(slot, "picture", IconSprite("coins")).Size(144, 80);
    // Floats, so this marker takes up no room in the slot; it is there for its position and size.
    view.nonSelectedCarPositionRectTransform = ui::Box(slot, "car_place").Size(184, 96).Float();
    view.nonSelectedMissionStatusText = Label(plain, "").FillWidth();

    const Node chosen = ui::Shape(card, "current", kNavyLight)
                            .Fill()
                            .Round(kRadius)
                            .Rim(kAmber, 4)
                            .Column(kTight, {kGap})
                            .Align({0.5f, 1});
    view.selectedObject = chosen;
    view.selectedMissionSetTextNumber = Caption(chosen, "");
    view.selectedMissionSetTextNumber->color = kAmber;
    view.selectedRewardImage = ui::Picture(chosen, "picture", IconSprite("coins")).Size(144, 80);
    view.selectedMissionStatusText = Label(chosen, "").FillWidth();

    // The negative offsets move the badge inwards from the card's top right corner.
    view.missionSetStatusImage =
        ui::Picture(card, "badge", IconSprite("lock")).Size(40).At(ui::kTopRight, {-kTight, -kTight});
    // The three sprites are stored on the view, so the badge can change with the set's status
    // without being built again.
    view.lockedMissionSetStatusImage = IconSprite("lock");
    view.currentMissionSetStatusImage = IconSprite("star");
    view.claimMissionSetStatusImage = IconSprite("check");
    const Bar bar = ProgressBar(card, "progress", kGreen);
    bar.track.Width(160).Height(kTight).At(ui::kBottom, {0, kTight});
    view.progressBarImage = &bar.fill;

    view.popupArrowRectTransform = Icon(entry, "down", 32).Tint(kAmber);
    view.popupRectTransform = entry;
    return view;
}

MissionListPanelPopup& BuildList(Object& parent) {
    const Node dialog = PopupDialog(parent, "MissionList", Tr("MissionSystem.List.Title"));
    auto& popup = AddPopup<MissionListPanelPopup>(dialog, MissionSystemUIEventData::PopupType::MissionList);
    dialog.Find("panel").Width(1040);
    CloseButton(dialog.Find("panel"), {popup, &MissionListPanelPopup::BackButtonPressed});
    // The dialog's own button row is not needed: the claim button belongs to one of the panels
    // below and comes and goes with it.
    dialog.Find("buttons").Hidden();
    const Node content = dialog.Find("content");

    const ui::Scroller scroller = ui::Scroll(content, "sets", ui::ScrollView::Axis::Horizontal, kGap, {kTight});
    scroller.view.FillWidth().Height(244);
    popup.scrollRect = &scroller.view.As<ui::ScrollView>();
    if (MissionData* data = MissionManager::missionData())
        for (size_t i = 0; i < data->missionSet.size(); ++i)
            popup.missionSetUIHandlers.emplace_back(&AddEntry(scroller.content, popup, static_cast<int>(i)));

    // Holds four panels, one for each state of the focused set. ChangeMissionListUIState shows one
    // of them at a time.
    const Node bubble = Well(content, "bubble").FillWidth().Column(kTight, {kGap});
    popup.objectiveParentPopup = bubble;
    const Node objectives = ui::Column(bubble, kTight).Named("objectives").FillWidth();
    popup.objectivesUIParent = objectives;
    popup.objectiveUIHandlers = AddObjectiveLines(objectives);

    const Node claim = ui::Column(bubble, kGap).Named("claim_panel").FillWidth();
    Label(claim, Tr("MissionSystem.SetComplete.Text"));
    Primary(claim, "claim", Tr("MissionSystem.Claim.Button"), {popup, &MissionListPanelPopup::ClaimButtonPressed})
        .Pulsing();
    popup.objectiveNotClaimUIParent = claim;

    const Node claimed = ui::Row(bubble, kGap).Named("claimed_panel");
    Icon(ui::Shape(claimed, "disc", kGreen).Size(48).Round(), "check", 32);
    Label(claimed, Tr("MissionSystem.Claimed.Text"));
    popup.objectiveClaimedUIParent = claimed;

    const Node locked = ui::Row(bubble, kGap).Named("locked_panel");
    Icon(locked, "lock", 40).Tint(kMuted);
    Label(locked, Tr("MissionSystem.Locked.Text"));
    popup.objectiveNotStartedUIParent = locked;
    // Hidden from the start, because with an empty list Init opens the popup without choosing a
    // panel.
    for (const Node panel : {objectives, claim, claimed, locked}) panel->SetActive(false);
    return popup;
}

// Builds the reward view and two groups of buttons, one for items and one for cars.
MissionCompletePanelPopup& BuildComplete(Object& parent) {
    const Node dialog = PopupDialog(parent, "MissionComplete", Tr("MissionSystem.Complete.Title"));
    auto& popup = AddPopup<MissionCompletePanelPopup>(dialog, MissionSystemUIEventData::PopupType::MissionComplete);
    const Node content = dialog.Find("content");
    popup.descriptionText = Body(content, "");
    popup.missionSetUIHandler = &AddRewardView(content, true);
    const Node buttons = dialog.Find("buttons");

    const Node items = ui::Row(buttons, kGap).Named("item_buttons");
    // The two item buttons keep their labels because Init writes the amounts into them. The car
    // buttons below have fixed texts and need no such reference.
    popup.itemRewardButtonCollectText =
        Secondary(items, "collect", "", {popup, &MissionCompletePanelPopup::CollectNowButtonPressed});
    popup.itemRewardButtonClaimText =
        VideoButton(items, "claim_double", "", {popup, &MissionCompletePanelPopup::ClaimNowDoubleItButtonPressed});
    popup.itemRewardButtonParent = items;

    const Node cars = ui::Row(buttons, kGap).Named("car_buttons");
    Secondary(cars, "collect_car", Tr("MissionSystem.CollectNow.Button"),
              {popup, &MissionCompletePanelPopup::CarCollectNowButtonPressed});
    Primary(cars, "drive_now", Tr("MissionSystem.DriveNow.Button"),
            {popup, &MissionCompletePanelPopup::CarDriveNowButtonPressed}, "play");
    popup.carRewardButtonParent = cars;
    // Both groups start hidden: the popup shows the one its reward needs.
    items->SetActive(false);
    // A set without a reward leaves both groups untouched in Init, so this starting state is what
    // counts then.
    cars->SetActive(false);
    return popup;
}

MissionNotStartedPanelPopup& BuildNotStarted(Object& parent) {
    const Node dialog = PopupDialog(parent, "MissionNotStarted", Tr("MissionSystem.NotStarted.Title"));
    auto& popup = AddPopup<MissionNotStartedPanelPopup>(dialog, MissionSystemUIEventData::PopupType::MissionNotStarted);
    // The close button and "continue" both close the popup, but through separate handlers, so that
    // the reports can tell them apart.
    CloseButton(dialog.Find("panel"), {popup, &MissionNotStartedPanelPopup::closeButtonPressed});
    const Node content = dialog.Find("content");
    Icon(ui::Shape(content, "disc", kNavyLight).Size(96).Round(), "lock", 56).Tint(kAmber);
    popup.descriptionText = Body(content, "");
    Primary(dialog.Find("buttons"), "continue", Tr("MissionSystem.ContinuePlaying.Button"),
            {popup, &MissionNotStartedPanelPopup::ContinuePlayingButtonPressed});
    return popup;
}

}  // namespace

void BuildMissionSystemUIManager(Object& root) {
    Object& holder = root.AddChild("MissionSystemUIManager");
    MissionSystemUIManager& manager = holder.Add<MissionSystemUIManager>();
    // Popups are created under the manager's own object, which stays across scene loads.
    manager.popupParent = holder;
    // The functions are stored, not called: each popup is built on request, with the mission data
    // and texts current at that time.
    manager.missionIntroductionUIPopup = BuildIntroduction;
    manager.missionListPanelPopup = BuildList;
    manager.missionCompletePanelPopup = BuildComplete;
    manager.missionNotStartedPanelPopup = BuildNotStarted;
}

}  // namespace MissionSystem
