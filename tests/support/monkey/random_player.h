#pragma once

#include <deque>
#include <set>
#include <string>

#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"

class Collider;
class Playtest;

/// Plays with random fingers and keys. So that it gets things done, it is also put next to people
/// and things, and it has a few habits, such as talking and then choosing an answer.
class RandomPlayer {
 public:
  RandomPlayer(Playtest& game, uint64_t seed) : game_(game), random_(seed) {}

  /// Makes one move, which takes from a frame to a few seconds.
  void Move();
  /// Lifts every finger from the screen and the keyboard.
  void LetGo();
  /// Money, weapons, food, friends, warps and the settings that let things happen.
  void ArrangeMeans();

  /// The latest moves, a line each.
  std::string Journal() const;

 private:
  void MoveInTown();
  void MoveInMenus();

  void Idle();
  void Run();
  void PressButtons();
  void ToggleKey();
  void PressOtherKey();
  void TapAnywhere();
  void TapControl();
  void TapTwoControls();
  void Drag();
  void Pinch();
  void Wheel();
  void Type();
  void ResizeWindow();
  void Fight();
  void Talk();
  void UseSomething();
  void Ride();
  void Drive();
  /// What a bullet, a car or a blast could do at any moment.
  void ArrangeMishap();

  void UseOneOf(bool (*wanted)(const Collider&));
  /// Puts a player who is free to walk next to it, and walks on into it.
  void ArrangeMeeting(Ref<Object> object);
  void Tap(Key key);
  Vec2 AnyPixel();
  /// A pixel on a control other than the touch controls, or any pixel when there is none.
  Vec2 AnyControl();
  bool OneIn(int chances) { return random_.Between(0, chances) == 0; }
  template <class List>
  auto AnyOf(const List& list) {
    return *std::next(std::begin(list), random_.Index(std::size(list)));
  }
  void Note(const std::string& move);

  Playtest& game_;
  RandomSource random_;
  std::set<Key> held_;
  std::deque<std::string> journal_;
};
