#pragma once

class Object;

/// Registers the popup that searches for a video.
void RegisterAds();
/// Adds the ad service, and what draws its ads, to the first scene.
void AddAdsServices(Object& root);
