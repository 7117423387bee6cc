/*
 * Refreshes the instructor on the HUD when another is chosen; the static initialiser runs once, so
 * repeated calls add no second listener.
 */
#include "game/level/links/chapters_link.h"

#include "game/chapters/level_select/select_instructor.h"
#include "game/level/hud/ui_manager.h"

void JoinLevelToChapters() {
    [[maybe_unused]] static const bool joined = [] {
        SelectInstructor::OnInstructorChosen.Add(Forever(), [] {
            if (const Ref<UIManager> hud = UIManager::ui()) hud->UpdateInstructor();
        });
        return true;
    }();
}
