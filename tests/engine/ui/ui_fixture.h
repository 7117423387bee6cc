/*
 * Gives UI tests a canvas and short ways to touch it and measure it in screen pixels.
 */
#pragma once

#include "engine/ui/inspect.h"
#include "engine/ui/node.h"
#include "support/engine_test.h"

/// An empty canvas whose units are the pixels of a 1280 by 720 screen.
class UiTest : public EngineTest {
protected:
    ui::Node canvas = ui::AddCanvas(Object::Create("root"), "canvas", 0);

    static ui::Rect RectOf(ui::Node node) { return node.As<ui::Frame>().ScreenRect(); }
    static Vec2 MiddleOf(ui::Node node) { return RectOf(node).Centre(); }
    static ui::Node Label(ui::Node parent, std::string_view words) {
        return ui::Words(parent, words, text::Font::Regular, 20, kWhite);
    }

    // Posting only queues the input; the frames that follow let the controls act on it, so a test
    // can check the result right after the call.
    static void Down(Vec2 pixel, int finger = 0) {
        input::PostPointerDown(finger, pixel);
        RunFrames();
    }
    static void MoveTo(Vec2 pixel, int finger = 0) {
        input::PostPointerMove(finger, pixel);
        RunFrames();
    }
    static void Up(int finger = 0) {
        input::PostPointerUp(finger);
        RunFrames();
    }
    // Press and lift fall in different frames, as with a real finger.
    static void Tap(Vec2 pixel) {
        Down(pixel);
        Up();
    }
};
