#pragma once

#include <string>

#include "engine/base/callback.h"

/// The questions and notices of buying, in the look of the game's alerts. Each stays up across scene loads until it
/// is answered; the back key answers no.
namespace purchase_dialogs {

/// Asks the player to confirm a purchase, and hands the answer to the purchase back end.
void Confirm(const std::string& productId, const std::string& price);
/// The payment did not go through.
void ShowFailure();
/// Answers the question or closes the offer that shows, if one does.
bool CloseByBackKey();

}  // namespace purchase_dialogs
