#pragma once

class Object;

/// Registers the scenes, templates and listeners of the store, its deals and special offers, and the
/// not-enough-currency prompts.
void RegisterStore();

/// The pack catalogue and the buying of products, which last for the whole run.
void AddStoreServices(Object& root);
