#include "engine/text/markup.h"

#include "engine/base/strings.h"

namespace text {
namespace {

/// Light enough to be read on a dark panel.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", Color::Hex(0xff6b70)},
    {"green", Color::Hex(0x4ade8b)},
    {"blue", Color::Hex(0x62adff)},
    {"yellow", Color::Hex(0xffd23f)},
    {"orange", Color::Hex(0xff9a3c)},
    {"white", kWhite},
    {"black", kBlack},
};

std::optional<Color> ColorNamed(std::string_view name) {
    for (const auto& [known, color] : kNamedColors) {
        if (known == name) return color;
    }
    return Color::Parse(name);
}

/// Ends the last span and starts one in the tag's style; false if it is no tag of ours.
bool ApplyTag(std::string_view tag, std::vector<Span>& spans) {
    Span next{.color = spans.back().color, .bold = spans.back().bold};
    const std::string value(tag.substr(tag.find('=') + 1));
    if (tag == "b" || tag == "/b") {
        next.bold = tag == "b";
    } else if (tag.starts_with("color=") || tag == "/color") {
        next.color = ColorNamed(value);
    } else if (tag.starts_with("sprite=")) {
        spans.push_back({.sprite = value});
    } else {
        return false;
    }
    spans.push_back(next);
    return true;
}

}  // namespace

std::vector<Span> ParseMarkup(std::string_view tagged) {
    std::vector<Span> spans(1);
    for (size_t at = 0; at < tagged.size(); ++at) {
        const size_t close = tagged[at] == '<' ? tagged.find('>', at) : tagged.npos;
        if (close != tagged.npos && ApplyTag(ToLower(tagged.substr(at + 1, close - at - 1)), spans)) {
            at = close;
        } else {
            spans.back().words += tagged[at];
        }
    }
    return spans;
}

}  // namespace text
