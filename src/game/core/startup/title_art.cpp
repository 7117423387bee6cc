#include "game/core/startup/title_art.h"

#include "game/theme/theme.h"

namespace {

/// On a screen wider than the art, the art loses sky rather than road: its foot stays on the screen's foot, so that
/// the car keeps clear of the bar and the caption along the bottom.
class KeepTheRoad : public ui::Element {
public:
    static constexpr float kArtAspect = 16.f / 9;  ///< Of "art/title".

    void Adjust(ui::Placement& placement) override {
        ui::Rect& rect = placement.rect;
        rect.max.y = std::max(rect.max.y, rect.min.y + rect.Size().x / kArtAspect);
    }
};

}  // namespace

void BuildTitleArt(ui::Node screen) {
    theme::Backdrop(screen, "art/title", 0)->Add<KeepTheRoad>();
    ui::Picture(screen, "logo", "art/logo").Size(720, 216).At(ui::kCentre, {0, 216});
}
