#pragma once

/// Joins what the bundles ask of the car catalogue.
void JoinCarsToContent();
