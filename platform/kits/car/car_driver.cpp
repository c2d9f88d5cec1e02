/*
 * Steers a car after its target over a graph of roads. RoadMap joins points into junctions and
 * finds the shortest route between two spots on its stretches. CarDriver plans twice a second,
 * choosing between a straight run and a route, and in between drives on each physics step by that
 * plan. Everything ends in the car's controls, which the check for being stuck reads last.
 */
#include "platform/kits/car/car_driver.h"

#include "platform/kits/car/car_controller.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kSamePlace = 1;        // metres
constexpr float kPlanInterval = 0.5f;  // seconds
constexpr float kLookAhead = 7;        // metres
constexpr float kSlowing = 4.5f;       // metres per second squared
constexpr float kHalfWidth = 0.7f;
constexpr float kSecondsStuck = 1;
constexpr float kSecondsReversing = 1.4f;

Vec3 NearestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
  // The floor keeps a segment of no length from dividing by zero, and the result is then a.
  return Lerp(a, b, Dot3(point - a, b - a) / std::max(LengthSquared(b - a), 1e-6f));
}

}  // namespace

int RoadMap::JunctionAt(Vec3 position) {
  for (size_t i = 0; i < junctions_.size(); ++i) {
    if (Distance(junctions_[i].position, position) < kSamePlace) return static_cast<int>(i);
  }
  // A road that ends in the middle of another makes a junction there.
  const std::optional<Spot> spot = NearestSpot(position);
  const int added = static_cast<int>(junctions_.size());
  junctions_.push_back({position});
  if (spot && Distance(spot->position, position) < kSamePlace) {
    // The new junction is spliced into the stretch. If 0 and 1 were neighbours and 2 lands between
    // them, 0 now leads to 2, 1 leads to 2, and 2 leads to both. Only stretches already present
    // are split, so a side road must be added after the road it meets.
    std::ranges::replace(junctions_[spot->a].neighbours, spot->b, added);
    std::ranges::replace(junctions_[spot->b].neighbours, spot->a, added);
    junctions_.back().neighbours = {spot->a, spot->b};
  }
  return added;
}

void RoadMap::AddRoad(const std::vector<Vec3>& points) {
  int last = -1;
  for (const Vec3 point : points) {
    const int next = JunctionAt(point);
    // Points close enough to share a junction must not make it its own neighbour.
    if (last >= 0 && last != next) {
      junctions_[last].neighbours.push_back(next);
      junctions_[next].neighbours.push_back(last);
    }
    last = next;
  }
}

std::optional<RoadMap::Spot> RoadMap::NearestSpot(Vec3 position) const {
  std::optional<Spot> nearest;
  for (int a = 0; a < std::ssize(junctions_); ++a) {
    for (const int b : junctions_[a].neighbours) {
      const Vec3 point = NearestOnSegment(position, junctions_[a].position, junctions_[b].position);
      if (!nearest || Distance(point, position) < Distance(nearest->position, position)) {
        nearest = {point, a, b};
      }
    }
  }
  return nearest;
}

std::vector<float> RoadMap::DistancesTo(const Spot& goal) const {
  std::vector<float> distances(junctions_.size(), kInfinity);
  // The search spreads from both ends of the goal's stretch. A junction is queued again whenever a
  // shorter way to it turns up, so the distances are final once the queue runs out. With the goal
  // midway between junctions 10 apart, both start at 5, and one 10 beyond either gets 15.
  // Unconnected junctions stay at infinity.
  std::vector<int> open{goal.a, goal.b};
  for (const int end : open) distances[end] = Distance(junctions_[end].position, goal.position);
  for (size_t next = 0; next < open.size(); ++next) {
    const int here = open[next];
    for (const int there : junctions_[here].neighbours) {
      const float via =
          distances[here] + Distance(junctions_[here].position, junctions_[there].position);
      if (via >= distances[there]) continue;
      distances[there] = via;
      open.push_back(there);
    }
  }
  return distances;
}

std::vector<Vec3> RoadMap::Route(Vec3 from, Vec3 to) const {
  const std::optional<Spot> start = NearestSpot(from);
  const std::optional<Spot> goal = NearestSpot(to);
  // Both spots exist as soon as the map has a single stretch, so testing one is enough.
  if (!start) return {};
  std::vector<Vec3> route{start->position};
  // A stretch is stored from both of its ends, so the same one can come back with a and b swapped.
  // If start and goal share it, the route is just the two spots.
  if (std::minmax(start->a, start->b) != std::minmax(goal->a, goal->b)) {
    const std::vector<float> distances = DistancesTo(*goal);
    const auto via = [&](int junction) {
      return Distance(route.back(), junctions_[junction].position) + distances[junction];
    };
    int here = via(start->a) < via(start->b) ? start->a : start->b;
    // No road leads to the goal, so the route holds only the starting spot.
    if (distances[here] == kInfinity) return route;
    route.push_back(junctions_[here].position);
    while (here != goal->a && here != goal->b) {
      // The best neighbour has the smallest sum of the step there and its remaining distance,
      // which follows the shortest way to an end of the goal's stretch.
      here = *std::ranges::min_element(junctions_[here].neighbours, {}, via);
      route.push_back(junctions_[here].position);
    }
  }
  route.push_back(goal->position);
  return route;
}

void CarDriver::OnStart() {
  car_ = Get<CarController>();
  roads_ = Object::FindComponent<RoadMap>();
  car_->StartEngine();
}

