#pragma once

/// Registers the scenes, templates and listeners of game services, rating, sharing and the feedback form.
void RegisterPromotion();
