#pragma once

#include "engine/ui/node.h"

class ChapterSelect;

void BuildHubScreen(Object& root);
/// The lock, congratulation, update and no-internet popups, all hidden.
void BuildHubPopups(ui::Node screen, ChapterSelect& hub);
/// The free-drive lock, which holds the entry pass: its countdown, videos, coins and pictures. Hidden.
ui::Node BuildEntryPassPopup(ui::Node parent, ChapterSelect& hub);
