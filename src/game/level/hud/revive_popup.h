#pragma once

#include "engine/ui/dialog.h"

/// The second chance that a lost level offers before the level-end screen.
class ShowRevivePopup : public Component {
public:
    static inline Ref<ShowRevivePopup> Instance;

    Ref<ui::Dialog> PopUp;

    void Show();
    void Skip();
};
