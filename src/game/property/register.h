#pragma once

/// Registers the scenes, templates and listeners of property: investments and car rentals.
void RegisterProperty();
