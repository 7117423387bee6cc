#pragma once

#include "engine/base/color.h"

/// What a person looks like.
struct FigureLook {
    enum class Hair { Short, Long, Ponytail, Bun, Curly, Bald };
    enum class Hat { None, Cap, Peaked, Helmet };

    Color skin = Color::Hex(0xf0c29a);
    Color hairColor = Color::Hex(0x4a2c18);
    Color top = Color::Hex(0x2f7fe0);
    Color bottom = Color::Hex(0x2b3550);
    Color shoes = Color::Hex(0x26262b);
    Color hatColor = Color::Hex(0x1d2b52);
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    float height = 1.74f;  ///< Metres.
    float build = 1;       ///< Width, against an average person of that height.
    bool skirt = false;
    bool longSleeves = false;
    bool glasses = false;

    /// Somebody from the street. The same number gives the same person; use no more numbers than you need, since each
    /// look keeps its meshes.
    static FigureLook Passerby(int number);
    static FigureLook Child(int number);
    static FigureLook PoliceOfficer();
    static FigureLook RoadWorker();

    bool operator==(const FigureLook&) const = default;
};