void CarDriver::OnDisabled() {
  // The controls keep their last values, so without this the car would drive on with no one
  // steering it.
  if (car_) car_->controls = {.brake = 1};
}

void CarDriver::OnPhysicsStep() {
  if (Time::Now() >= nextPlan_) Plan();
  if (!target) {
    car_->controls = {.brake = 1};
  } else if (ramming_) {
    DriveAt(target->Position(), chaseSpeed);
  } else {
    FollowRoute();
  }
  NoticeIfStuck();
}

void CarDriver::Plan() {
  nextPlan_ = Time::Now() + kPlanInterval;
  if (!target || !target->Active()) target = Object::FindWithTag(targetTag);
  if (!target) return;
  ramming_ = ClearRunAt(target->Position());
  // Without a RoadMap the route stays empty, and FollowRoute then holds the brake.
  if (roads_ && !ramming_) route_ = roads_->Route(Owner().Position(), target->Position());
}

bool CarDriver::ClearRunAt(Vec3 point) const {
  const Vec3 way = point - Owner().Position();
  if (Length(way) > ramRange || std::abs(way.y) > 1.5f) return false;
  // The sphere's centre is 1 m up and its radius 0.7, so it clears the ground by 0.3 and doesn't
  // take the road for an obstacle.
  const Ray run{Owner().Position() + kUp * (kHalfWidth + 0.3f), Flat(way)};
  return !Physics::SphereCast(run, kHalfWidth, Length(Flat(way)), Layer::Default);
}

void CarDriver::FollowRoute() {
  const Vec3 position = Owner().Position();
  if (route_.empty() || Distance(position, route_.back()) < kLookAhead) {
    car_->controls = {.brake = 1};
    return;
  }
  // The route's first point slides along with the car.
  while (route_.size() > 1) {
    route_[0] = NearestOnSegment(position, route_[0], route_[1]);
    if (Distance(route_[0], route_[1]) > kSamePlace) break;
    route_.erase(route_.begin());
  }
  Vec3 aim = route_[0];
  float left = kLookAhead;
  for (size_t i = 1; i < route_.size() && left > 0; ++i) {
    // The aim lies 7 m along the route. If the next point is 4 m off, the first pass ends there
    // with 3 left, and the second goes 3 m into the following stretch.
    aim = MoveTowards(route_[i - 1], route_[i], left);
    left -= Distance(route_[i - 1], route_[i]);
  }
  DriveAt(aim, SafeSpeed());
}

float CarDriver::SafeSpeed() const {
  const auto toSlowTo = [](float speed, float distance) {
    // The highest speed from which braking at kSlowing still reaches the wanted one, by v * v = u
    // * u + 2 * a * s. To be at 22 km/h, or 6.1 m/s, in 10 m, the car may do 11.3 m/s, about 41
    // km/h.
    return 3.6f * std::sqrt(speed * speed / (3.6f * 3.6f) + 2 * kSlowing * distance);
  };
  float safe = chaseSpeed;
  float ahead = 0;
  for (size_t i = 1; i < route_.size(); ++i) {
    ahead += Distance(route_[i - 1], route_[i]);
    const bool last = i + 1 == route_.size();
    // The route's end counts as a right angle, so the car arrives there at cornerSpeed.
    const float bend =
        last ? 90 : AngleBetween(route_[i] - route_[i - 1], route_[i + 1] - route_[i]);
    // The aim turns into a bend kLookAhead before it, so the slowing must be done by then. With
    // the default speeds a bend of 45 degrees allows 36 km/h.
    safe = std::min(safe, toSlowTo(Lerp(chaseSpeed, cornerSpeed, bend / 90),
                                   std::max(ahead - kLookAhead, 0.0f)));
  }
  return safe;
}

void CarDriver::DriveAt(Vec3 point, float speed) {
  const Vec3 way = Flat(point - Owner().Position());
  const float turn = SignedAngle(Flat(Owner().Forward()), way, kUp);
  if (Time::Now() < reversingUntil_) {
    // In reverse, steering away from the point swings the nose towards it.
    car_->controls = {.reverse = 1, .steer = turn < 0 ? 1.0f : -1.0f};
    return;
  }
  // The angle that puts the point on the car's turning circle.
  const float curvature = 2 * std::sin(Radians(Clamp(turn, -90, 90))) / Clamp(Length(way), 1, 10);
  const float steer = Degrees(std::atan(curvature * car_->Wheelbase())) / car_->SteeringLimit();
  speed = std::min(speed, Lerp(chaseSpeed, cornerSpeed * 0.7f, std::abs(turn) / 70));
  const float excess = car_->ForwardSpeed() - speed;
  // Full throttle from 3 km/h below the wanted speed, none at it. Braking starts 2 above and is
  // half at 5, so the car coasts in between instead of switching back and forth.
  car_->controls = {.throttle = Clamp01(-excess / 3),
                    .brake = Clamp01((excess - 2) / 6),
                    .steer = Clamp(steer, -1, 1)};
}

void CarDriver::NoticeIfStuck() {
  const bool straining = car_->controls.throttle > 0.5f && car_->Speed() < 3;
  stuckFor_ = straining ? stuckFor_ + Time::Delta() : 0;
  // Reversing sets the throttle to 0, which resets the count on the next step, so one stuck spell
  // starts one reversal.
  if (stuckFor_ > kSecondsStuck) reversingUntil_ = Time::Now() + kSecondsReversing;
}
