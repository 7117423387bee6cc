#pragma once

class OpenWorldStarsInfo;
class StarDisplay;
namespace ui {
class Node;
}

/// Three stars in a row, each popping in after the one before it as a result screen shows them.
StarDisplay& BuildStarDisplay(ui::Node parent, float size);

/// How the stars of a result are earned: a panel over `scrim`, closed until `holder`'s info control opens it, with
/// three lines, each beside the stars it earns.
OpenWorldStarsInfo& BuildStarsInfo(ui::Node scrim, ui::Node holder);
