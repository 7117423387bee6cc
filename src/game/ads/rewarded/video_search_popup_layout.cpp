/*
 * Builds the popup's object tree and wires its buttons to VideoSearchPopup. Both dialogs sit on
 * one screen, and SetState shows one of them at a time, so both panel references must be filled
 * before a search starts.
 */
#include "game/ads/rewarded/video_search_popup.h"
#include "game/theme/theme.h"

namespace {

constexpr int kAboveShortagePopups = 100;
constexpr float kSymbolSize = 72;

}  // namespace

void BuildVideoSearchPopup(Object& root) {
    auto& popup = root.Add<VideoSearchPopup>();
    popup.priority = kAboveShortagePopups;
    // Shared by the cancel and later buttons, since Close itself tells the two cases apart.
    const Action close{popup, [&popup] { popup.Close(); }};
    const ui::Node screen = theme::Screen(root, "video_search", theme::kPopupOrder + 1);

    const ui::Node searching = theme::Dialog(screen, "searching", Tr("VideoSearch.Title"), Tr("VideoSearch.Message"),
                                             {theme::Secondary("cancel", Tr("VideoSearch.Cancel"), close)});
    theme::Spinner(searching.Find("content"), kSymbolSize);
    popup.searchPanel = searching;

    // Retry starts a new search in the same popup, without closing it.
    const ui::Node failed =
        theme::Dialog(screen, "not_available", Tr("VideoSearch.Failed.Title"), Tr("VideoSearch.Failed.Message"),
                      {theme::Secondary("later", Tr("VideoSearch.Later"), close),
                       theme::Primary("try_again", Tr("VideoSearch.TryAgain"), {popup, &VideoSearchPopup::Retry})});
    theme::Icon(failed.Find("content"), "video", kSymbolSize).Tint(theme::kMuted);
    popup.failedPanel = failed;
}
