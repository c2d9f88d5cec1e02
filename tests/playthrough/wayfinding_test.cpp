#include <gtest/gtest.h>

#include "content/town/props/street_furniture.h"
#include "content/town/town_plan.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui.h"
#include "tests/support/playtest.h"

namespace {

using plan::Destination;
using town::FingerArms;

constexpr float kLeeway = 45;  // degrees between a finger and the way to the next post
constexpr float kSight = 50;   // metres: the far clip is 60, and a post fades before it
constexpr float kEyeHeight = 1.6f;
constexpr float kReading = 8;      // metres from a post, where a walker reads it
constexpr float kNearby = 2.5f;    // metres from a post, where a walker comes up to it
constexpr float kLongestLeg = 60;  // seconds of walking along a finger with no post ahead

struct District {
  const char* name;
  Destination to;
  plan::Area area;
};
constexpr District kDistricts[] = {
    {"college", Destination::kCollege, plan::kCollege},
    {"shopping_street", Destination::kShoppingStreet, plan::kShoppingStreet},
    {"park", Destination::kPark, plan::kPark},
    {"docks", Destination::kDocks, plan::kDocks}};

float Bearing(Vec3 from, Vec3 to) { return YawOf(Flat(to - from)); }

float Apart(float yaw, float other) { return std::abs(std::remainder(yaw - other, 360.0f)); }

std::string Where(Vec3 post) { return fmt::format("the post at ({}, {})", post.x, post.z); }

/// The arms of one post, in the order in which they are put up.
std::vector<plan::Finger> ArmsOf(Vec3 post) {
  std::vector<plan::Finger> arms;
  std::ranges::copy_if(plan::kFingers, std::back_inserter(arms),
                       [&](const plan::Finger& finger) { return finger.post == post; });
  return arms;
}

/// The height of the middle of each arm of a post.
std::vector<float> HeightsOf(Vec3 post) {
  std::vector<float> yaws, heights;
  for (const plan::Finger& arm : ArmsOf(post)) yaws.push_back(arm.yaw);
  for (const int level : FingerArms::Levels(yaws)) heights.push_back(FingerArms::Height(level));
  return heights;
}

std::vector<Vec3> Posts() {
  std::vector<Vec3> posts;
  for (const plan::Finger& finger : plan::kFingers) {
    if (std::ranges::find(posts, finger.post) == posts.end()) posts.push_back(finger.post);
  }
  return posts;
}

std::optional<float> FingerTo(Vec3 post, Destination to) {
  for (const plan::Finger& arm : ArmsOf(post)) {
    if (arm.to == to) return arm.yaw;
  }
  return std::nullopt;
}

/// Whether a post can be seen from where someone stands: the post itself at the height of its top
/// or its bottom arm, or the tip of an arm. A pole or a tree hides no more than part of it.
bool InSight(Vec3 from, Vec3 post) {
  if (Distance(Flat(from), Flat(post)) > kSight) return false;
  const Vec3 eye = from + kUp * kEyeHeight;
  const std::vector<plan::Finger> arms = ArmsOf(post);
  const std::vector<float> heights = HeightsOf(post);
  std::vector<Vec3> marks{post + kUp * std::ranges::max(heights),
                          post + kUp * std::ranges::min(heights)};
  for (size_t i = 0; i < arms.size(); ++i)
    marks.push_back(post + Euler(0, arms[i].yaw, 0) * kForward * FingerArms::kLength +
                    kUp * heights[i]);
  return std::ranges::any_of(
      marks, [&](Vec3 mark) { return !Physics::Linecast(eye, mark, {Layer::Default}); });
}

/// The nearest post in sight within the leeway of a finger, of those not yet passed.
std::optional<Vec3> PostAhead(Vec3 from, float yaw, const std::vector<Vec3>& passed) {
  std::optional<Vec3> nearest;
  for (const Vec3 post : Posts()) {
    if (std::ranges::find(passed, post) != passed.end() ||
        Apart(Bearing(from, post), yaw) > kLeeway)
      continue;
    if (!InSight(from, post)) continue;
    if (!nearest || Distance(from, post) < Distance(from, *nearest)) nearest = post;
  }
  return nearest;
}

/// Holds the stick along a bearing until the walker is well inside the district, stepping aside
/// when something stands in the way, as a player would.
void WalkAlong(Playtest& game, float yaw, const plan::Area& inside, std::string_view from) {
  const Vec3 way = Euler(0, yaw, 0) * kForward;
  const float deadline = Time::Now() + kLongestLeg;
  Vec3 mark = game.PlayerObject().Position();
  for (int frame = 1; !inside.Contains(game.PlayerObject().Position()); ++frame) {
    if (Time::Now() > deadline)
      game.Fail(fmt::format("walking along {} from {} leads nowhere", yaw, from));
    game.StickTowards(way);
    game.Frames();
    if (frame % 40 != 0) continue;
    if (Distance(game.PlayerObject().Position(), mark) < 0.5f) {
      game.StickTowards(Euler(0, frame % 80 ? 70 : -70, 0) * way, 0.6f);
      game.Wait(0.5f);
    }
    mark = game.PlayerObject().Position();
  }
  game.Stick({});
}

/// From the player's door, reads the posts as a stranger does: the nearest one in sight that names
/// the district, then the way that its finger points, to the next post that can be seen that way,
/// and along the last finger into the district. Gives the posts read.
std::vector<Vec3> FollowTheSigns(Playtest& game, const District& district) {
  const plan::Area inside = district.area.Grown(-3);
  std::optional<Vec3> next;
  for (const Vec3 post : Posts()) {
    const Vec3 here = game.PlayerObject().Position();
    if (!FingerTo(post, district.to) || !InSight(here, post)) continue;
    if (!next || Distance(here, post) < Distance(here, *next)) next = post;
  }
  if (!next) game.Fail(fmt::format("no post in sight of the door names the {}", district.name));

  std::vector<Vec3> read;
  for (;;) {
    game.WalkTo(*next, 0.6f);
    if (inside.Contains(game.PlayerObject().Position())) return read;
    const std::optional<float> yaw = FingerTo(*next, district.to);
    if (!yaw) game.Fail(fmt::format("{} does not name the {}", Where(*next), district.name));
    read.push_back(*next);
    const Vec3 post = *next;
    next = PostAhead(post, *yaw, read);
    if (!next) {
      WalkAlong(game, *yaw, inside, Where(post));
      return read;
    }
  }
}

TEST(Wayfinding, AStrangerFollowsThePostsFromTheDoorIntoEveryDistrict) {
  for (const District& district : kDistricts) {
    Playtest game;
    game.StartNewGame();
    const std::vector<Vec3> read = FollowTheSigns(game, district);
    EXPECT_TRUE(district.area.Contains(game.PlayerObject().Position())) << district.name;
    EXPECT_FALSE(read.empty()) << district.name;
    game.Shot(fmt::format("arrived_in_the_{}", district.name));
  }
}

/// The window pixels of the HUD's cards, bars, stick and buttons, by name.
std::vector<std::pair<std::string, Rect>> HudAreas() {
  std::vector<std::pair<std::string, Rect>> areas;
  for (const char* part : {"Status", "Menu"})
    areas.emplace_back(part, Ui::PixelAreaOf(*Object::Find("Hud")->Child("SafeArea")->Child(part)));
  for (const Object* control : Object::Find("TouchControls")->Child("SafeArea")->Children()) {
    if (control->Active()) areas.emplace_back(control->Name(), Ui::PixelAreaOf(*control));
  }
  return areas;
}

/// The pixels that the arms of a post cover, or nothing when part of one is off the screen.
std::optional<Rect> ArmsOnScreen(Vec3 post) {
  const Camera& camera = *Camera::Main();
  const std::vector<plan::Finger> arms = ArmsOf(post);
  const std::vector<float> heights = HeightsOf(post);
  Rect area{Vec2(1e9f), Vec2(-1e9f)};
  for (size_t i = 0; i < arms.size(); ++i) {
    const Vec3 along = Euler(0, arms[i].yaw, 0) * kForward * FingerArms::kLength;
    const float middle = heights[i];
    for (const Vec3 corner : {post + kUp * (middle + FingerArms::kHeight / 2),
                              post + along + kUp * (middle - FingerArms::kHeight / 2)}) {
      const Vec3 pixel = camera.WorldToScreen(corner);
      if (pixel.z <= 0) return std::nullopt;
      area.min = glm::min(area.min, Vec2(pixel));
      area.max = glm::max(area.max, Vec2(pixel));
    }
  }
  const Vec2 screen = Screen::Size();
  if (area.min.x < 0 || area.min.y < 0 || area.max.x > screen.x || area.max.y > screen.y)
    return std::nullopt;
  return area;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Fails where the arms of a post are not all on the screen, or where the HUD covers them.
void ExpectClearOfTheHud(Playtest& game, Vec3 post, const std::string& where) {
  const std::optional<Rect> arms = ArmsOnScreen(post);
  if (!arms) ADD_FAILURE() << where << " is not all on the screen";
  std::vector<std::string> covers;
  for (const auto& [name, hud] : HudAreas()) {
    if (arms && Overlap(*arms, hud)) covers.push_back(name);
  }
  for (const std::string& name : covers) ADD_FAILURE() << where << " is under the " << name;
  if (!arms || !covers.empty())
    game.Shot(fmt::format("covered_{}_{}_{}", post.x, post.z, static_cast<int>(Screen::Size().x)));
}

constexpr glm::ivec2 kWindows[] = {{1280, 720}, {960, 720}};

TEST(Wayfinding, TheHudLeavesEveryPostInSightOfThoseWhoComeTowardsIt) {
  for (const glm::ivec2 window : kWindows) {
    Playtest game({.window = window});
    game.StartNewGame();
    for (const Vec3 post : Posts()) {
      // Walkers come to a post from every place that it points to, and read it from afar and
      // close by.
      for (const plan::Finger& arm : ArmsOf(post)) {
        const NavPath way = NavMesh::FindPath(post, plan::Whereabouts(arm.to));
        for (const float reading : {kReading, kNearby}) {
          const auto from = std::ranges::find_if(
              way.corners, [&](Vec3 corner) { return Length(Flat(corner - post)) > reading; });
          const Vec3 stand = from == way.corners.end()
                                 ? way.corners.back()
                                 : post + Normalized(Flat(*from - post)) * reading;
          game.ArrangePlayerAt(*NavMesh::Nearest(stand, 2), Bearing(stand, post));
          ExpectClearOfTheHud(game, post,
                              fmt::format("{} from {} m on the {} side, in {}x{}", Where(post),
                                          reading, static_cast<int>(arm.to), window.x, window.y));
        }
      }
    }
  }
}

/// The post by the door is the first thing that a new player has to read, as the game starts and
/// as a saved day begins again.
TEST(Wayfinding, TheFirstPostIsClearOfTheHudAsTheGameStartsAndContinues) {
  for (const glm::ivec2 window : kWindows) {
    const std::string size = fmt::format("{}x{}", window.x, window.y);
    Profile profile;
    profile.Launch(
        [&](Playtest& game) {
          game.StartNewGame();
          ExpectClearOfTheHud(game, plan::kHomeCornerPost,
                              "the first post in a new game in " + size);
          game.Shot("new_game_" + size);
          game.SaveGame(0);
        },
        {.window = window});
    profile.Launch(
        [&](Playtest& game) {
          game.ContinueGame(0);
          ExpectClearOfTheHud(game, plan::kHomeCornerPost,
                              "the first post on continuing in " + size);
          game.Shot("continued_" + size);
        },
        {.window = window});
  }
}

/// A few posts from in front, from behind and from down the street, for the eye.
TEST(Wayfinding, PostsReadFromBothSides) {
  Playtest game;
  game.StartNewGame();
  const std::pair<Vec3, const char*> posts[] = {{plan::kHomeCornerPost, "home_corner"},
                                                {plan::kSouthWestPost, "south_west"},
                                                {plan::kStationBackPost, "station_back"}};
  for (const auto& [post, name] : posts) {
    for (const float side : {0.0f, 180.0f}) {
      // At a walker's eye, off to one side.
      const float facing = ArmsOf(post).front().yaw + 90 + side;
      const Vec3 out = Euler(0, facing, 0) * kForward, aside = Euler(0, facing + 90, 0) * kForward;
      const Vec3 middle = post + kUp * (FingerArms::Height(0) - 0.25f);
      game.ArrangeView(post + out * 4.5f + aside * 1.5f + kUp * kEyeHeight, middle);
      game.Shot(fmt::format("{}_{}", name, side == 0 ? "front" : "back"));
    }
    // From down the street, where the first arm is seen edge on.
    const Vec3 down = Euler(0, ArmsOf(post).front().yaw + 180, 0) * kForward;
    game.ArrangeView(post + down * 7.0f + kUp * kEyeHeight, post + kUp * FingerArms::Height(0));
    game.Shot(fmt::format("{}_along", name));
  }
}

/// Whoever walks straight at a front door from across the pavement is let in, the step and the
/// mat before it tripping nobody, and the door is seen from there.
TEST(Wayfinding, EveryShopAndTheHomeIsWalkedIntoStraightFromTheStreet) {
  const std::pair<plan::Lot, const char*> lots[] = {{plan::kPlayerHome, "home"},
                                                    {plan::kHairSalon, "hair_salon"},
                                                    {plan::kDrugStore, "drug_store"},
                                                    {plan::kConvenienceStore, "convenience_store"},
                                                    {plan::kBurgerShop, "burger_shop"},
                                                    {plan::kCafe, "cafe"},
                                                    {plan::kBoutique, "boutique"},
                                                    {plan::kSushiBar, "sushi_bar"},
                                                    {plan::kDiner, "diner"},
                                                    {plan::kRamenBar, "ramen_bar"},
                                                    {plan::kPoliceBox, "police_box"}};
  Playtest game;
  game.StartNewGame();
  for (const auto& [lot, name] : lots) {
    const Vec3 inwards = lot.front.Rotation() * kForward;
    game.ArrangePlayerAt(lot.ToWorld({lot.doorX, 0, -5}), lot.front.yaw);
    const auto inside = [&] {
      return glm::dot(game.PlayerObject().Position() - lot.front.position, inwards) > 1.5f;
    };
    game.StickTowards(inwards);
    EXPECT_TRUE(game.Happens(inside, 6)) << "the " << name << " is not walked into";
    game.Stick({});
  }
  for (const auto& [lot, name] : lots) {
    game.ArrangeView(lot.ToWorld({lot.doorX + 2, kEyeHeight, -6.5f}),
                     lot.ToWorld({lot.doorX, 1.5f, 0}));
    game.Shot(fmt::format("door_of_the_{}", name));
  }
}

}  // namespace
