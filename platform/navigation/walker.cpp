/*
 * Moves the objects of the enabled agents, using Detour's crowd for the steering and its own steps
 * where the crowd falls short. Each frame MoveAll adopts positions written from outside, prepares
 * every walker on the mesh, updates the crowd once and lets each walker finish. A walk goes from
 * kWalking to kArriving for the last stretch and ends in kStanding; kWaitingForMesh keeps a
 * destination until there is ground to plan on. The object stands at footing_ + lag_: the first
 * follows the mesh, the second is a leftover gap that MoveObject wears off.
 */
#include "platform/navigation/walker.h"

#include <DetourCommon.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"

namespace {

constexpr int kCorridorRoom = 250;  // polygons; the crowd holds 256
constexpr float kArrived = 0.001f;
constexpr float kLastStretch = 0.6f;
constexpr float kNeighbourRange = 2.5f;
constexpr float kBlind = 0.01f;  // a range in which the crowd finds no neighbour to give way to
constexpr float kElbowRoom = 0.2f;
constexpr float kCatchUpSpeed = 2.5f;  // metres a second

// Whoever covers less than this share of their pace for this long is in a jam.
constexpr float kJamShare = 0.2f;
constexpr float kJamTime = 1.5f;

}  // namespace

std::vector<std::unique_ptr<Walker>> Walker::all_;

// The agent keeps a pointer to its walker, so each is allocated by itself and stays put when the
// vector grows.
Walker& Walker::Add(NavAgent& agent) { return *all_.emplace_back(std::make_unique<Walker>(agent)); }

void Walker::Remove(Walker& walker) {
  walker.StepOff();
  std::erase_if(all_, [&](const auto& other) { return other.get() == &walker; });
}

void Walker::LiftAll() {
  for (const auto& walker : all_) {
    walker->StepOff();
    // Objects that have not moved would otherwise look unchanged to Adopt, and would not step on
    // to the next mesh.
    walker->seenAt_.reset();
  }
}

void Walker::MoveAll(float seconds) {
  NavWorld* world = NavWorld::Current();
  // MoveObject divides by the seconds, so a frame without time must stop here.
  if (!world || seconds <= 0) return;
  // Everybody is prepared before the update, because the crowd moves all its agents in one go and
  // they react to one another.
  for (const auto& walker : all_) {
    walker->Adopt();
    if (walker->OnMesh()) walker->Prepare();
  }
  world->Crowd().update(seconds, nullptr);
  for (const auto& walker : all_) {
    if (walker->OnMesh()) walker->Finish(seconds);
  }
}

bool Walker::GoTo(Vec3 destination) {
  // The path has to start where the object is now, which may have been written since the last
  // frame.
  Adopt();
  destination_ = destination;
  if (OnMesh()) return Plan();
  // The destination is kept although the answer is false: Adopt plans the way as soon as it finds
  // a footing.
  state_ = State::kWaitingForMesh;
  return false;
}

void Walker::Halt() {
  state_ = State::kStanding;
  aside_ = {};
  squeezing_ = 0;
  triedAside_ = false;
  if (!OnMesh()) return;
  NavWorld::Current()->Crowd().resetMoveTarget(slot_);
  // Cuts the corridor down to the polygon underfoot, so that nothing of the old path is left to
  // follow.
  Body().corridor.reset(Body().corridor.getFirstPoly(), Body().npos);
}

void Walker::Adopt() {
  NavWorld* world = NavWorld::Current();
  const Vec3 position = agent_.Owner().Position();
  // MoveObject records what it writes itself, so a difference means that somebody else moved the
  // object, or that LiftAll cleared the record.
  if (!world || seenAt_ == position) return;
  seenAt_ = position;

  // A short move keeps the path.
  constexpr float kShortMove = 0.5f;
  if (OnMesh() && Distance(position, Position()) < kShortMove) {
    SlideTo(position);
  } else if (const std::optional<MeshPoint> point = world->Footing(position)) {
    StepOn(*point);
    // Covers both a walker carried off its path and one that was waiting for a mesh.
    if (OnMesh() && state_ != State::kStanding) Plan();
  } else {
    StepOff();
  }
  if (!OnMesh() || !agent_.updatePosition) return;
  footing_ = {Position().x, GroundHeight(), Position().z};
  // The object stays exactly where it was put, and the gap closes over the next frames. Put 0.4
  // metres above the ground, it takes 0.16 seconds to sink at 2.5 metres a second.
  lag_ = position - footing_;
}

