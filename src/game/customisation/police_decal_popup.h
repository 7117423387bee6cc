#pragma once

#include "game/level/customisation_link.h"

/// The offer of a car's police livery, with the ways to pay for it.
/// TODO(customisation): its purchase options; until then it never opens, and nothing offers the livery.
class PoliceDecalPopup : public PoliceDecalOffer {
public:
    void OpenPopup(const _DynamicCarProperties& /*car*/, FirebaseEventSource /*source*/,
                   std::function<void()> purchased) override {
        successCallback = std::move(purchased);
    }
    void Close() override {}

private:
    std::function<void()> successCallback;
};
