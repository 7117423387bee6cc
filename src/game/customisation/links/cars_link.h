#pragma once

/// Joins what the catalogue and the garage ask of the customisation and tell it.
void JoinCustomisationToCars();
