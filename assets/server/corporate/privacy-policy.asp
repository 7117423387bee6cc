<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Pardovix: Privacy Policy</title>
<link rel="stylesheet" href="legal.css">
<h1>Privacy Policy</h1>
<p>Pardovix has no accounts and never asks for your name, address or location.</p>
<h2>What is stored</h2>
<p>Your progress, your settings, a random advertising id and a short log of what happened in the game (such as
"lesson started") are kept in the game's data folder on this device. The logs are limited in size; old entries are
dropped.</p>
<h2>What leaves this device</h2>
<p>Nothing, unless you start the game with the address of a server. That server is then asked for the time, the game's
settings and downloadable content, and sees your network address as any web server does. The logs are never sent.</p>
<h2>Removing your data</h2>
<p>Delete the "pardovix" data folder to remove everything, including your progress.</p>
</html>
