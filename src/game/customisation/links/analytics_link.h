#pragma once

/// Joins what the reports ask of the customisation.
void JoinCustomisationToAnalytics();
