#pragma once

/// Offers coins for the properties' plans.
void JoinStoreToProperty();
