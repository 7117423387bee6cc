#pragma once

class Object;

/// Makes content delivery's dialogs known.
void RegisterContent();
/// Puts the content facade on a lasting object of the first scene.
void AddContentServices(Object& root);
