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

    /// Shows the built-in pictures at once, and the downloaded ones instead once all six are there and decoded, off
    /// the main thread. A downloaded one that does not decode is forgotten, to be fetched again. The tiles' dialog is
    /// hidden most of the time, so the hub runs it.
    Routine SetAlsoPlayData(bool forceLocal);
    void promoClick(int slot);
};

/// A dialog with the tiles, hidden until its object is activated.
ui::Node BuildMoreGames(ui::Node screen, ChapterSelect& hub);
