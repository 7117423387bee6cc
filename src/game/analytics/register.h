#pragma once

class Object;

/// Adds analytics, attribution, remote configuration and day tracking to the first scene.
void AddAnalyticsServices(Object& root);
