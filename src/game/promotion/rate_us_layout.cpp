/*
 * Builds the rating popup: the builder registered under its resource path lays out a dialog with
 * two buttons and a close button, and each press is handed to the RateUsPopup on the root.
 */
#include "game/promotion/rate_us.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr float kStarSize = 56;

void BuildRateUsPopup(Object& root) {
    // Added before the dialog because its buttons are bound to this component.
    auto& popup = root.Add<RateUsPopup>();
    const Node screen = Screen(root, "rate_us", kPopupOrder);
    const Node dialog = Dialog(screen, "rate_us_popup", Tr("RateUs.Title"), Tr("RateUs.Message"),
                               {Secondary("not_now", Tr("RateUs.NotNow"), {popup, &RateUsPopup::Later}),
                                Primary("rate_now", Tr("RateUs.RateNow"), {popup, &RateUsPopup::RateGame})});
    CloseButton(dialog.Find("panel"), {popup, [&popup] { popup.Close(); }});
    Stars(dialog.Find("content"), 3, kStarSize);
    dialog->SetActive(true);
}

}  // namespace

void RegisterRateUs() {
    RegisterPopup<RateUsPopup>(RateUsPopup::ResourcePath, BuildRateUsPopup);
}
