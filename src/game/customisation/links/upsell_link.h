#pragma once

/// Joins what the level end's customisation offer asks of the customisation that every car model wears.
void JoinCustomisationToUpsell();
