#include "game/navigation/display_pointer.h"

void DisplayPointer::EnablePointer(Object& obj) {
    pointingArrows->SetActive(true);
    object_ = &obj;
    Start(Aim());
}

void DisplayPointer::Update() {
    if (object_ && lookat) Self().LookAt(object_->Position());
}

Routine DisplayPointer::Aim() {
    lookat = true;
    co_await Seconds(5);
    lookat = false;
    pointingArrows->SetActive(false);
}
