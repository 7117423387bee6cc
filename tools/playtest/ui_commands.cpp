#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "engine/platform/platform.h"
#include "engine/ui/inspect.h"
#include "playtest.h"

// Scripts measure as a screenshot does: pixels from the top left.
namespace playtest {
namespace {

constexpr int kDragFrames = 8;

/// The fingers that are down, by the target each has pressed.
std::map<std::string, int> fingers;

std::string Unreachable(const std::string& target) {
    std::vector<std::string> names;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (item.tappable) names.push_back(item.name);
    }
    return Format("\"{0}\" cannot be tapped (these can: {1})", target, Join(names, ", "));
}

Vec2 PutFingerOn(const std::string& name) {
    if (fingers.contains(name)) Fail(Format("\"{0}\" is pressed already", name));
    std::optional<ui::TapTarget> target = ui::FindTappable(name);
    if (!target && ui::ScrollIntoSight(name)) target = ui::FindTappable(name);
    if (!target) Fail(Unreachable(name));

    int finger = 0;
    while (std::ranges::any_of(fingers, [&](const auto& down) { return down.second == finger; })) ++finger;
    fingers[name] = finger;
    input::PostPointerDown(finger, target->point);
    Step();
    return target->point;
}

Json Press(const Words& words) {
    PutFingerOn(words[0]);
    return {};
}

Json Release(const Words& words) {
    const auto finger = fingers.extract(words[0]);
    if (!finger) Fail(Format("\"{0}\" is not pressed", words[0]));
    input::PostPointerUp(finger.mapped());
    Step();
    return {};
}

Json Tap(const Words& words) {
    Press(words);
    return Release(words);
}

Json Drag(const Words& words) {
    const Vec2 way(Number(words[1]), -Number(words[2]));
    const Vec2 start = PutFingerOn(words[0]);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        input::PostPointerMove(fingers.at(words[0]), start + way * (static_cast<float>(frame) / kDragFrames));
        Step();
    }
    return Release(words);
}

std::string TextComplaint(const Words& words) {
    const std::string wanted = Join(words, " ");
    return ui::ShowsText(wanted) ? "" : Format("no visible text holds \"{0}\"", wanted);
}

/// Visible texts by the control that shows them, kept by `remember` for `same-texts`.
using Texts = std::multiset<std::string>;
std::map<std::string, Texts> remembered;

Texts VisibleTexts() {
    Texts texts;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.text.empty()) texts.insert(item.name + ": " + item.text);
    }
    return texts;
}

Json Remember(const Words& words) {
    remembered[words[0]] = VisibleTexts();
    return {};
}

std::string TextsChanged(const Words& words) {
    const auto kept = remembered.find(words[0]);
    if (kept == remembered.end()) return Format("nothing was remembered as \"{0}\"", words[0]);
    const Texts now = VisibleTexts();
    std::vector<std::string> gone, come;
    std::ranges::set_difference(kept->second, now, std::back_inserter(gone));
    std::ranges::set_difference(now, kept->second, std::back_inserter(come));
    if (gone.empty() && come.empty()) return "";
    return Format("texts gone: [{0}]; texts come: [{1}]", Join(gone, " | "), Join(come, " | "));
}

/// A part of the screen given as fractions of its width and height from the top left, in pixels from the bottom left.
ui::Rect ScreenPart(const Words& words) {
    const Vec2 screen = platform::ScreenSize();
    const Vec2 from(Number(words[0]) * screen.x, (1 - Number(words[3])) * screen.y);
    const Vec2 to(Number(words[2]) * screen.x, (1 - Number(words[1])) * screen.y);
    return {from, to};
}

std::string Covering(const Words& words) {
    const ui::Rect part = ScreenPart(words);
    std::vector<std::string> names;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.rect.Overlap(part).IsEmpty()) names.push_back(item.name);
    }
    return names.empty() ? "" : Format("over that part of the screen: {0}", Join(names, ", "));
}

std::optional<ui::Rect> RectOf(const std::string& name) {
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (item.name == name && item.control) return item.rect;
    }
    return std::nullopt;
}

// Two controls are of one group when the gap between them is no wider than the smaller of them.
std::string Apart(const Words& words) {
    const std::optional<ui::Rect> one = RectOf(words[0]), other = RectOf(words[1]);
    if (!one || !other) return Format("\"{0}\" is not a visible control", one ? words[1] : words[0]);
    const Vec2 gap = glm::max(glm::max(one->min - other->max, other->min - one->max), Vec2(0));
    const float most = std::min({one->Size().x, one->Size().y, other->Size().x, other->Size().y});
    return glm::length(gap) <= most ? "" : Format("{0} pixels apart", RoundToInt(glm::length(gap)));
}

Vec2 ShapeOf(const std::string& word) {
    const std::optional<Vec2> shape = ScreenShape(word);
    if (!shape) Fail(Format("\"{0}\" is no screen size (WxH, each side 64 to 8192)", word));
    return *shape;
}

