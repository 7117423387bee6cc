/*
 * Keeps a list of the enabled users and works out each one's velocity from how far it moved
 * between two LateUpdates.
 */
#include "game/traffic/lanes/road_user.h"

namespace {

std::vector<RoadUser*> users;

}  // namespace

const std::vector<RoadUser*>& RoadUser::All() {
    return users;
}

void RoadUser::OnEnable() {
    users.push_back(this);
    // Starting from the current place keeps a move made while disabled from counting as speed.
    lastPosition = Self().Position();
    velocity = Vec3(0);
}

void RoadUser::OnDisable() {
    std::erase(users, this);
}

void RoadUser::LateUpdate() {
    const Vec3 position = Self().Position();
    if (clocks::DeltaTime() > 0) velocity = (position - lastPosition) / clocks::DeltaTime();
    lastPosition = position;
}
