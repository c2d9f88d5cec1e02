/*
 * Photographs the town from fixed viewpoints for people to look at, and holds street views to a
 * budget of triangles. The tours run over a table of named viewpoints, once by day and once by
 * night, and each name becomes a sheet. The budget test builds its own town, looks four ways from
 * many places and reads the amount of drawing after each picture.
 */
#include <gtest/gtest.h>

#include "content/sky/skies.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "tests/support/studio.h"

namespace {

// The place of the eye and the point it looks at, both in world coordinates.
struct Viewpoint {
  Vec3 from, at;
};

// Each entry is one sheet, with its pictures in the order given here.
const std::pair<const char*, std::vector<Viewpoint>> kTours[] = {
    {"shopping_street",
     {{{-78.5f, 1.7f, -3}, {-50, 2, -2}},
      {{-50, 1.7f, -1}, {0, 3, 0}},
      {{2, 1.7f, 3}, {-12, 2.5f, -8}},
      {{-3, 1.7f, -4}, {14, 3, 8}},
      {{0, 1.7f, -10}, {0, 4, -30}},
      {{30, 1.7f, 3}, {0, 3, -6}}}},
    {"homes_and_docks",
     {{{-66, 1.7f, -10}, {-80, 3, -1}},
      {{-96, 1.7f, -16}, {-98, 2.5f, 20}},
      {{-10, 1.7f, -83}, {-50, 2.5f, -85}},
      {{-115, 1.7f, 5}, {-122, 2, -30}},
      {{44, 1.7f, -97}, {90, 4, -96}},
      {{-40, 1.7f, -109}, {0, 2, -122}}}},
    {"park_and_college",
     {{{84, 1.7f, -1}, {106, 1, 16}},
      {{110, 1.7f, 54}, {110, 4, 80}},
      {{108, 5.7f, 86}, {113, 6.5f, 102}},
      {{-3, 1.7f, 43}, {0, 4, 74}},
      {{-6, 1.7f, 62}, {-22, 2, 76}},
      {{-41, 1.9f, 70}, {-50, 0, 88}}}},
    {"college_rooms",
     {{{-17, 2, 80}, {-5, 1, 85}},
      {{12, 1.7f, 76}, {-10, 1.5f, 76}},
      {{0, 1.7f, 77}, {0, 3.5f, 88}},
      {{44, 1.9f, 71}, {49, 2, 90}},
      {{8, 9, 76}, {27, 8, 83}},
      {{-19, 1.9f, 79}, {-25, 1, 86}}}},
};

void Tour(Studio& studio, const std::string& suffix) {
  for (const auto& [name, viewpoints] : kTours) {
    for (const Viewpoint& view : viewpoints) {
      studio.Look(view.from, view.at);
      studio.AddToSheet(800, 450);
    }
    // The suffix keeps the night sheets from taking the names of the day ones.
    studio.SaveSheet(name + suffix, 2);
  }
}

TEST(TownLook, DistrictsByDayAndNight) {
  Studio studio;
  TownSpots town;
  // Keeps what BuildTown returns, as the night part needs its lists of neon.
  studio.Build([&] { town = BuildTown(); });
  Lighting::sky = SkyOf(SkyKind::kMorning);
  Tour(studio, "");

  // Night comes second because nothing here turns the neon off again.
  studio.Night();
  // Neon has two parts, materials that have to glow and objects that have to be shown, so both
  // lists are gone through.
  for (const auto& material : town.neonMaterials) material->SetKeyword("_EMISSION", true);
  for (const Ref<Object>& object : town.neonObjects) object->SetActive(true);
  Tour(studio, "_night");
}

/// From as high as anyone flies, over each edge of the town, where the country beyond is too far
/// off to be drawn.
TEST(TownLook, TheCountryRoundTheTownFromTheAir) {
  Studio studio;
  studio.Build([] { BuildTown(); });
  Lighting::sky = SkyOf(SkyKind::kMorning);
  // Two below the ceiling of the town plan, so the views rise with it if it is changed.
  constexpr float kHigh = plan::kCeiling - 2;
  const Viewpoint views[] = {{{-60, kHigh, -40}, {60, 20, 60}},
                             {{60, kHigh, 60}, {-100, 10, -100}},
                             {{0, kHigh, 0}, {150, 0, 0}},
                             {{-100, kHigh, 100}, {-250, 0, 0}}};
  for (const Viewpoint& view : views) {
    studio.Look(view.from, view.at);
    studio.AddToSheet(800, 450);
  }
  studio.SaveSheet("from_the_air", 2);
}

TEST(TownLook, NoStreetViewDrawsMoreThanItsShareOfTriangles) {
  constexpr int kBudget = 45000;
  Studio studio;
  studio.Build([] { BuildTown(); });
  std::vector<Vec3> places = plan::LoopLine(0, 30);
  for (const float along : {-48.0f, -24.0f, 0.0f, 24.0f, 48.0f}) {
    // With `along` at 24 this adds (24, 0, 0), (0, 0, 12), (-96, 0, 24) and (-24, 0, -83); the
    // five values add 20 places to those of the loop.
    places.insert(places.end(),
                  {{along, 0, 0}, {0, 0, along / 2}, {-96, 0, along}, {along - 48, 0, -83}});
  }
  int most = 0;
  for (const Vec3 place : places) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      const Vec3 eye = place + kUp * 1.7f;
      studio.Look(eye, eye + Euler(0, yaw, 0) * kForward);
      // Has to come before LastWork is read, since taking the picture is what does the drawing.
      // The sheet itself is not saved.
      studio.AddToSheet(320, 180);
      most = std::max(most, Graphics::LastWork().triangles);
      // Does not stop at the first view over budget, so one run names them all.
      EXPECT_LE(Graphics::LastWork().triangles, kBudget)
          << place.x << ", " << place.z << " at " << yaw;
    }
  }
  // Puts the highest count into the test report even when the test passes, which shows how much
  // room is left.
  RecordProperty("triangles", most);
}

}  // namespace