/// Where each visible text and control lies.
std::vector<std::pair<std::string, Vec4>> Arrangement() {
    std::vector<std::pair<std::string, Vec4>> rects;
    for (const ui::VisibleItem& item : ui::VisibleItems())
        rects.emplace_back(item.name, Vec4(item.rect.min, item.rect.max));
    return rects;
}

/// As a player resizing the window does it: the screen takes the new size, every screen hears of it in the next frame
/// and lays itself out again, and whatever eases to its new place (a map's icons) gets there, for at most half a
/// second, as a player would see the window after letting go of its edge.
void Resize(Vec2 shape) {
    if (platform::ScreenSize() == shape) return;
    platform::SetScreenSize(shape);
    Step();
    constexpr int kMostSettlingFrames = 15;
    auto before = Arrangement();
    for (int frame = 0; frame < kMostSettlingFrames; ++frame) {
        Step();
        auto now = Arrangement();
        if (now == before) return;
        before = std::move(now);
    }
}

Json ResizeCommand(const Words& words) {
    Resize(ShapeOf(words[0]));
    return {};
}

/// Without shapes, at the screen as it is. With them, at each in turn, and back to the screen's own size after.
std::string Untidiness(const Words& words) {
    if (words.empty()) return Join(ui::FindUntidiness(), "; ");
    std::vector<Vec2> shapes;
    for (const std::string& word : words) shapes.push_back(ShapeOf(word));
    const Vec2 own = platform::ScreenSize();
    std::vector<std::string> complaints;
    for (size_t i = 0; i < shapes.size(); ++i) {
        Resize(shapes[i]);
        const std::vector<std::string> found = ui::FindUntidiness();
        if (!found.empty()) complaints.push_back(Format("at {0}: {1}", words[i], Join(found, "; ")));
    }
    Resize(own);
    return Join(complaints, "; ");
}

/// In pixels from the top left, as `show ui` gives them.
Json TopDown(const ui::Rect& rect) {
    Json values = Json::Array();
    const Vec2 size = rect.Size();
    for (float value : {rect.min.x, platform::ScreenSize().y - rect.max.y, size.x, size.y})
        values.Add(RoundToInt(value));
    return values;
}

Json Interface() {
    Json items = Json::Array();
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        items.Add(Json()
                      .Set("name", item.name)
                      .Set("text", item.text)
                      .Set("rect", TopDown(item.rect))
                      .Set("tappable", item.tappable));
    }
    return items;
}

Json Pictures() {
    Json items = Json::Array();
    for (const ui::VisiblePicture& picture : ui::VisiblePictures())
        items.Add(Json().Set("name", picture.name).Set("sprite", picture.sprite).Set("rect", TopDown(picture.rect)));
    return items;
}

/// The visible pictures whose sprite's file is named so ("hand" for "ui/icons/hand"), each with where it lies.
std::vector<std::string> PicturesNamed(const std::string& file) {
    std::vector<std::string> found;
    for (const ui::VisiblePicture& picture : ui::VisiblePictures()) {
        const std::string_view sprite = picture.sprite;
        if (sprite.substr(sprite.find_last_of('/') + 1) == file)
            found.push_back(Format("{0} at {1}", picture.sprite, TopDown(picture.rect).Dump()));
    }
    return found;
}

const Command kCommands[] = {
    {"tap TARGET", Tap},         {"press TARGET", Press},     {"release TARGET", Release},
    {"drag TARGET DX DY", Drag}, {"remember NAME", Remember}, {"resize WxH", ResizeCommand},
};

const Condition kConditions[] = {
    {"text TEXT...", TextComplaint},
    {"no-text TEXT...",
     [](const Words& words) {
         return TextComplaint(words).empty() ? "a visible text holds \"" + Join(words, " ") + "\"" : "";
     }},
    {"control NAME", [](const Words& words) { return ui::FindTappable(words[0]) ? "" : Unreachable(words[0]); }},
    {"no-control NAME",
     [](const Words& words) { return ui::FindTappable(words[0]) ? words[0] + " can be tapped" : ""; }},
    {"tidy [WxH]...", Untidiness},
    {"same-texts NAME", TextsChanged},
    {"clear LEFT TOP RIGHT BOTTOM", Covering},
    {"beside CONTROL OTHER", Apart},
    {"picture FILE",
     [](const Words& words) {
         return PicturesNamed(words[0]).empty() ? Format("no picture of \"{0}\" is shown", words[0]) : "";
     }},
    {"no-picture FILE",
     [](const Words& words) {
         const std::vector<std::string> found = PicturesNamed(words[0]);
         return found.empty() ? "" : "shown: " + Join(found, ", ");
     }},
};

const View kViews[] = {{"ui", Interface}, {"pictures", Pictures}};

}  // namespace

std::optional<Vec2> ScreenShape(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const std::optional<int> width = ParseInt(sides.front()), height = ParseInt(sides.back());
    if (sides.size() != 2 || !width || !height) return std::nullopt;
    const Vec2 shape(*width, *height);
    return glm::clamp(shape, 64.f, 8192.f) == shape ? std::optional(shape) : std::nullopt;
}
}  // namespace playtest
