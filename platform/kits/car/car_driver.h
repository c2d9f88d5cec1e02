#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

class CarController;

/// The roads as a graph of points on their centre lines.
class RoadMap : public Component {
 public:
  /// Joins the points one after another. A point on an earlier road makes a junction.
  void AddRoad(const std::vector<Vec3>& points);
  /// The shortest way from the road nearest to `from` to the road nearest to `to`.
  std::vector<Vec3> Route(Vec3 from, Vec3 to) const;

 private:
  struct Junction {
    Vec3 position;
    std::vector<int> neighbours;
  };
  struct Spot {
    Vec3 position;
    int a = 0, b = 0;  // the junctions on either side
  };

  int JunctionAt(Vec3 position);
  std::optional<Spot> NearestSpot(Vec3 position) const;
  std::vector<float> DistancesTo(const Spot& goal) const;

  std::vector<Junction> junctions_;
};

/// Drives the car on its object after a target: along the scene's RoadMap, and straight at it once
/// the way is clear. It backs off when it is stuck.
class CarDriver : public Component {
 public:
  Ref<Object> target;  // when null, it looks for `targetTag`
  std::string targetTag = "Player";
  float chaseSpeed = 50;   // km/h
  float cornerSpeed = 22;  // km/h, through a right angle
  float ramRange = 30;     // metres within which it leaves the road for the target

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;

 private:
  void Plan();
  bool ClearRunAt(Vec3 point) const;
  void FollowRoute();
  float SafeSpeed() const;
  void DriveAt(Vec3 point, float speed);
  void NoticeIfStuck();

  Ref<CarController> car_;
  Ref<RoadMap> roads_;
  std::vector<Vec3> route_;
  bool ramming_ = false;
  float nextPlan_ = 0;
  float stuckFor_ = 0;
  float reversingUntil_ = 0;
};
