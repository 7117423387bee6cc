#pragma once

/// Registers the alert's template.
void RegisterTheme();
