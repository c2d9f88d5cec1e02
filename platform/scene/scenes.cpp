/*
 * Builds scenes from registered coroutines and swaps them in between frames. A load sets up an
 * Arrival; each EndFrame then advances its builder, and once it is built and allowed to activate,
 * Activate clears the old objects and wakes the new ones. There is at most one Arrival, and a
 * failed build empties it. Whichever Construction is current collects new roots, so an Arrival's
 * own is current only while its builder runs.
 */
#include "platform/scene/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/scene/world.h"

/// The scene that is being built.
struct Scenes::Arrival {
  std::string name;
  SceneBuild build;
  bool allAtOnce;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  Construction construction;
};

namespace {

std::map<std::string, std::function<SceneBuild()>> builders;
std::string activeName;

}  // namespace

std::unique_ptr<Scenes::Arrival> Scenes::arrival_;

SceneBuild::~SceneBuild() {
  if (frame_) frame_.destroy();
}

float SceneBuild::Advance() {
  frame_.resume();
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  return frame_.promise().progress;
}

void Scenes::Register(std::string name, std::function<SceneBuild()> builder) {
  builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  const auto builder = builders.find(name);
  if (builder == builders.end()) {
    throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  }
  // This comes after the lookup, so an unknown name leaves a load that is under way as it was.
  Abandon();
  arrival_.reset(new Arrival{name, builder->second(), false});
  // A Construction is current from birth. Left so, it would make dormant whatever the running
  // scene creates before EndFrame.
  arrival_->construction.Suspend();
  return arrival_->load;
}

void Scenes::Load(const std::string& name) {
  LoadAsync(name);
  arrival_->allAtOnce = true;
}

const std::string& Scenes::ActiveName() { return activeName; }

void Scenes::Keep(Object& object) { World::SetKept(object, true); }

void Scenes::Release(Object& object) { World::SetKept(object, false); }

void Scenes::EndFrame() {
  if (!arrival_) return;
  if (!arrival_->build.Finished()) Build();
  // Build may have failed and emptied `arrival_`, hence the second test.
  if (arrival_ && arrival_->build.Finished() && arrival_->load->mayActivate) Activate();
}

void Scenes::Build() {
  arrival_->construction.Resume();
  try {
    do {
      // A builder that yields 0.5 shows as 0.45, and a finished one as 0.9.
      arrival_->load->progress = arrival_->build.Advance() * SceneLoad::kReady;
    } while (arrival_->allAtOnce && !arrival_->build.Finished());
    arrival_->construction.Suspend();
  } catch (const std::exception& failure) {
    Log::Error("the scene \"{}\" could not be built: {}", arrival_->name, failure.what());
    Abandon();
  }
}

void Scenes::Activate() {
  // Taken out first, so that a hook below can ask for another scene without destroying this one.
  const std::unique_ptr<Arrival> arrival = std::move(arrival_);
  // The new scene's roots are still dormant, which is why DoomAll passes over them.
  World::DoomAll(false);
  World::DestroyDoomed();
  activeName = arrival->name;
  arrival->load->progress = 1;
  arrival->load->done = true;
  arrival->construction.Wake();
  // What the new scene throws out as it wakes gets no frame in it.
  World::DestroyDoomed();
}

void Scenes::Abandon() {
  if (!arrival_) return;
  for (const Ref<Object>& root : arrival_->construction.roots_) Destroy(root);
  arrival_ = nullptr;
}

void Scenes::Shutdown() {
  Abandon();
  builders.clear();
  activeName.clear();
}

Construction::Construction() { Resume(); }

Construction::~Construction() { Suspend(); }

void Construction::Resume() { outer_ = std::exchange(current_, this); }

void Construction::Suspend() {
  // Only the current one steps back, so suspending again, as the destructor does after Wake,
  // changes nothing.
  if (current_ == this) current_ = outer_;
}

void Construction::Adopt(Object& root) {
  if (!current_) return;
  root.dormant_ = true;
  current_->roots_.emplace_back(root);
}

void Construction::Wake() {
  Suspend();
  std::vector<Component*> waking;
  for (const Ref<Object>& root : std::exchange(roots_, {})) {
    if (!root || root->parent_) continue;
    root->dormant_ = false;
    // Inside another construction, it waits for that one.
    Adopt(*root);
    root->CollectActivityChanges(waking);
  }
  Object::RefreshInOrder(waking);
}
