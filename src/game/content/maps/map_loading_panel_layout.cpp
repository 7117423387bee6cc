/*
 * Builds the panel's nodes on a canvas one order above the loading order and stores them in the
 * component's references, through which Show and Fill later change the texts, the hint and the
 * bar.
 */
#include "game/content/maps/map_loading_panel.h"

#include "game/content/car_paths.h"
#include "game/theme/theme.h"

namespace MapExtension::UI {

void BuildMapLoadingPanel(Object& root) {
    using namespace theme;
    MapLoadingPanel& loading = root.Add<MapLoadingPanel>();
    const Node screen = Screen(root, "canvas", kLoadingOrder + 1);
    // Beside the loading screen's tip, which stands at the bottom left.
    const Node panel =
        Panel(screen, "panel").Column(kGap, {kWide, kWide}).At(ui::kTopRight, {-kMargin, -kMargin}).PopIn();
    // The component sits on the root and not on this node, so hiding the panel leaves the
    // component's own object active.
    loading.panel = panel;
    // Title and message start empty because Show supplies them.
    loading.titleText = Title(panel, "");
    loading.messageText = Body(panel, "").MaxWidth(640);
    const Node hint = ui::Row(panel, kGap).Named("free_car");
    loading.carImage = ui::Picture(hint, "car", CarImagePath("ts_suv_006")).Size(160, 90);
    loading.freeCarLable = Badge(hint, Tr("MapLoading.FreeCar.Badge"), kGreen);
    loading.carDescriptionText = Caption(hint, Tr("MapLoading.FreeCar.Text"));
    const Node row = ui::Row(panel, kGap).FillWidth();
    const Bar bar = ProgressBar(row, "bar");
    // The track grows into whatever width the percentage label leaves in the row.
    bar.track.Grow().Height(20);
    loading.loadingBar = &bar.fill;
    loading.percentageText = Label(row, "0%").MinSize(72);
}

}  // namespace MapExtension::UI
