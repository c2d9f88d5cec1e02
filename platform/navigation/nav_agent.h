#pragma once

#include <vector>

#include "platform/scene/object.h"

class Walker;

/// Walks its object over the navigation mesh, round other agents, to the exact spot that it is sent
/// to. While enabled it adopts any position written to its object and returns to the mesh's height;
/// disabled, or far from any mesh, it leaves the object alone.
class NavAgent : public Component {
 public:
  enum class Avoidance { kNone, kLow, kHigh };

  float speed = 3.5f;          // metres a second
  float acceleration = 16;     // metres a second, each second
  float angularSpeed = 540;    // degrees a second
  float radius = 0.25f;        // the room that other agents leave
  float stoppingDistance = 0;  // it halts this far before the end of its path
  bool autoBraking = true;     // it slows down before the end
  bool updatePosition = true;  // without it the agent only plans, and something else walks
  bool updateRotation = true;  // it turns its object the way it walks
  bool isStopped = false;      // it stands, and keeps its path
  bool givesWay = false;       // while it has no path, others can nudge it aside
  Avoidance avoidance = Avoidance::kLow;

  /// Plans a path to the point of the mesh nearest to `destination`, or as far toward it as the
  /// mesh leads. False when the agent is not on the mesh, or the destination nowhere near it.
  bool SetDestination(Vec3 destination);
  Vec3 Destination() const;
  void ResetPath();
  /// Moves the object and forgets the path.
  void Warp(Vec3 position);

  bool OnMesh() const;
  bool HasPath() const;
  /// It has a destination, and no mesh under it to plan on yet.
  bool PathPending() const;
  /// Along the path to its end, even a partial one. It is 0 on arrival, beside a spot that another
  /// agent has taken, and without a path.
  float RemainingDistance() const;
  /// The same as comparing RemainingDistance, and much cheaper from afar.
  bool NearerThan(float distance) const;
  /// What is left of the path, starting where the agent is.
  std::vector<Vec3> Corners() const;
  Vec3 Velocity() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Transient<Walker*> walker_;
};

/// Somebody who moves by other means, and whom agents walk round and stop beside.
class NavObstacle : public NavAgent {
 public:
  explicit NavObstacle(float radius) {
    this->radius = radius;
    updatePosition = false;
  }
};
