#pragma once

/// Takes the investment plans from the remote configuration when it is read.
void JoinPropertyToAnalytics();
