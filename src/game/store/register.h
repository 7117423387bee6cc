#pragma once

/// Registers the scenes, templates and listeners of the store, its deals and special offers, and the
/// not-enough-currency prompts.
void RegisterStore();
