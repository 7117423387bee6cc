#pragma once

#include "engine/ui/node.h"

enum class ExitGameFrom { OWEvent, passenger, gameOver };

/// Asks whether to leave the end of a free drive, a ride or a challenge event for the road-sign lessons.
class ConfirmationPopup : public Component {
public:
    ExitGameFrom exitSoruce = ExitGameFrom::gameOver;
    Ref<Object> dialog;
    Ref<Object> yesBtn, noBtn;  ///< In the dialog, which answers through them.

    void Show() { dialog->SetActive(true); }
    void Yes();
    void No();
};

ConfirmationPopup& BuildConfirmationPopup(ui::Node screen, ExitGameFrom source);
