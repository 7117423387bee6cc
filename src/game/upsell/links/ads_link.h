#pragma once

/// Joins the rewards of the videos that the level end's offers ask for.
void JoinUpsellToAds();
