#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/object.h"

/// A function that builds a scene. `co_yield 0.4f` reports how much of it is done and lets a frame
/// pass. Its objects are dormant until all of them wake together, in the order of creation.
class SceneBuild {
 public:
  struct promise_type {
    float progress = 0;
    std::exception_ptr failure;

    SceneBuild get_return_object() { return SceneBuild(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float done) {
      progress = done;
      return {};
    }
    void return_void() { progress = 1; }
    void unhandled_exception() { failure = std::current_exception(); }
  };

  SceneBuild(SceneBuild&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~SceneBuild();

  /// Builds up to the next `co_yield`, and gives the share that is done.
  float Advance();
  bool Finished() const { return frame_.done(); }

 private:
  using Frame = std::coroutine_handle<promise_type>;
  explicit SceneBuild(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// A scene on its way in.
struct SceneLoad {
  /// Progress holds here, with the scene built, until it may activate.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool mayActivate = true;
  bool done = false;
};

/// There is one scene at a time. A new one replaces every object but the kept ones, between frames.
class Scenes {
 public:
  static void Register(std::string name, std::function<SceneBuild()> builder);

  /// Builds a little each frame. It supersedes a load that is under way; an unknown name throws.
  static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
  /// Builds all of it at the end of this frame.
  static void Load(const std::string& name);
  static const std::string& ActiveName();

  /// Lets an object outlive scenes for as long as it has no parent, or a kept one.
  static void Keep(Object& object);
  /// Makes it an ordinary object of the active scene again.
  static void Release(Object& object);

  /// For the engine: advances the load and swaps the scenes.
  static void EndFrame();
  static void Shutdown();

 private:
  struct Arrival;

  static void Build();
  static void Activate();
  static void Abandon();

  static std::unique_ptr<Arrival> arrival_;
};

/// While one exists, new objects stay dormant. Scenes and assets are built under one, and so can
/// anything else that needs its fields set before it wakes:
///
///     Construction construction;
///     Object& lamp = Object::Create("Lamp");
///     lamp.Add<StreetLamp>().warmUp = 2;
///     construction.Wake();
class Construction {
 public:
  Construction();
  Construction(const Construction&) = delete;
  /// What was not woken stays dormant for good: a template.
  ~Construction();

  /// Ends the construction and wakes all that was made in it.
  void Wake();

 private:
  friend class Object;
  friend class Scenes;

  /// Makes a new root dormant, if anything is under construction.
  static void Adopt(Object& root);
  void Resume();
  void Suspend();

  static inline Construction* current_ = nullptr;
  Construction* outer_ = nullptr;
  std::vector<Ref<Object>> roots_;
};
