#pragma once

/// Lets the languages read the text tables that come in bundles.
void JoinContentToDevice();
