/*
 * Builds the dialog of the other games: a three-column grid of six tiles whose pictures the
 * dialog's `AlsoPlayTiles` fills and whose taps go to the hub, which passes them back to that
 * component.
 */
#include "game/chapters/hub/also_play.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/widgets.h"

using namespace theme;

Node BuildMoreGames(Node screen, ChapterSelect& hub) {
    const Node dialog = Dialog(screen, "more_games_panel", Tr("Hub.MoreGames.Title"), {});
    CloseButton(dialog.Find("panel"), widgets::Hide(dialog));
    dialog.Find("buttons").Hidden();

    auto& games = dialog->Add<AlsoPlayTiles>();
    const Node grid = ui::Box(dialog.Find("content"), "games").Grid(3, kGap);
    const std::array<Ref<ui::Image>*, AlsoPlayTiles::kSlots> hubTiles{&hub.alsoPlayImg01, &hub.alsoPlayImg02,
                                                                      &hub.alsoPlayImg03, &hub.alsoPlayImg04,
                                                                      &hub.alsoPlayImg05, &hub.alsoPlayImg06};
    constexpr std::array clicks{&ChapterSelect::promoClick1, &ChapterSelect::promoClick2, &ChapterSelect::promoClick3,
                                &ChapterSelect::promoClick4, &ChapterSelect::promoClick5, &ChapterSelect::promoClick6};
    // The lists must keep one order: at `i` = 2 the tile is game_3, is kept as `tiles[2]` and
    // `alsoPlayImg03`, and calls `promoClick3`, which stands for slot 3.
    for (int i = 0; i < AlsoPlayTiles::kSlots; ++i) {
        const Node tile = ui::Picture(grid, Format("game_{0}", i + 1), "").Size(176).Round(kPanelRadius).Shadow();
        games.tiles[i] = *hubTiles[i] = tile.OnClick({hub, clicks[i]});
    }
    return dialog;
}
