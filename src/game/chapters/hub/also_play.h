#pragma once

#include <array>

#include "engine/ui/node.h"

class ChapterSelect;

/// The hub's six tiles that advertise the maker's other games. Slots count from 1.
class AlsoPlayTiles : public Component {
public:
    static constexpr int kSlots = 6;

    struct Game {
        std::string image, clickAddress, campaign;
    };

    std::array<Ref<ui::Image>, kSlots> tiles;

    /// The game that a slot shows until others have been downloaded.
    static Game BuiltIn(int slot);

    /// Shows the downloaded pictures if all six are there, else the built-in ones.
    void SetAlsoPlayData(bool forceLocal);
    void promoClick(int slot);
};

/// A dialog with the tiles, hidden until its object is activated.
ui::Node BuildMoreGames(ui::Node screen, ChapterSelect& hub);
