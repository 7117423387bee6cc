#pragma once

#include <functional>

/// The frame loop, and how the engine's systems take part in it.
namespace frame {

/// The moments of a frame at which systems run, in order.
enum class Phase {
    Input,      ///< Queued input has been read; the UI hands out pointer events.
    Services,   ///< After scene loads: finished transfers and service callbacks.
    Simulate,   ///< In each physics step, after `PhysicsUpdate`: simulation, then contact callbacks.
    Simulated,  ///< Once after the steps, before `Update`: bodies are placed between steps.
    Animate,    ///< After routines and timers, before `LateUpdate`.
    Late,       ///< After `LateUpdate`: constraints and virtual cameras.
    Present,  ///< After destruction, before drawing: layout, visibility, sound. Runs whether or not anything is drawn.
    End,      ///< After the end-of-frame routines: saving.
};

/// Defining one beside a system's code enters it into the loop:
/// `const frame::System kStep{frame::Phase::Simulate, Step};`. Within a phase the lowest order runs first.
struct System {
    System(Phase phase, void (*run)(), int order = 0);
};

/// Runs one frame that lasts `elapsed` unscaled seconds. `draw` is called at the moment for drawing.
void Run(float elapsed, const std::function<void()>& draw = {});

/// Runs `call` on the main thread in the next `Services` phase. Safe from any thread.
void Post(std::function<void()> call);

/// Tells every component, and the `End` systems, that the game is about to close; then destroys all scenes.
void Shutdown();

}  // namespace frame
