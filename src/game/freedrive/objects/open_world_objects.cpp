#include "game/freedrive/objects/open_world_objects.h"

#include "engine/scene/object.h"
#include "game/core/constants/scene_names.h"
#include "game/freedrive/objects/free_drive_coin.h"
#include "game/freedrive/objects/open_world_game_objects_manager.h"
#include "game/freedrive/stars/star_rig.h"

void BuildOpenWorldObjects(Object& root, std::string_view city, const RoadNetwork& roads) {
    Object& objects = root.AddChild("OpenWorldGameObjectsManager");
    OpenWorldGameObjectsManager& manager = objects.Add<OpenWorldGameObjectsManager>();
    const bool isLA = city == VNLGameConstants::cityNameLA;
    Object& own = objects.AddChild(isLA ? "LA" : "Washington");
    (isLA ? manager.la_Object : manager.washington_Object) = own;
    BuildStars(root, roads, own.AddChild("StarAnchors"));
    BuildFreeDriveCoin(root);
}
