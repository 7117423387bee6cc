/*
 * Builds the inputs as nodes that carry a `ui` component, which is handed its visible parts and
 * then the caller's callback. Start values go in before the callback is bound, so the order of
 * those lines matters. A dropdown's list is not built along with it: `BuildList` is stored in the
 * component and makes a separate canvas from the options and value of that moment.
 */
#include "game/theme/theme.h"

namespace theme {
namespace {

constexpr float kInputHeight = 48, kInputWidth = 280;

Node Knob(Node parent, float size) {
    return ui::Box(parent, "knob").Gradient(kWhite, Lerp(kWhite, kMuted, 0.6f)).Round().Size(size).Shadow(6);
}

Object& BuildList(ui::Dropdown& dropdown) {
    constexpr float kRowGap = 4, kMaxHeight = 320;
    // There is one gap fewer than rows: three options take 3 * 52 - 4 = 152, and 168 with the
    // padding. From six options on (308 + 16 = 324) the height stops at 320 and the rows scroll.
    // The sum is in floats, so an empty list gives -4 rather than wrapping round.
    const float rowsHeight = dropdown.Options().size() * (kInputHeight + kRowGap) - kRowGap;
    const float height = std::min(rowsHeight + 2 * kTight, kMaxHeight);
    const ui::Placement& place = dropdown.Self().Require<ui::Frame>().placement;
    // The list opens downwards only if it fits between the dropdown's lower edge and the foot of
    // the screen. The scale turns canvas units into those of the screen: at scale 2, three options
    // need more than (168 + 8) * 2 = 352.
    const bool opensDown = place.ScreenRect().min.y > (height + kTight) * place.transform.Scale();

    // One below `kAlertOrder`, so the list lies over popups and the loading screen but under an
    // alert.
    const Node list = ui::AddCanvas(dropdown.Self(), "list", kAlertOrder - 1).Float();
    // A clear scrim over the whole display turns a click beside the panel into `Close`.
    const Node outside = Scrim(list, "close").Tint(kClear);
    outside->Add<ui::Control>().clicked.Bind(dropdown, &ui::Dropdown::Close);

    const Node panel = Panel(list, "panel").Round(kRadius).Height(height).FillWidth().FadeIn();
    panel.At(opensDown ? ui::kBottom : ui::kTop, {0, opensDown ? -kTight : kTight})
        .Pivot(opensDown ? ui::kTop : ui::kBottom);
    const ui::Scroller rows = ui::Scroll(panel, "options", ui::ScrollView::Axis::Vertical, kRowGap, kTight);
    rows.view.Fill();
    for (int index = 0; const std::string& option : dropdown.Options()) {
        const Node row =
            ui::Shape(rows.content, Format("option_{0}", index), index == dropdown.Value() ? kBlue : kClear);
        row.Round(12).Height(kInputHeight).FillWidth().Row(0, {kGap, 0}).Align(ui::kLeft);
        // `index` is captured by value, since the loop goes on counting; by reference each row
        // would lose its own number.
        row.OnClick({dropdown, [&dropdown, index] { dropdown.Choose(index); }});
        Label(row, option).FontSize(kBodySize).Align(ui::kLeft).OneLine().Grow();
        ++index;
    }
    return list;
}

}  // namespace

Node Switch(Node parent, std::string_view name, bool on, Callback<bool> changed) {
    const Node node = ui::Box(parent, name).Size(88, kInputHeight);
    const Node off = ui::Shape(node, "off", kNight).Round().Rim(kHairline, 1.5f).Fill(2);
    // Each knob slides in from where the other one rests. The inner width is 88 - 2 * 2 = 84, so
    // the left edges lie at 4 and at 84 - 36 - 4 = 44, which are 40 apart.
    Knob(off, 36).At(ui::kLeft, {4, 0}).Tint(kMuted).SlideIn({40, 0});
    const Node lit = ui::Shape(node, "on", kGreen).Round().Fill(2);
    Knob(lit, 36).At(ui::kRight, {-4, 0}).SlideIn({-40, 0});

    ui::Toggle& toggle = node->Add<ui::Toggle>();
    toggle.onLook = lit;
    toggle.offLook = off;
    toggle.SetOnSilently(on);
    toggle.valueChanged.Bind(std::move(changed));
    return node;
}

Node Tabs(Node parent, std::string_view name) {
    return Well(parent, name).Row(4, 4);
}

Node Tab(Node parent, std::string_view name, std::string_view words, Callback<bool> changed, std::string_view icon) {
    const Node node = ui::Box(parent, name).MinSize(96, kInputHeight).Row(kTight, {kGap, 0});
    ui::Toggle& toggle = node->Add<ui::Toggle>();
    // Floating keeps the light out of the row, so it fills the tab behind the icon and words
    // without taking up room.
    toggle.onLook =
        ui::Box(node, "lit").Gradient(Lerp(kBlue, kWhite, 0.15f), kBlue).Round(12).Fill().Float().FadeIn().Hidden();
    toggle.valueChanged.Bind(std::move(changed));
    // The group sits on the parent: the first tab creates it and later ones join it.
    parent->GetOrAdd<ui::ToggleGroup>().Include(toggle);
    if (!icon.empty()) Icon(node, icon, 28);
    if (!words.empty()) Label(node, words).FontSize(20).OneLine();
    return node;
}

Node Slider(Node parent, std::string_view name, SliderRange range, Callback<float> changed) {
    constexpr float kKnobSize = 32;
    const Node node = ui::Box(parent, name).Size(kInputWidth, kInputHeight);
    // Half a knob is left free at both ends, so the knob stays inside the node at either limit:
    // 280 - 2 * 16 = 248 units of travel.
    const Node track = ui::Shape(node, "track", kNight).Round().Rim(kHairline, 1).Height(12).FillWidth(kKnobSize / 2);

    ui::Slider& slider = node->Add<ui::Slider>();
    slider.minValue = range.min;
    slider.maxValue = range.max;
    slider.wholeNumbers = range.wholeNumbers;
    slider.fill = ui::Shape(track, "fill", kAmber).Round().Fill();
    slider.handle = Knob(track, kKnobSize);
    // The limits are set first, so the starting value lies within them.
    slider.SetValueSilently(range.min);
    slider.valueChanged.Bind(std::move(changed));
    return node;
}

Node Dropdown(Node parent, std::string_view name, std::vector<std::string> options, Callback<int> changed) {
    const Node node =
        Well(parent, name).Round(12).Rim(kHairline, 1.5f).Size(kInputWidth, kInputHeight).Row(kTight, {kGap, 0});
    ui::Dropdown& dropdown = node->Add<ui::Dropdown>();
    dropdown.caption = Label(node, "").FontSize(kBodySize).Align(ui::kLeft).OneLine().Grow();
    Icon(node, "down", 20).Tint(kMuted);
    dropdown.buildList = BuildList;
    dropdown.SetOptions(std::move(options));
    dropdown.valueChanged.Bind(std::move(changed));
    return node;
}

Node Setting(Node column, std::string_view icon, std::string_view label) {
    const Node row = ui::Box(column, "setting").Height(56).FillWidth().Row(kGap);
    if (!icon.empty()) Icon(row, icon, 28).Tint(kMuted);
    // The growing label takes up the spare width, which pushes whatever is added next to the right
    // end.
    Label(row, label).FontSize(kBodySize).Align(ui::kLeft).Grow();
    return row;
}

}  // namespace theme
