<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Share Pardovix</title>
<body style="font: 18px sans-serif; max-width: 36em; margin: 4em auto; background: #111f47; color: #fff">
<h1>Tell a friend about Pardovix</h1>
<p>Copy these words and send them any way you like:</p>
<blockquote>Think you know the rules of the road? Take a driving lesson in Pardovix and find out.</blockquote>
</html>
