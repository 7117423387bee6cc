#include "game/chapters/hub/also_play.h"
#include "game/chapters/widgets.h"

using namespace theme;

Node BuildMoreGames(Node screen) {
    const Node dialog = Dialog(screen, "more_games_panel", Tr("Hub.MoreGames.Title"), {});
    CloseButton(dialog.Find("panel"), widgets::Hide(dialog));
    dialog.Find("buttons").Hidden();

    auto& games = dialog->Add<AlsoPlayTiles>();
    const Node grid = ui::Box(dialog.Find("content"), "games").Grid(3, kGap);
    for (int slot = 1; slot <= AlsoPlayTiles::kSlots; ++slot) {
        const Node tile = ui::Picture(grid, Format("game_{0}", slot), "").Size(176).Round(kPanelRadius).Shadow();
        games.tiles[slot - 1] = tile.OnClick({games, [&games, slot] { games.promoClick(slot); }});
    }
    return dialog;
}
