/*
 * Sets the order in which the platform's parts run, from start to teardown. A frame moves the
 * clock first, then takes in input, runs the physics steps that are due, calls the hooks and
 * routines, draws, and destroys doomed objects. The clock lives in Time's static fields, which
 * hooks read back through Time. Teardown destroys the objects before it shuts down the systems.
 */
#include "platform/engine.h"

#include <chrono>

#include "platform/animation/animation.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/system/preferences.h"
#include "platform/ui/ui.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::vector<void (*)()> farewells;

/// Software GL frees its triangle bins every frame, and a scene's builders their canvases. Handed
/// back to the kernel and faulted in again, they would double the time of both.
void KeepFreedMemory() {
#ifdef __GLIBC__
  // Freed blocks below 32 MiB stay in the heap, as larger ones are mapped singly and unmapped when
  // freed.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

void Engine::AtShutdown(void (*farewell)()) { farewells.push_back(farewell); }

Engine::Engine(const Options& options) {
  KeepFreedMemory();
  Random::Seed(options.seed.value_or(std::chrono::system_clock::now().time_since_epoch().count()));
  // The clock is static, so a second engine would otherwise carry on from the first one's time.
  Time::now_ = Time::frameLength_ = Time::stepBacklog_ = 0;
  Time::frameCount_ = 0;
  quitRequested_ = false;
  Graphics::paintOverlay = &Ui::Paint;
}

Engine::~Engine() {
  World::AnnounceQuit();
  Scenes::Shutdown();
  World::DoomAll(true);
  World::DestroyDoomed();
  Scheduler::Resume(Scheduler::Moment::kEndOfFrame);  // lets go of the routines that ended
  // The exchange empties the list before the calls, so the next engine does not run these again.
  for (const auto farewell : std::exchange(farewells, {})) farewell();
  Assets::Shutdown();
  Physics::Shutdown();
  Graphics::Shutdown();
  Audio::Shutdown();
  Ui::Shutdown();
  TouchControls::Shutdown();
  Input::Shutdown();
  Preferences::Close();
}

void Engine::Frame(float seconds) {
  // A stall of two seconds counts as a third of one, which limits a frame to 17 physics steps.
  Time::frameLength_ = Clamp(seconds, 0, Time::kLongestFrame);
  Time::now_ += Time::frameLength_;
  ++Time::frameCount_;

  Input::BeginFrame();
  Ui::BeginFrame();
  TouchControls::BeginFrame();

  Assets::FinishLoads();
  World::RunStarts();

  Time::stepBacklog_ += Time::frameLength_;
  // A frame of 0.05 s on an empty backlog runs two steps and leaves 0.01 s, so StepFraction gives
  // 0.5.
  for (; Time::stepBacklog_ >= Time::kPhysicsStep; Time::stepBacklog_ -= Time::kPhysicsStep) {
    StepPhysics();
  }

  World::RunPhase(Hook::kFrame);
  Scheduler::Resume(Scheduler::Moment::kFrame);
  NavMesh::MoveAgents();

  Animation::Advance();
  World::RunPhase(Hook::kAfterFrame);

  Graphics::EndFrame();
  Scheduler::Resume(Scheduler::Moment::kEndOfFrame);
  World::DestroyDoomed();
  Scenes::EndFrame();
  Audio::Update();
}

void Engine::StepPhysics() {
  // While this is set, Time::Delta gives 0.02 to the hooks and routines below. Left set, it would
  // give the frame's hooks the step's length too.
  Time::inPhysicsStep_ = true;
  World::BeginPhysicsStep();
  World::RunPhase(Hook::kPhysicsStep);
  Physics::Step();
  Scheduler::Resume(Scheduler::Moment::kPhysicsStep);
  World::EndPhysicsStep();
  Time::inPhysicsStep_ = false;
}
