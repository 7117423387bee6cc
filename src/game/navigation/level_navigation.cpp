#include "game/navigation/level_navigation.h"

#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"

void LevelNavigation::OnStart() {
    DynamicNavigationManager::Instance().Init(false, false, DynamicNavigationManager::DynamicPathViewType::NONE);
}

void LevelNavigation::StartNavigation() {
    Object* car = minimap::playerCar();
    if (!car || !Destination) return;
    DynamicNavigationManager::Instance().StartNavigation(*car, *Destination);
}

void LevelNavigation::StopNavigation() {
    // The facade may already have gone with the scene; a new one must not be made just to be stopped.
    if (DynamicNavigationManager::instance) DynamicNavigationManager::instance->StopNavigation();
}
