#pragma once

#include "engine/ui/node.h"

class ChapterSelect;

void BuildHubScreen(Object& root);
/// The lock, congratulation, update and no-internet popups, all hidden.
void BuildHubPopups(ui::Node screen, ChapterSelect& hub);
