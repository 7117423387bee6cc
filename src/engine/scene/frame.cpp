/*
 * Runs each frame as one fixed sequence of phases, hooks, routines and timers. `System` objects
 * enter functions into a sorted list per phase, which `Run` walks at that phase's moment. Other
 * threads reach the loop only through the locked queue behind `Post`. Dead objects keep their
 * memory until `CleanUp`, after the last phase.
 */
#include "engine/scene/frame.h"

#include <mutex>

#include "engine/scene/life_cycle.h"
#include "engine/scene/tween.h"

namespace frame {
namespace {

struct Entry {
    int order;
    void (*run)();
};

std::vector<Entry>& SystemsOf(Phase phase) {
    // A local static, so it exists for whichever `System` is constructed first during static
    // initialization.
    static std::array<std::vector<Entry>, static_cast<size_t>(Phase::End) + 1> systems;
    return systems[static_cast<size_t>(phase)];
}

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

void RunSystems(Phase phase) {
    // By index: a system that is first used in this phase enters itself on the way.
    for (size_t i = 0; i < SystemsOf(phase).size(); ++i) Guarded(SystemsOf(phase)[i].run);
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    // The calls run after the lock is released, so one of them may `Post` again; that call waits
    // for the next frame.
    return std::exchange(posted, {});
}

void RunPhysicsSteps() {
    while (clocks::BeginPhysicsStep()) {
        LifeCycle::Run(LifeCycle::Pass::PhysicsUpdate);
        RunSystems(Phase::Simulate);
        routines::ResumeDue(Wait::Kind::PhysicsStep);
        clocks::EndPhysicsStep();
    }
    // Runs even in a frame without a physics step.
    RunSystems(Phase::Simulated);
}

void CleanUp() {
    DropFinishedRoutines();
    LifeCycle::FreeDead();
}

}  // namespace

System::System(Phase phase, void (*run)(), int order) {
    std::vector<Entry>& systems = SystemsOf(phase);
    // Equal orders keep the sequence they were entered in: a new 0 among 0, 0, 5 goes third.
    systems.insert(std::ranges::upper_bound(systems, order, {}, &Entry::order), {order, run});
}

void Run(float elapsed, const std::function<void()>& draw) {
    clocks::BeginFrame(elapsed);
    RunSystems(Phase::Input);
    RunSceneRequests();
    for (const auto& call : TakePosted()) Guarded(call);
    RunSystems(Phase::Services);
    LifeCycle::RunStarts();
    RunPhysicsSteps();
    LifeCycle::Run(LifeCycle::Pass::Update);
    routines::ResumeDue(Wait::Kind::Frame);
    timers::FireDue();
    RunSystems(Phase::Animate);
    Tween::StepAll();
    LifeCycle::Run(LifeCycle::Pass::LateUpdate);
    RunSystems(Phase::Late);
    // What is doomed after this point waits for the next frame.
    LifeCycle::DestroyDoomed();
    RunSystems(Phase::Present);
    if (draw) Guarded(draw);
    routines::ResumeDue(Wait::Kind::EndOfFrame);
    RunSystems(Phase::End);
    CleanUp();
}

void Post(std::function<void()> call) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(call));
}

void Shutdown() {
    for (Component* component : FindComponents<Component>()) Guarded([&] { component->OnQuit(); });
    RunSystems(Phase::End);
    DestroyAllScenes();
    CleanUp();
}

}  // namespace frame
