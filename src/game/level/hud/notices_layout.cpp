#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_layout.h"
#include "game/level/hud/notice_parts.h"

namespace hud_layout {
namespace {

using ui::Node;

constexpr float kNoticeTime = 4, kBriefingTime = 6, kFadeTime = 0.25f;  ///< Seconds.
constexpr float kNoticeWidth = 480;
/// The instructor's words stand at the foot of the screen, between the wheel and the pedals: the road ahead and its
/// arrow stay clear.
constexpr float kBottomGap = 14;

/// Lets a panel slide in from `from`, stay and fade, and then calls `end`.
void AnimateVisit(Node panel, Vec2 from, float seconds, std::function<void()> end) {
    ui::Group& group = panel->Add<ui::Group>();
    const Vec3 rest = panel->LocalPosition();
    group.alpha = 0;
    panel->Add<Animator>()
        .AddState("NotificationPanel")
        .Position(panel, {{0, rest + Vec3(from, 0)}, {kFadeTime, rest, Ease::OutCubic}})
        .Track({{0, 0}, {kFadeTime / 2, 1}, {seconds - kFadeTime, 1}, {seconds, 0}},
               [&group](float alpha) { group.alpha = alpha; })
        .Event(seconds, std::move(end));
}

UIManager::Panel NoticePanel(Node panel) {
    panel.At(ui::kBottom, {0, kBottomGap}).MinSize(280).MaxWidth(kNoticeWidth).Row(12, {10, 10, 20, 10}).Hidden();
    ui::Image& face = AddFace(panel, 60);
    const Node words = theme::Label(panel, "").Font(text::Font::Bold).FontSize(17).Align(ui::kLeft).UpperCase().Grow();
    HideNotification& hider = panel->Add<HideNotification>();
    AnimateVisit(panel, {0, -kBottomGap}, kNoticeTime, [&hider] { hider.HideNotificationPanel(); });
    return {hider, words, face, panel};
}

/// A bubble beside a button of the column on that side of the screen.
Node Hint(Node parent, std::string_view name, std::string_view words, Vec2 corner, float y, Color color) {
    const bool onLeft = corner.x == 0;
    const Node hint =
        ui::Shape(parent, name, color).Round(14).Shadow(8).MaxWidth(260).Row(theme::kTight, {12, theme::kTight});
    hint.At(corner, {onLeft ? 166 : -156, y}).Pivot(onLeft ? ui::kLeft : ui::kRight).PopIn().Hidden();
    const Node tail =
        ui::Shape(hint, "tail", color).Size(14).Round(2).Float().At(onLeft ? ui::kLeft : ui::kRight).Pivot(ui::kCentre);
    tail->SetLocalEuler({0, 0, 45});
    theme::Label(hint, words).Font(text::Font::Bold).FontSize(16).Align(ui::kLeft);
    return hint;
}

/// The engine hint points at the engine button from beside the belt button. The right-side bubble is drawn
/// back to front, so that the mirror of the wheel-right layout turns it the right way round.
void AddEngineHints(Node panel, UIManager& hud) {
    const Node hints = ui::Box(panel, "engine_hints").Fill().Hidden();
    hud.noMapNotification = hints;
    const std::string words = Tr("HUD.StartEngine.Text");
    const Node left = Hint(hints, "left", words, ui::kTopLeft, -180, theme::kBlue);
    const Node right =
        Hint(hints, "right", words, ui::kTopRight, -180, theme::kBlue).At(ui::kTopLeft, {166, -180}).Pivot(ui::kRight);
    for (Object* child : right->Children()) {
        if (child->Get<ui::Text>()) child->SetLocalScale({-1, 1, 1});
    }
    for (const Node& bubble : {left, right}) bubble->SetActive(true);
    hud.leftStartEngineNotification = left;
    hud.rightStartEngineNotification = right;
}

struct Instruction {
    const char* icon;
    const char* textKey;
    std::vector<const char*> keys;
};

void AddInstruction(Node column, const Instruction& instruction) {
    const Node row = ui::Row(column, 10).Height(32).FillWidth();
    theme::Icon(row, instruction.icon, 26).Tint(theme::kAmber);
    theme::Label(row, Tr(instruction.textKey)).FontSize(17).Align(ui::kLeft).Grow();
    if (!platform::Device().hasKeyboard) return;
    for (const char* key : instruction.keys) theme::KeyCap(row, key).MinSize(26).Height(26).FontSize(15);
}

}  // namespace

void AddNotices(ui::Node canvas, UIManager& hud) {
    const Node strip = ui::Box(canvas, "notices").Fill();
    hud.noticeStrip = strip;
    const UIManager::Panel centre =
        NoticePanel(theme::Glass(strip, "notice").Tint(theme::kNavy.WithAlpha(0.92f)).Rim(theme::kBlue));
    hud.notificationPanel = centre.hider->Self();
    hud.notificationTextCenter = centre.text;
    hud.characterImageCenterPanel = centre.face;
    const Node verdict = ui::Picture(strip, "verdict", hud_art::rewardNotificationPanel);
    verdict.As<ui::Image>().slice = 36;
    verdict.As<ui::Image>().sliceScale = 0.55f;
    const UIManager::Panel verdictPanel = NoticePanel(verdict);
    hud.rewardPenaltyObj = verdict;
    hud.rewardText = verdictPanel.text;
    hud.rewardPenaltyCharacter = verdictPanel.face;
    hud.rewardPenaltyImage = verdictPanel.background;

    // The briefing does not stop the drive: it leaves by itself, at a tap or for a notice in its place.
    const Node briefing = theme::Glass(strip, "briefing")
                              .At(ui::kBottom, {0, kBottomGap})
                              .MaxWidth(kNoticeWidth)
                              .Row(12, {theme::kGap, 12})
                              .Hidden();
    theme::Icon(briefing, "flag", 28).Tint(theme::kAmber);
    hud.FullNotificationText =
        theme::Label(briefing, "").Font(text::Font::Bold).FontSize(16).Align(ui::kLeft).UpperCase();
    hud.notificationPanelFull = briefing.OnClick({hud, &UIManager::OKOnFullNotification});
    AnimateVisit(briefing, {0, -kBottomGap}, kBriefingTime, [&hud] { hud.OKOnFullNotification(); });
}

void AddHints(ui::Node panel, UIManager& hud) {
    const Node belt = Hint(panel, "belt_warning", Tr("Seatbelt.Warning"), ui::kTopLeft, -180, theme::kRed);
    hud.seatBeltWarning = belt;
    hud.characterImageCenterSeatBeltPanel = AddFace(belt, 40);
    AddEngineHints(panel, hud);

    const Node blinkers = ui::Box(panel, "blinker_hints").Fill();
    hud.blinkersNotificationPanel = blinkers;
    hud.leftBlinkersNotification =
        Hint(blinkers, "left", Tr("HUD.UseBlinkers.Text"), ui::kTopLeft, -251.2f, theme::kBlue);
    hud.rightBlinkersNotification =
        Hint(blinkers, "right", Tr("HUD.UseBlinkers.Text"), ui::kTopRight, -251.2f, theme::kBlue);
}

void AddTutorial(ui::Node canvas, UIManager& hud) {
    const Instruction instructions[] = {
        {"belt", "HUD.HowTo.Belt", {"B"}},
        {"engine", "HUD.HowTo.Engine", {"I"}},
        {"speed", "HUD.HowTo.Gas", {"↑", "W"}},
        {"brake", "HUD.HowTo.Brake", {"↓", "S", "Space"}},
        {"wheel", "HUD.HowTo.Steer", {"←", "→", "A", "D"}},
        {"steer_buttons", "HUD.HowTo.Blinkers", {"Q", "E"}},
        // In the order of the HUD's row: horn, beam, switch.
        {"horn", "HUD.HowTo.HornAndLights", {"H", "L", "K"}},
        {"camera", "HUD.HowTo.Views", {"C", "V"}},
        {"wiper", "HUD.HowTo.WipersAndGears", {"R", "G"}},
        {"pause", "HUD.HowTo.Pause", {"P", "Esc"}},
    };
    const Action close{hud, &UIManager::InGameTutorialPanel};
    const Node scrim = theme::Scrim(canvas, "tutorial").Tint(theme::kNight.WithAlpha(0.45f)).Hidden();
    scrim->Add<ui::Control>().clicked.Bind(close);
    hud.tutorialPanel = scrim;

    const Node card = theme::Panel(scrim, "panel").Width(460).Column(theme::kTight, {theme::kMargin, 20}).PopIn();
    theme::Title(card, Tr("HUD.HowTo.Title")).FontSize(28);
    // The rows stand close together, so that the card stays clear of the strip along the top edge.
    const Node rows = ui::Column(card, 0).FillWidth();
    for (const Instruction& instruction : instructions) AddInstruction(rows, instruction);
    theme::Primary(card, "tutorial_ok", Tr("HUD.HowTo.Done"), close).Height(52).FontSize(20).Keys({Key::Enter});
}

}  // namespace hud_layout
