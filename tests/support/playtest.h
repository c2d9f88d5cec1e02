#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"
#include "platform/system/system.h"
#include "tests/support/stage.h"

class AdvertService;

/// The whole game without a window, at 30 frames a second, played with a player's means only.
/// Whatever cannot be done throws, saying what is on screen, and leaves a shot called "failure".
///
///     Playtest game;
///     game.StartNewGame();
///     game.WalkTo("Bed");
///     game.Press("Action");
///     game.WaitForText("Sleep in bed Clear!");
///     game.Shot("sleeping");
class Playtest {
 public:
  static constexpr float kFrame = 1.0f / 30;

  struct Options {
    bool japanese = false;
    glm::ivec2 window{1280, 720};
    uint64_t seed = 1;
    Date today{2025, 4, 14};
    std::optional<std::filesystem::path> profile;  // without one, a fresh folder
    std::shared_ptr<AdvertService> adverts;        // without one, the game's own cards
  };

  /// Launches the game as far as its title screen.
  Playtest() : Playtest(Options()) {}
  explicit Playtest(const Options& options);
  ~Playtest();

  // The way through the title screen. Each ends with the player in control, in town.
  void StartNewGame();
  void ContinueGame(int slot);
  /// Says "Yes" to the open question, and skips the advert if one comes.
  void AgreeAndSkipAdvert();
  void WaitForTown();
  /// Through the save window.
  void SaveGame(int slot);

  // Time.
  void Frames(int count = 1);
  void Wait(float seconds);
  /// Throws when `seconds` pass first.
  void WaitUntil(const std::function<bool()>& condition, float seconds = 10,
                 std::string_view what = "the condition");
  /// The same, but tells instead.
  [[nodiscard]] bool Happens(const std::function<bool()>& condition, float seconds);
  void WaitForText(std::string_view part, float seconds = 10);
  void WaitForScene(std::string_view name, float seconds = 30);

  // Reading the screen, labels in the world included.
  bool Shows(std::string_view part) const;
  /// The captions, on a button that shows a lock badge, which run under it.
  std::vector<std::string> TextsUnderLocks() const;
  std::vector<std::string> Texts() const;
  /// build/shots/<suite>/<name>.png
  void Shot(std::string_view name);

  /// Taps the control with this caption or, failing that, with a caption that contains it. A list
  /// is scrolled to it; a covered or off-screen one fails.
  void Tap(std::string_view caption);
  /// For a control without a caption: by its object's name, or the object.
  void TapNamed(std::string_view name);
  void TapObject(Ref<Object> object);
  bool CanTap(std::string_view caption);
  void TapAt(Vec2 pixel);
  /// One finger from pixel to pixel, counted from the bottom left.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  /// Two fingers whose distance goes from `from` to `to` pixels.
  void Pinch(Vec2 center, float from, float to, float seconds = 0.3f);
  void Wheel(Vec2 pixel, float notches);
  /// Replaces the text of the field that is being edited, and presses Enter.
  void Type(std::string_view text);
  void PressKey(Key key);

  // The touch controls, each under a finger of its own: "Action", "Talk", "X", "Y", "A", "B", "R1".
  void Press(std::string_view button);
  void Hold(std::string_view button, float seconds);
  /// Until it is released.
  void Hold(std::string_view button);
  void Release(std::string_view button);
  /// X right and Y ahead, at most 1 long. Without `seconds` it stays so; zero lets go.
  void Stick(Vec2 tilt);
  void Stick(Vec2 tilt, float seconds);
  /// Drags the view until the camera looks at the point.
  void LookAt(Vec3 point);

  /// Steers the stick along a navigation path, until the goal is within `reach` or the path ends.
  /// Of several objects with the name, the nearest; one that moves is followed.
  void WalkTo(std::string_view name, float reach = 0.8f);
  void WalkTo(const char* name, float reach = 0.8f) { WalkTo(std::string_view(name), reach); }
  void WalkTo(Ref<Object> object, float reach = 0.8f);
  void WalkTo(Vec3 point, float reach = 0.5f);
  /// Tilts the stick for the player to head that way in the world, and leaves it so.
  void StickTowards(Vec3 direction, float tilt = 1);
  /// The same for the next stretch of the navigation path to a place.
  void SteerTowards(Vec3 goal);

  Object& PlayerObject() const;
  /// The nearest active object of this name.
  Object& Nearest(std::string_view name) const;

  // Setting a scene up, never the behaviour under test.
  void ArrangePlayerAt(Vec3 position, float yaw = 0);
  /// On walkable ground about `distance` in front of the object, facing it.
  void ArrangePlayerNear(Ref<Object> object, float distance = 2);
  void ArrangeMoney(int yen);
  void ArrangeTime(int hour, int minute = 0);
  void ArrangeItem(const std::string& itemId);
  void ArrangeWindow(int width, int height);
  /// Takes the view off the player and holds it still, to look at something from where no follow
  /// camera goes.
  void ArrangeView(Vec3 from, Vec3 at);

  /// Ends the test as whatever cannot be done does.
  [[noreturn]] void Fail(const std::string& why) const;

  /// Called round every frame, as by a benchmark that times and draws them.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  /// What the game asked the system to open.
  std::vector<std::string> openedAddresses;
  ErrorWatch errors;

 private:
  Ref<Object> FindControl(std::string_view caption);
  /// A pixel at which a finger would land on the control, after scrolling to it if need be.
  std::optional<Vec2> Reach(Object& control);
  Vec2 ReachOrFail(Ref<Object> control, std::string_view name);
  void Walk(const std::function<Vec3()>& goal, float reach, std::string_view name);

  TemporaryFolder freshProfile_;
  std::optional<Engine> engine_;
  bool stickHeld_ = false;
};

/// A profile folder that the game is launched on several times, each in a process of its own. The
/// test itself must not have run an engine.
///
///     Profile profile;
///     profile.Launch([](Playtest& game) { game.StartNewGame(); game.SaveGame(0); });
///     profile.Launch([](Playtest& game) { game.ContinueGame(0); });
class Profile {
 public:
  void Launch(const std::function<void(Playtest&)>& play, Playtest::Options options = {});

  /// What a launch wants a later one to know.
  void Note(const std::string& name, const std::string& text) const;
  std::string Recall(const std::string& name) const;

  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TemporaryFolder folder_;
};
