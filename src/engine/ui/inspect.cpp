/*
 * Answers questions about the screen as laid out: what can be seen or tapped, and which texts,
 * pictures and controls are badly placed. The queries about sight walk a list from LayOut, which
 * runs from back to front, with ForEachSeen; it passes over what is faded out, scrolled away or
 * beneath a curtain. Whether a control can be tapped rests on PointReaching finding a point for
 * it. FindUntidiness runs its checks over one such list and gathers the faults as sentences.
 */
#include "engine/ui/inspect.h"

#include <unordered_map>

#include "engine/platform/platform.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_router.h"

namespace ui {
namespace {

/// Pixels by which edges may disagree.
constexpr float kTolerance = 2;

// Comes out with `max` below `min` when the element lies wholly outside its clip, so test it with
// IsEmpty before trusting its size.
Rect SeenRect(const Placed& one) {
    return one.placement.ScreenRect().Overlap(one.placement.clip);
}

/// As if it were not turned: the corners of a turned wheel are empty.
Rect UprightRect(const Placed& one) {
    // The lengths of the axes are the scale without the turn: a 100 by 100 wheel turned by 45
    // degrees has bounds about 141 wide, but counts as 100 here.
    const glm::mat2& axes = one.placement.transform.axes;
    const Vec2 scale(glm::length(axes[0]), glm::length(axes[1]));
    return Rect::Around(one.placement.ScreenRect().Centre(), one.placement.rect.Size() * scale);
}

/// Whether an image hides everything beneath it on the whole screen.
bool IsCurtain(const Placed& one) {
    const auto* image = dynamic_cast<Image*>(one.element);
    // The colour and the inherited tint count together: an opaque image in a branch faded to 0.5
    // is no curtain yet, and what lies beneath it is still seen.
    if (!image || !image->blocksTouches || image->color.a * one.placement.tint.a < 0.99f) return false;
    // The slack is needed even for an exact fit, because Contains leaves out the right and top
    // edges, where the far corner of the screen lies.
    const Rect rect = SeenRect(one).Grown(kTolerance);
    return rect.Contains(Vec2(0)) && rect.Contains(platform::ScreenSize());
}

/// Calls `visit(element, placed)` for every `T` that can be seen.
template <class T, class Visit>
void ForEachSeen(const std::vector<Placed>& placed, Visit visit) {
    // Searching from the back finds the topmost curtain. `base()` points one past it, so the step
    // back lets the curtain itself be visited too.
    const auto curtain = std::find_if(placed.rbegin(), placed.rend(), IsCurtain);
    for (auto one = curtain == placed.rend() ? placed.begin() : curtain.base() - 1; one != placed.end(); ++one) {
        T* element = dynamic_cast<T*>(one->element);
        // Only elements in scroll views are dropped for lying outside their clip, once they are a
        // pixel or more away. Others are visited even off the screen, so callers that care ask
        // IsOnScreen as well.
        const bool scrolledAway =
            one->placement.scrolls && one->placement.clip.Overlap(one->placement.ScreenRect().Grown(1)).IsEmpty();
        if (element && one->placement.tint.a >= kInvisible && !scrolledAway) visit(*element, *one);
    }
}

bool IsOnScreen(const Placed& one) {
    // Half a pixel on each side lets a rectangle of no thickness count, such as a line thinner
    // than a pixel.
    return !SeenRect(one).Grown(0.5f).IsEmpty();
}

std::vector<std::string> WordsOn(const Control& control) {
    std::vector<std::string> words;
    for (const Text* label : control.Self().GetAllInChildren<Text>()) {
        // Words go to the control that the label itself finds among its parents, so those of a
        // button inside a card are not also the card's.
        if (!label->text.empty() && label->Self().GetInParents<Control>() == &control) words.push_back(label->Shown());
    }
    return words;
}

std::string PathOf(const Element& element) {
    const Object& object = element.Self();
    return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

void CheckText(const Text& label, const Placed& one, std::vector<std::string>& faults) {
    if (label.text.empty() || label.color.a < kInvisible || !IsOnScreen(one)) return;
    const auto report = [&](std::string_view what) {
        faults.push_back(Format("\"{0}\" ({1}) {2}", label.Shown(), PathOf(label), what));
    };
    // What the clip takes away on each axis: a label 200 wide with 30 beyond the edge gives 30,
    // well over the tolerance.
    const Vec2 hidden = one.placement.ScreenRect().Size() - SeenRect(one).Size();
    // A text half out of a scroll view is normal, so there only the words' fit in their own frame
    // is checked.
    const bool sticksOut = !one.placement.scrolls && std::max(hidden.x, hidden.y) > kTolerance;
    if (sticksOut || label.IsCutOff(one.placement.rect.Size())) report("is cut off");
    if (label.LacksGlyphs()) report("lacks a glyph");
    if (localisation::IsMissingKey(label.Shown())) report("shows its key");
    if (localisation::IsUntranslated(label.Shown())) report("is English, not " + localisation::Language());
}

/// Whether the object gives its texts a rectangle to keep to: a control, or a frame with a background of its own.
bool Holds(const Object& object) {
    if (object.Get<Control>()) return true;
    const auto* face = object.Get<Image>();
    return face && face->IsEnabled() && face->color.a >= kInvisible;
}

/// Whether a frame between the text and `holder` floats: it keeps to its anchors, not to the holder, and may hang
/// out of it or over its pictures on purpose, as a badge over a corner or a caption under a ring does.
bool IsPlacedByHand(const Text& label, const Object* holder) {
    // Begins with the label's own frame and stops short of the holder, whose own floating does not
    // matter. With no holder it climbs to the root.
    for (const Object* object = &label.Self(); object && object != holder; object = object->Parent()) {
        if (const auto* frame = object->Get<Frame>(); frame && frame->floats) return true;
    }
    return false;
}

/// The nearest control or panel around a text or picture, or null.
const Object* HolderOf(const Element& element) {
    for (const Object* object = element.Self().Parent(); object; object = object->Parent()) {
        if (Holds(*object)) return object;
    }
    return nullptr;
}

/// Texts whose drawn lines leave their control or panel, or run over a picture that their control holds beside them.
void CheckSpills(const std::vector<Placed>& placed, std::vector<std::string>& faults) {
    std::unordered_map<const Object*, const Placed*> seen;
    std::vector<const Placed*> pictures;
    ForEachSeen<Element>(placed, [&](const Element& element, const Placed& one) {
        // An object with several elements comes by more than once; the first entry stays.
        seen.emplace(&element.Self(), &one);
        const auto* image = dynamic_cast<const Image*>(&element);
        if (image && (image->texture || !image->sprite.empty()) && IsOnScreen(one)) pictures.push_back(&one);
    });
    ForEachSeen<Text>(placed, [&](const Text& label, const Placed& one) {
        if (label.text.empty() || label.color.a < kInvisible || !IsOnScreen(one)) return;
        // Measures the drawn lines, not the frame, so a roomy frame around short words is no
        // fault. Parts that the clip hides are left out.
        const Rect lines =
            one.placement.transform.Bounds(label.LinesIn(one.placement.rect)).Overlap(one.placement.clip);
        if (lines.IsEmpty()) return;
        const auto report = [&](const std::string& what) {
            faults.push_back(Format("\"{0}\" ({1}) {2}", label.Shown(), PathOf(label), what));
        };
        const Object* holder = HolderOf(label);
        if (IsPlacedByHand(label, holder)) return;
        const auto held = holder ? seen.find(holder) : seen.end();
        // A holder that ForEachSeen passed over, for instance one beneath the curtain, has no
        // entry, and its edges are not checked.
        if (held != seen.end()) {
            const Rect room = held->second->placement.ScreenRect().Grown(kTolerance);
            if (!room.Contains(lines.min) || !room.Contains(lines.max))
                report("runs out of " + PathOf(*held->second->element));
        }
        // Only the pictures of the same control: the words of a badge on a card are the badge's, not the card's.
        if (!holder || !holder->Get<Control>()) return;
        for (const Placed* picture : pictures) {
            // Skips a picture that the label is a child of, and pictures that belong to another
            // holder.
            if (label.Self().IsUnder(picture->element->Self()) || HolderOf(*picture->element) != holder) continue;
            // A picture that holds the lines whole is the words' background; one they only partly cover is an icon.
            const Rect drawn = SeenRect(*picture);
            const bool background =
                drawn.Grown(kTolerance).Contains(lines.min) && drawn.Grown(kTolerance).Contains(lines.max);
            // Shrinking by the tolerance on every side forgives an overlap of up to 4 pixels on
            // either axis.
            if (!background && !lines.Overlap(drawn).Grown(-kTolerance).IsEmpty())
                report("runs over " + PathOf(*picture->element));
        }
    });
}

void CheckControls(const std::vector<Placed>& placed, std::vector<std::string>& faults) {
    std::vector<const Placed*> reachable;
    ForEachSeen<Control>(placed, [&](const Control& control, const Placed& one) {
        const Rect rect = UprightRect(one);
        const Rect screen = Rect{{}, platform::ScreenSize()}.Grown(kTolerance);
        // A control that no touch can reach is neither reported nor compared with the others.
        const bool isReachable = PointReaching(placed, control).has_value();
        if (isReachable && !one.placement.scrolls && !(screen.Contains(rect.min) && screen.Contains(rect.max))) {
            faults.push_back(PathOf(control) + " lies off the screen");
        }
        // An area that fills half the screen is a background that takes taps, and others are meant to stand on it.
        const Vec2 share = rect.Size() / platform::ScreenSize();
        // On a 1280 by 720 screen a control of 1000 by 600 covers about 0.65 of it and is left
        // out, while one of 600 by 600 covers about 0.39 and is kept.
        if (isReachable && share.x * share.y < 0.5f) reachable.push_back(&one);
    });

    const auto reach = [](const Placed& one) { return UprightRect(one).Overlap(one.placement.clip); };
    // Each pair is looked at once. `reachable` keeps the drawing order, so the later of the two is
    // the one on top.
    for (auto lower = reachable.begin(); lower != reachable.end(); ++lower) {
        for (auto upper = lower + 1; upper != reachable.end(); ++upper) {
            const Element &below = *(*lower)->element, &above = *(*upper)->element;
            const bool overlap = !reach(**lower).Overlap(reach(**upper)).Grown(-kTolerance).IsEmpty();
            // A control inside another, like a button on a tappable card, is meant to lie over it.
            if (overlap && !above.Self().IsUnder(below.Self()))
                faults.push_back(PathOf(above) + " lies over " + PathOf(below));
        }
    }
}

}  // namespace

std::vector<VisibleItem> VisibleItems() {
    const std::vector<Placed> placed = LayOut();
    std::vector<VisibleItem> items;
    ForEachSeen<Element>(placed, [&](Element& element, const Placed& one) {
        if (!IsOnScreen(one)) return;
        // A label inside a control gets an item of its own as well, so its words can turn up twice
        // in the list.
        if (auto* control = dynamic_cast<Control*>(&element)) {
            const bool tappable = PointReaching(placed, *control).has_value();
            items.push_back(
                {element.Self().name, Join(WordsOn(*control), " "), one.placement.ScreenRect(), tappable, control});
        } else if (const auto* label = dynamic_cast<Text*>(&element); label && !label->text.empty()) {
            items.push_back({element.Self().name, label->Shown(), one.placement.ScreenRect()});
        }
    });
    return items;
}

std::vector<VisiblePicture> VisiblePictures() {
    std::vector<VisiblePicture> pictures;
    ForEachSeen<Image>(LayOut(), [&](const Image& image, const Placed& one) {
        if (!image.sprite.empty() && image.color.a >= kInvisible && IsOnScreen(one))
            pictures.push_back({image.Self().name, image.sprite, SeenRect(one)});
    });
    return pictures;
}

bool ShowsText(std::string_view part) {
    const std::string wanted = text::Upper(part);
    bool found = false;
    ForEachSeen<Text>(LayOut(), [&](const Text& label, const Placed& one) {
        // Both sides are in upper case, so case does not matter, and it is enough for the label to
        // contain the part.
        found = found || (IsOnScreen(one) && Contains(text::Upper(label.Shown()), wanted));
    });
    return found;
}

std::optional<TapTarget> FindTappable(std::string_view nameOrText) {
    const std::string wanted = text::Upper(nameOrText);
    const auto hasWords = [&](const Control& control, auto matches) {
        return std::ranges::any_of(WordsOn(control),
                                   [&](const std::string& words) { return matches(text::Upper(words)); });
    };
    // Tried in order over all the controls, so a control of that name wins over one that merely
    // reads so. Words must match a whole label, not a part of it.
    const std::function<bool(const Control&)> searches[] = {
        [&](const Control& control) { return EqualsIgnoringCase(control.Self().name, nameOrText); },
        [&](const Control& control) {
            return hasWords(control, [&](const std::string& words) { return words == wanted; });
        },
    };

    // Laid out at the first match and then reused, so a search that matches nothing costs no
    // layout.
    std::optional<std::vector<Placed>> placed;
    for (const auto& matches : searches) {
        for (Control* control : Control::All()) {
            if (!matches(*control)) continue;
            if (!placed) placed = LayOut();
            // A match that cannot be reached does not end the search; a later one of the same name
            // may be tappable.
            if (const auto point = PointReaching(*placed, *control)) return TapTarget{control, *point};
        }
    }
    return std::nullopt;
}

bool ScrollIntoSight(std::string_view name) {
    for (const Control* control : Control::All()) {
        if (!EqualsIgnoringCase(control->Self().name, name)) continue;
        // A control outside any scroll view is passed over, and the search goes on to others of
        // the same name. The result tells whether there was something to scroll, not whether the
        // control can now be tapped.
        if (auto* view = control->Self().GetInParents<ScrollView>()) {
            view->ScrollTo(control->Self(), false);
            return true;
        }
    }
    return false;
}

Control* ControlAt(Vec2 pixel) {
    return ControlAt(LayOut(), pixel);
}

bool IsOverUi(Vec2 pixel) {
    return HitTest(LayOut(), pixel).has_value();
}

std::vector<std::string> FindUntidiness() {
    const std::vector<Placed> placed = LayOut();
    std::vector<std::string> faults;
    ForEachSeen<Text>(placed, [&](const Text& label, const Placed& one) { CheckText(label, one, faults); });
    ForEachSeen<Image>(placed, [&](const Image& image, const Placed&) {
        // A texture is shown in place of the sprite, so the path matters only without one. Loading
        // the picture is itself the test.
        if (image.texture || image.sprite.empty() || Texture::Load(image.sprite)) return;
        faults.push_back(Format("the picture {0} of {1} is missing", image.sprite, PathOf(image)));
    });
    CheckSpills(placed, faults);
    CheckControls(placed, faults);
    return faults;
}

}  // namespace ui
