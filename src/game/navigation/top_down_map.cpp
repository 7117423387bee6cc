/*
 * Each frame, moves the camera over the car found by tag at start, keeping the camera's height.
 */
#include "game/navigation/top_down_map.h"

void Map::OnStart() {
    player = FindWithTag("Car");
}

void Map::Update() {
    if (!player) return;
    const Vec3 at = player->Position();
    if (playerCam) playerCam->SetPosition({at.x, playerCam->Position().y, at.z});
    if (playerMark) playerMark->SetEulerAngles({90, playerMark->EulerAngles().y, 0});
}