std::vector<Vec3> Walker::Corners() const {
  if (!HasPath()) return {};
  const dtPathCorridor& corridor = Body().corridor;
  std::vector<Vec3> corners = NavWorld::Current()->Straighten(
      {corridor.getPath(), static_cast<size_t>(corridor.getPathCount())}, Position(),
      ToVec3(corridor.getTarget()));
  // The corridor ends short of the real end, so the rest is added as one straight line, and the
  // length is then an underestimate.
  if (truncated_) corners.push_back(end_);
  return corners;
}

bool Walker::Moving() const { return HasPath() && agent_.updatePosition && !agent_.isStopped; }

void Walker::StepOn(const MeshPoint& point) {
  const dtCrowdAgentParams params{.radius = agent_.radius, .collisionQueryRange = kBlind};
  // A walker that has a slot already is moved within it. The crowd returns -1 when it is full, and
  // the walker then stays off the mesh.
  if (!OnMesh()) slot_ = NavWorld::Current()->Crowd().addAgent(&point.position.x, &params);
  if (!OnMesh()) return;
  dtCrowdAgent& body = Body();
  // The crowd looks for a polygon of its own when it adds an agent, and could pick another one.
  // The point found by Footing took walls into account, so it overrides that choice.
  body.state = DT_CROWDAGENT_STATE_WALKING;
  body.corridor.reset(point.polygon, &point.position.x);
  body.boundary.reset();
  dtVcopy(body.npos, &point.position.x);
  dtVset(body.vel, 0, 0, 0);
}

void Walker::StepOff() {
  if (OnMesh()) NavWorld::Current()->Crowd().removeAgent(std::exchange(slot_, -1));
  // The destination outlives the mesh, and Adopt plans anew once the walker is back on one.
  if (HasPath()) state_ = State::kWaitingForMesh;
  velocity_ = {};
}

// The crowd's own planner answers frames later and gives up on long ways, so it is handed a
// finished corridor.
bool Walker::Plan() {
  // Must be called on the mesh, since it starts from the polygon that the body stands on.
  NavWorld& world = *NavWorld::Current();
  const std::optional<MeshPoint> goal = world.Approach(destination_);
  if (!goal) {
    Halt();
    return false;
  }
  dtCrowdAgent& body = Body();
  Corridor corridor = world.Search({body.corridor.getFirstPoly(), Position()}, *goal);
  end_ = corridor.end;
  truncated_ = corridor.polygons.size() > kCorridorRoom;
  if (truncated_) {
    corridor.polygons.resize(kCorridorRoom);
    // The walk leads first to the point of the last kept polygon that is nearest to the end.
    // Finish plans again once fewer than 62 polygons are left.
    world.Query().closestPointOnPoly(corridor.polygons.back(), &end_.x, &corridor.end.x, nullptr);
  }

  body.corridor.setCorridor(&corridor.end.x, corridor.polygons.data(),
                            static_cast<int>(corridor.polygons.size()));
  body.targetRef = corridor.polygons.back();
  // The crowd steers only agents that have a valid target, so these fields are filled in as its
  // own planner would.
  body.targetState = DT_CROWDAGENT_TARGET_VALID;
  body.ncorners = 0;
  dtVcopy(body.targetPos, &corridor.end.x);
  state_ = State::kWalking;
  headwayFrom_ = Position();
  headwayTime_ = 0;
  // With no time passed, this settles at once a destination where the agent already stands.
  if (agent_.updatePosition) CheckArrival(0);
  return true;
}

