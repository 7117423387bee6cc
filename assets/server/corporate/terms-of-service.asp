<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Pardovix: Terms of Service</title>
<link rel="stylesheet" href="legal.css">
<h1>Terms of Service</h1>
<p>These terms apply whenever you play Pardovix.</p>
<h2>It is a game</h2>
<p>Pardovix is inspired by real road rules, but it is not driving instruction. The rules where you live may differ,
and they always come first. Never play while driving.</p>
<h2>Coins, keys and blueprints</h2>
<p>Everything you earn or unlock exists only in the game. It has no cash value and cannot be exchanged for money.
No purchase in this version moves real money.</p>
<h2>Advertisements</h2>
<p>The products in the game's advertisements are invented. Watching a video for a reward is always your choice.</p>
<h2>No warranty</h2>
<p>The game is provided as it is, without warranty of any kind, as far as the law allows.</p>
</html>
