#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/painter.h"

/// Draws frames. Only DrawFrame, ReadFrame, Capture, WarmUp, ForgetWorldShaders, ForgetWorldMaps, DescribeGpu,
/// ProgramCount and Shutdown need a GL context.
namespace render {

struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    /// Kinds of surface that the frame got ready although the world was in view: each costs software GL a tenth of a
    /// second or so, which a loading screen should have spent.
    int surfacesReadiedInView = 0;
};

struct GpuInfo {
    std::string name;
    bool software = true;
    int maxTextureSize = 0;
};

/// Tells cameras the screen's size in pixels, also for frames that are not drawn.
void SetScreenSize(int width, int height);
Vec2 ScreenSize();

/// Sends the renderers' visibility notices. Call once a frame, drawn or not.
void UpdateVisibility();

/// Draws every camera and then the 2D layer into the bound framebuffer, which needs depth and stencil. The frame is
/// left to be shown by PresentDrawn, or by the next DrawFrame.
void DrawFrame(int width, int height);
/// Names what shows a drawn frame: swapping the window's buffers, which waits for software GL to finish it. A frame
/// not yet shown is shown by the next DrawFrame once that has done what needs neither the screen nor the frame
/// before, so that this thread prepares a frame while software GL finishes the last.
void SetPresenter(std::function<void()> present);
/// Shows the frame drawn last, unless it has been shown.
void PresentDrawn();
FrameStats LastFrameStats();
/// Returns when the frame is really finished; for measuring.
void WaitForGpu();

/// Names the function that paints the 2D layer of each drawn frame.
void SetOverlay(std::function<void(Painter&)> paint);

/// The frame drawn last; call before the buffers are swapped.
TexturePtr ReadFrame();
/// Whether a frame has been drawn in this run, so that ReadFrame has one to read. Needs no GL context.
bool HasDrawn();
/// Writes that frame as a PNG file; false when it cannot.
bool Capture(const std::filesystem::path& file);

/// Has the next frame that draws a camera get ready the shaders of every enabled renderer, as each frame does for
/// the renderers enabled since the last one: out of sight, for every light that may reach them.
void WarmUp();
/// Says that the 2D layer hides every camera's picture, as a loading screen does. Cameras then draw nothing but get
/// ready, out of sight, the shaders that every enabled renderer may need, a few each frame, so that no frame waits
/// long for software GL to build them.
void SetWorldCovered(bool covered);
/// Marks the start of a frame's work. A covered frame counts what came before its drawing, such as the scenes built
/// in it, against the time it may spend on shaders, so that a frame that builds the scenes builds no shader too.
void BeginFrameWork();
/// Milliseconds a frame behind the cover may spend on shaders (40 unless set); each frame gets at least one ready.
void SetWarmUpBudget(double milliseconds);
/// While the world is covered: whether the last frame left some shaders to get ready, or found new ones.
bool IsWarmingUp();
/// While warming up behind the cover, the share of the shaders found so far that are ready, from 0 to 1; 1 when not
/// warming up. New renderers may bring more, so it can fall back. Frames in view after a cover lifted too early get
/// what it left ready a little each, never all in one frame.
float WarmUpProgress();
/// Deletes the world's shader programs, for which software GL keeps a megabyte or more of memory each: for when a
/// level has gone. The next frame that draws a camera links and warms up again those that it needs.
void ForgetWorldShaders();
/// Lets the shadow map and the lamps' map go, for which software GL keeps megabytes of the game's memory: for a menu
/// that draws no world. The world's programs stay; the next camera that needs the maps makes them again.
void ForgetWorldMaps();
GpuInfo DescribeGpu();
/// The shader programs linked so far, one for each set of features that some surface has needed or may need.
int ProgramCount();

/// Frees everything on the GPU. Call before the context is destroyed.
void Shutdown();

}  // namespace render
