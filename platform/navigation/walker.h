#pragma once

#include "platform/navigation/nav_world.h"

class NavAgent;

/// An enabled NavAgent's place in the crowd. The crowd does the steering; this plans the paths,
/// walks the last stretch exactly, gets out of jams, and keeps the agent's object on the ground.
class Walker {
 public:
  static void MoveAll(float seconds);
  /// Takes everybody off the mesh, which is about to go. They keep their destinations.
  static void LiftAll();

  static Walker& Add(NavAgent& agent);
  static void Remove(Walker& walker);

  explicit Walker(NavAgent& agent) : agent_(agent) {}

  bool GoTo(Vec3 destination);
  void Halt();
  /// Takes over a position that somebody else has given the object.
  void Adopt();

  bool OnMesh() const { return slot_ >= 0; }
  bool HasPath() const { return state_ == State::kWalking || state_ == State::kArriving; }
  bool Waiting() const { return state_ == State::kWaitingForMesh; }
  Vec3 Destination() const { return destination_; }
  Vec3 Velocity() const { return velocity_; }
  float StraightDistanceLeft() const { return HasPath() ? FlatDistance(Position(), end_) : 0; }
  std::vector<Vec3> Corners() const;

 private:
  enum class State {
    kStanding,
    kWaitingForMesh,
    kWalking,   // steered by the crowd
    kArriving,  // on the last straight stretch
  };

  dtCrowdAgent& Body() const { return *NavWorld::Current()->Crowd().getEditableAgent(slot_); }
  Vec3 Position() const { return ToVec3(Body().npos); }
  bool Moving() const;

  void StepOn(const MeshPoint& point);
  void StepOff();
  bool Plan();
  void Prepare();
  void Finish(float seconds);
  void CheckArrival(float seconds);
  void WatchHeadway(float seconds);
  bool FindWayRound();
  void StepAside(float seconds);
  void Squeeze(float seconds);
  void SlideTo(Vec3 position);
  void WalkLastStretch(float seconds);
  /// Whoever stands at the end of the path, or is about to.
  const Walker* Occupant() const;
  float GroundHeight() const;
  void MoveObject(float seconds);

  static std::vector<std::unique_ptr<Walker>> all_;

  NavAgent& agent_;
  int slot_ = -1;  // in the crowd
  State state_ = State::kStanding;
  Vec3 destination_;        // as it was asked for
  Vec3 end_;                // of the path
  bool truncated_ = false;  // the path is longer than the crowd can hold at once

  std::optional<Vec3> seenAt_;  // where the object was when it was last looked at or moved
  Vec3 footing_;                // the ground under the crowd's position
  Vec3 lag_;                    // of the object behind its footing; it hides steps and snaps
  Vec3 velocity_;

  Vec3 headwayFrom_;
  float headwayTime_ = 0;
  float squeezing_ = 0;  // seconds left of slipping past whoever is in the way
  Vec3 aside_;           // what is left of a step round something wide
  bool triedAside_ = false;
};