void Walker::Prepare() {
  dtCrowdAgent& body = Body();
  // The crowd drives plain walking alone. While the walker sidesteps, squeezes or covers the last
  // stretch, its own code moves the body, and a speed of 0 keeps the crowd from adding to that.
  const bool steered = state_ == State::kWalking && Moving() && aside_ == Vec3() && squeezing_ <= 0;
  const bool polite = steered && agent_.avoidance != NavAgent::Avoidance::kNone;
  const bool yields = state_ == State::kStanding && agent_.givesWay;
  dtCrowdAgentParams& params = body.params;
  params.radius = agent_.radius;
  params.height = NavMesh::kAgentHeight;
  params.maxSpeed = steered ? agent_.speed : 0;
  params.maxAcceleration = agent_.acceleration;
  // The crowd pushes an agent away from the neighbours that it finds within this range. A blind
  // one is not pushed, though others still see it and walk round it.
  params.collisionQueryRange = polite || yields ? kNeighbourRange : kBlind;
  params.obstacleAvoidanceType = static_cast<unsigned char>(agent_.avoidance);
  params.updateFlags = steered ? DT_CROWD_ANTICIPATE_TURNS : 0;
  // Sampling velocities is most of the crowd's cost, and pointless with nobody about.
  if (polite && body.nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (!steered) dtVset(body.vel, 0, 0, 0);
}

void Walker::Finish(float seconds) {
  // Part of the corridor is used up, so there is room to plan the next part of a long way.
  if (truncated_ && HasPath() && Body().corridor.getPathCount() < kCorridorRoom / 4) Plan();
  if (!agent_.updatePosition) return;

  // Every step asks again, because the one before may have halted the walker or changed its state.
  // An arrival found by CheckArrival thus starts its last stretch in the same frame.
  if (Moving() && aside_ != Vec3()) StepAside(seconds);
  if (Moving() && state_ == State::kWalking && squeezing_ > 0) Squeeze(seconds);
  if (Moving() && state_ == State::kWalking) WatchHeadway(seconds);
  if (Moving() && state_ == State::kWalking) CheckArrival(seconds);
  if (Moving() && state_ == State::kArriving) WalkLastStretch(seconds);
  MoveObject(seconds);
}

void Walker::CheckArrival(float seconds) {
  // Two frames' walk, if that is more than 0.6 metres, so that a long frame cannot carry the
  // walker past the end: at 3.5 metres a second and 0.1 seconds it is 0.7.
  const float stride = std::max(kLastStretch, 2 * agent_.speed * seconds);
  const float left = StraightDistanceLeft();
  // Far from the end this returns before the corners are worked out.
  if (left > std::max({stride, agent_.stoppingDistance, 2 * kLastStretch})) return;
  // The end may be this near and yet behind a wall, or on another floor.
  const float detour = NavPath{Corners()}.Length() - left;
  if (detour > NavMesh::kHighestStep) return;

  const Walker* occupant = Occupant();
  // Two agents of radius 0.25 count as beside each other within 0.7 metres.
  const bool beside = occupant && Distance(Position(), occupant->Position()) <=
                                      agent_.radius + occupant->agent_.radius + kElbowRoom;
  if (beside || left <= std::max(agent_.stoppingDistance, kArrived)) {
    Halt();
  } else if (!occupant && left <= stride) {
    state_ = State::kArriving;
  }
}

void Walker::WatchHeadway(float seconds) {
  headwayTime_ += seconds;
  if (headwayTime_ < kJamTime) return;
  // At 3.5 metres a second, 1.5 seconds are worth 5.25 metres, so less than 1.05 is a jam. It is
  // measured in a straight line, so pacing to and fro does not count.
  const bool jammed = Distance(Position(), headwayFrom_) < kJamShare * agent_.speed * headwayTime_;
  headwayFrom_ = Position();
  headwayTime_ = 0;
  if (!jammed) return;

  // Whoever cannot get at a taken spot for the people round it has come as near as it can.
  if (StraightDistanceLeft() < kNeighbourRange && Occupant()) return Halt();
  // Either way the path is planned afresh from here, which also restarts the measurement.
  if (!FindWayRound()) squeezing_ = kJamTime;
  Plan();
}

// The crowd looks only a step ahead, and cannot find its way round anything as wide as a car.
bool Walker::FindWayRound() {
  constexpr float kWide = 0.5f;
  constexpr float kDetour = 3;
  const dtCrowdAgent& body = Body();
  // A sidestep that ended in another jam is not repeated: clearing the flag sends the walker
  // through by squeezing, and allows a sidestep the next time.
  if (body.nneis == 0 || body.ncorners == 0 || std::exchange(triedAside_, false)) return false;
  // The crowd sorts the neighbours by distance, so the first is the nearest.
  const dtCrowdAgent& blocker = *NavWorld::Current()->Crowd().getAgent(body.neis[0].idx);
  if (blocker.params.radius < kWide) return false;

  const Vec3 right = Normalized(Cross(kUp, ToVec3(body.cornerVerts) - Position()));
  // Away from the side on which the blocker stands: if it is to the right, the step goes 3 metres
  // to the left.
  aside_ = right * (Dot3(ToVec3(blocker.npos) - Position(), right) > 0 ? -kDetour : kDetour);
  triedAside_ = true;
  return true;
}

void Walker::StepAside(float seconds) {
  const Vec3 left = MoveTowards(aside_, {}, agent_.speed * seconds);
  // The difference between the old and the new remainder is this frame's step. Of 3 metres, 0.35
  // are walked and 2.65 remain. The remainder shrinks even when a wall holds the body, so a
  // sidestep comes to an end.
  SlideTo(Position() + std::exchange(aside_, left) - left);
}

// Along the very line of the path, which nobody can block and no corner can catch.
void Walker::Squeeze(float seconds) {
  squeezing_ -= seconds;
  float stride = agent_.speed * seconds;
  // One stride may pass several corners: with 0.35 metres to go and a corner after 0.1, the other
  // 0.25 lead on toward the next.
  for (const Vec3 corner : Corners()) {
    const float way = FlatDistance(Position(), corner);
    SlideTo(Position() + Normalized(Flat(corner - Position())) * std::min(way, stride));
    stride -= way;
    if (stride <= 0) return;
  }
}

void Walker::SlideTo(Vec3 position) {
  NavWorld& world = *NavWorld::Current();
  // Stops at the edges of the mesh and keeps the corridor joined to the body. The crowd holds the
  // position twice, so the result is copied back.
  Body().corridor.movePosition(&position.x, &world.Query(), &world.Filter());
  dtVcopy(Body().npos, Body().corridor.getPos());
}

void Walker::WalkLastStretch(float seconds) {
  constexpr float kSlowestShare = 0.4f;
  const float left = StraightDistanceLeft();
  // Full pace at 0.6 metres from the end, 70 percent at 0.3, and close to 40 percent just before
  // it, so that the walker does not creep.
  const float share = agent_.autoBraking ? Lerp(kSlowestShare, 1, left / kLastStretch) : 1;
  SlideTo(MoveTowards(Position(), end_, agent_.speed * share * seconds));
  // Getting no closer means that something is in the way, and the walker settles for where it is.
  // With a speed of 0, standing still proves nothing.
  const bool blocked = agent_.speed > 0 && StraightDistanceLeft() >= left;
  if (blocked || StraightDistanceLeft() <= kArrived) Halt();
}

const Walker* Walker::Occupant() const {
  if (agent_.avoidance == NavAgent::Avoidance::kNone) return nullptr;
  for (const auto& other : all_) {
    // Somebody walking is just passing through. One who is arriving already claims its end, and
    // anybody else on the mesh holds the place where it stands.
    if (other.get() == this || !other->OnMesh() || other->state_ == State::kWalking) continue;
    const Vec3 spot = other->state_ == State::kArriving ? other->end_ : other->Position();
    // For two agents of radius 0.25 the spots clash when they are less than 0.4 metres apart.
    if (Distance(spot, end_) < agent_.radius + other->agent_.radius - kElbowRoom / 2) {
      return other.get();
    }
  }
  return nullptr;
}

// The mesh only follows the ground roughly, and feet must neither float nor sink.
float Walker::GroundHeight() const {
  constexpr float kSlack = 0.6f;
  // The crowd's own height goes stale for as long as it slides along an edge.
  Vec3 onMesh = Position();
  NavWorld::Current()->Query().closestPointOnPoly(Body().corridor.getFirstPoly(), Body().npos,
                                                  &onMesh.x, nullptr);
  // Looks from 0.6 metres above the mesh to 0.6 below it. Without a hit the mesh's own height has
  // to do.
  const auto hit = Physics::Raycast({onMesh + kUp * kSlack, kDown}, 2 * kSlack, Layer::Default);
  return hit ? hit->point.y : onMesh.y;
}

void Walker::MoveObject(float seconds) {
  const Vec3 stride = Flat(Position() - footing_);
  velocity_ = stride / seconds;
  if (stride == Vec3() && lag_ == Vec3()) return;

  if (stride != Vec3()) {
    const float ground = GroundHeight();
    // Takes up the change of height, so that the object does not jump. On a step 0.2 metres up the
    // lag becomes 0.2 lower, the sum stays the same, and the line below then raises the object
    // smoothly.
    lag_.y += footing_.y - ground;
    footing_ = {Position().x, ground, Position().z};
  }
  // A fast walker on stairs gains height faster than a slow one catches up.
  lag_ = MoveTowards(lag_, {}, std::max(kCatchUpSpeed, Length(velocity_)) * seconds);

  Object& object = agent_.Owner();
  Quat facing = object.Rotation();
  constexpr float kTooSlowToSteer = 0.2f;
  if (agent_.updateRotation && Length(velocity_) > kTooSlowToSteer) {
    constexpr float kTurnRate = 12;  // per second; it smooths the crowd's small corrections away
    // At 60 frames a second this covers a fifth of the remaining turn, and the next line caps it
    // at 9 degrees a frame for 540 a second.
    const Quat eased = Slerp(facing, LookRotation(velocity_), kTurnRate * seconds);
    facing = RotateTowards(facing, eased, agent_.angularSpeed * seconds);
  }
  object.SetPose(footing_ + lag_, facing);
  // Read back from the object, so that the next Adopt compares like with like and does not take
  // this move for somebody else's.
  seenAt_ = object.Position();
}
