/*
 * Furnishes the rooms of the main building and registers the places where people sit, teach, type
 * or change. Sites named wall have z pointing into the wall, so whatever hangs or stands there has
 * a negative z. Seats follow a common pattern: the furniture is added around a sitter's site,
 * AddStayPoint makes the spot, and the spot is stored in the Spots lists. The positions repeat
 * measurements of the shells in the building code, so a change to a room's size or doors has to be
 * made here too.
 */
#include "content/clips/measures.h"
#include "content/town/college/college.h"
#include "content/town/interiors/decor.h"
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facilities.h"
#include "content/town/kit/shell.h"
#include "content/town/props/furniture.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"
#include "npc/routes/school_event.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/stay_action_event.h"

namespace town {
namespace {

using measures::kDeskHeight;

// Index 0 gets the mathematics lecture, other values the economics one. The index is captured by
// copy, because the drawing function is returned inside the picture and outlives this call. The
// canvas has the same 4 to 1 shape as the board of 5.6 by 1.4 that shows it, so the writing isn't
// stretched.
Picture BlackboardPicture(int index) {
  return {"blackboard " + std::to_string(index), {512, 128}, [=](Drawing& d) {
            const auto chalk = [&](const char* text, Vec2 center, float size,
                                   Color color = kWhite) {
              d.Text(text, center, {.size = size, .color = color});
            };
            d.Fill(kPine.Shaded(0.8f));
            chalk(index == 0 ? "線形代数 第三講" : "日本経済史 第五講", {130, 22}, 22, kYellow);
            chalk(index == 0 ? "Ax = λx" : "商店街と地域のくらし", {135, 60}, 20);
            chalk(index == 0 ? "det(A - λE) = 0" : "需要と供給", {135, 94}, 20);
            d.Stroke(Path::Line({{300, 18}, {300, 108}, {420, 108}}), kWhite, 1.5f);
            d.Stroke(Path::Curve({{308, 98}, {360, 78}, {410, 26}}), kSakura, 2);
            d.Stroke(Path::Curve({{310, 28}, {355, 74}, {412, 96}}), kSky, 2);
            d.Text("レポート提出", {480, 64}, {.size = 17, .color = kWhite, .vertical = true});
          }};
}

// Fills the board with posters 0.7 apart, taking the four designs in turn. A width of 2.2 gives
// three, at -0.65, 0.05 and 0.75; a width of 4.4 gives six, so the first two designs come twice.
// At 0.75 or less there is no room for one.
void PinBoard(const Site& wall, float width) {
  wall.Add(Box({width, 1.1f, 0.04f}, kWood).At({0, 1.75f, -0.02f}));
  RandomSource dice = wall.Dice();
  const Sign posters[] = {{"学園祭", kPink, kWhite},
                          {"部員募集", kYellow, kInk},
                          {"休講", kWhite, kRed},
                          {"就職説明会", kSky, kNavy}};
  size_t next = 0;
  for (float x = 0.45f - width / 2; x < width / 2 - 0.3f; x += 0.7f) {
    // The random height moves a poster by up to 0.1 either way. Its edges stay between 1.3 and
    // 2.2, inside the board, which spans 1.2 to 2.3.
    wall.Show(posters[next++ % std::size(posters)], {x, dice.Between(1.65f, 1.85f), -0.05f},
              {0.46f, 0.7f});
  }
}

/// The month's events, written up by hand, with magnets holding notices at the edge.
Picture ScheduleBoard() {
  return {
      "schedule board", {512, 220}, [](Drawing& d) {
        d.Fill(Color::Grey(0.98f));
        d.Text("今月の行事予定", {256, 22}, {.size = 22, .color = kNavy, .bold = true});
        const char* days[] = {"月", "火", "水", "木", "金"};
        // Two weeks of five days, one after the other: week 1, column 2 is entry 1 * 5 + 2 = 7.
        // The list has to keep ten entries, with an empty string for a day without an event.
        const char* events[] = {"職員会議", "健康診断", "",           "学園祭準備", "定期試験",
                                "",         "公開講座", "就職説明会", "",           "球技大会"};
        for (int column = 0; column < 5; ++column) {
          const float x = 62 + 96.0f * column;
          d.Text(days[column], {x, 54}, {.size = 17, .color = kInk});
          for (int row = 0; row < 2; ++row) {
            const char* event = events[row * 5 + column];
            // Looks at the first character, so an empty entry draws nothing.
            if (*event) {
              // The limit of 88 keeps a long title inside its column, which is 96.8 wide.
              d.Text(event, {x, 96 + 56.0f * row},
                     {.size = 15, .color = row ? kRed : kBlue, .maxLength = 88});
            }
          }
        }
        for (int line = 0; line < 3; ++line) {
          d.Stroke(Path::Line({{14, 70 + 56.0f * line}, {498, 70 + 56.0f * line}}), kSlate, 1.5f);
        }
        // Five columns need six lines. The last falls on 14 + 5 * 96.8 = 498, where the horizontal
        // lines end.
        for (int column = 0; column <= 5; ++column) {
          const float x = 14 + 96.8f * column;
          d.Stroke(Path::Line({{x, 40}, {x, 182}}), kSlate, 1.5f);
        }
        const Color magnets[] = {kRed, kYellow, kGreen, kSky};
        for (int i = 0; i < 4; ++i) {
          const float x = 60 + 120.0f * i;
          d.Fill(Path::Rect({x - 26, 190}, {52, 26}), i % 2 ? kCream : kWhite);
          d.Fill(Path::Circle({x, 192}, 6), magnets[i]);
        }
      }};
}

/// A cabinet with a kettle, a tea caddy and cups on it.
void TeaCorner(const Site& wall) {
  // The returned site lies on top of the cupboards, so the things on it stand at height 0.
  const Site top = Cupboards(wall, 1.2f, kCream, kSilver);
  top.Add(CookingPot(0.1f, 0.2f, kSilver).At({-0.35f, 0, 0}) +
          Cylinder(0.05f, 0.14f, kGreen, 8).At({-0.05f, 0, 0.05f}) + Cup(kWhite).At({0.2f, 0, 0}) +
          Cup(kSky).At({0.34f, 0, 0.04f}) + Cup(kPink).At({0.27f, 0, -0.1f}));
}

/// It stands against the wall, with its lid down and paper ready.
void Copier(const Site& wall) {
  wall.Solid(Block({0.9f, 0.95f, 0.65f}, kSilver).DarkenedBelow().At({0, 0, -0.33f}));
  wall.Add(Block({0.9f, 0.08f, 0.62f}, kStone).At({0, 0.95f, -0.33f}) +
           Block({0.34f, 0.03f, 0.2f}, kCharcoal).At({0.22f, 1.03f, -0.55f}) +
           Block({0.5f, 0.03f, 0.34f}, kWhite).At({-0.35f, 0.7f, -0.78f}) +
           Panel({0.8f, 0.02f}, kSlate).At({0, 0.3f, -0.66f}).Row(2, {0, 0.2f, 0}));
}

/// A red cabinet for the fire hose, with the extinguisher beside it.
void FireCabinet(const Site& wall) {
  // The white strip lies 0.005 before the cabinet's face at -0.16, and the sign another 0.005
  // before that. Surfaces at the same depth would flicker.
  wall.Add(Block({0.7f, 0.9f, 0.16f}, kRed).At({0, 0.9f, -0.08f}) +
           Panel({0.5f, 0.04f}, kWhite).At({0, 1.62f, -0.165f}) +
           Cylinder(0.08f, 0.5f, kRed, 8).At({0.6f, 0, -0.12f}) +
           Cylinder(0.03f, 0.1f, kCharcoal, 6).At({0.6f, 0.5f, -0.12f}));
  wall.Show(Sign{"消火栓", kRed, kWhite}, {0, 1.4f, -0.17f}, {0.5f, 0.16f});
}

}  // namespace

// Expects the site that BuildStairHall uses, with the back wall at z = 10.8 and the side walls at
// 4.8 either way. The exit sign hangs above the back door, at the same x = 1.6.
void FurnishStairHall(const Site& hall, float landing) {
  FireCabinet(hall.At({-0.5f, 0, 10.8f}));
  hall.Show(Sign{"非常口", kGreen, kWhite, true}, {1.6f, 2.45f, 10.76f}, {0.7f, 0.22f});
  PinBoard(hall.At({4.8f, 0, 6.6f}, 90), 2.2f);
  Hang(hall.At({-4.8f, landing, 9.6f}, 270), {Poster::Motif::kStars, "文化祭", kNavy, kYellow});
  Rug(hall.At({-1.3f, 0, 0.9f}), {1.6f, 1}, kSlate, kCharcoal);
}

namespace {

/// `wall` faces the blackboard.
void FurnishTeachersEnd(const Site& wall, int index) {
  wall.Add(Box({5.8f, 1.55f, 0.06f}, kPaleWood).At({0, 1.7f, -0.03f}) +
           Box({5.8f, 0.04f, 0.14f}, kSilver).At({0, 0.93f, -0.09f}));
  // Sits 0.01 before the wooden backing, whose face is at -0.06.
  wall.Show(BlackboardPicture(index), {0, 1.7f, -0.07f}, {5.6f, 1.4f});
  WallClock(wall.At({0, 2.9f, 0}), 0.24f);
  PinBoard(wall.At({-4.2f, 0, 0}), 1.7f);
  wall.Solid(Block({1.1f, 0.95f, 0.5f}, kWood).DarkenedBelow().At({0, 0, -1.75f}));
  wall.Add(Block({1.2f, 0.04f, 0.6f}, kPaleWood).At({0, 0.95f, -1.75f}) +
           Block({0.3f, 0.04f, 0.22f}, kNavy).At({0.2f, 0.99f, -1.7f}));
  // The classroom's entry must exist before this runs, since at() refuses an index out of range.
  // The teacher stands between the board and the lectern, which is 1.75 from the wall, and the
  // half turn makes the site face the class.
  wall.Spots().classrooms.at(index).lectern =
      AddStayPoint(wall.At({0, 0, -0.9f}, 180), "Lectern", {Stay::IsTeach});
}

// Builds one place around the sitter, who looks along z at the desk. It returns the spot without
// registering it, so that the caller decides whether it joins the classroom's list.
Object& StudentDesk(const Site& sitter, std::string name, Color notebook) {
  sitter.Add(Chair(kPaleWood) +
             Tile({0.26f, 0.19f}, notebook).Yawed(8).At({-0.08f, kDeskHeight + 0.004f, 0.42f}));
  DeskAhead(sitter, {0.66f, 0.46f}, kPaleWood);
  Object& spot = AddStayPoint(sitter, std::move(name), {Stay::IsSit});
  SolidSeat(sitter, spot);
  // The bag's place is at x = 0.36, just outside the desk, whose edge is at 0.33.
  spot.Add<DeskOption>().bagT = sitter.Place("BagPlace", {0.36f, 0.55f, 0.5f});
  return spot;
}

/// It holds every student's contact. The wall is just behind the desk.
void RegisterComputer(const Site& sitter) {
  DeskAhead(sitter, {1.2f, 0.65f}, kWhite, kStone);
  sitter.Add(Chair(kWine) + Laptop().At({0, kDeskHeight, measures::kKeyboard.z}));
  sitter.Board({"学生名簿", kYellow, kInk}, {0, 1.4f, 0.95f}, {0.9f, 0.26f}, 0.02f);
  Object& seat = AddStayPoint(sitter, "StudentRegister", {Stay::IsTyping});
  SolidSeat(sitter, seat);
  StayActionEvent& reading =
      AddStayEvent(seat, {"名簿をコピー中…", "Copying the register..."}, 300);
  // Bound to the component that holds it, so the action calls ClassNumberInput on this seat's own
  // event.
  reading.action.Bind(reading, &StayActionEvent::ClassNumberInput);
}

/// Four doors; the site faces them.
void LockerBank(const Site& wall, Color paint) {
  wall.Solid(Block({2, 1.85f, 0.45f}, paint.Shaded(0.7f)).At({0, 0, -0.23f}));
  // Four doors of 0.46, set 0.49 apart, take up 1.93 of the cabinet's width of 2.
  wall.Add((Panel({0.46f, 1.72f}, paint).At({0, 0.95f, -0.46f}) +
            Panel({0.26f, 0.02f}, kSlate).At({0, 1.6f, -0.465f}).Row(3, {0, 0.06f, 0}) +
            Panel({0.04f, 0.14f}, kSlate).At({0.16f, 1, -0.465f}))
               .Row(4, {0.49f, 0, 0}));
  // The pad's far edge, 0.54 ahead of its middle at -1, ends at -0.46, right at the doors.
  Object& pad = AddPad(wall.At({0, 0, -1}), "Locker", {{-1, -0.56f}, {1, 0.54f}}, Use::kChange);
  pad.Add<Locker>();
  wall.Spots().lockers.push_back(pad);
}

}  // namespace

// Places are worked out from the blackboard, not from the room, so the sitters face it. Columns
// lie 1.8 apart around the middle and rows 1.8 apart going back: row 4, column 0 is at x = -3.6, z
// = -11.1 of the board, the window corner at the back. That corner is the special place, and the
// other 24 desks go into the classroom's list.
void FurnishClassroom(const Site& room, int index) {
  constexpr int kColumns = 5, kRows = 5;
  // Everyone faces east, with the windows to their left.
  const Site board = room.At({6.3f, 0, 5.9f}, 90);
  FurnishTeachersEnd(board, index);
  RandomSource dice = room.Dice();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Site sitter = board.At({(column - 2) * 1.8f, 0, -3.9f - 1.8f * row});
      const bool lastByTheWindow = row == kRows - 1 && column == 0;
      if (!lastByTheWindow) {
        // A colour is drawn only for these desks. Another draw in between would change the
        // notebooks that follow.
        room.Spots().classrooms.at(index).desks.push_back(
            StudentDesk(sitter, "Desk", Pick(dice, {kWhite, kSky, kSakura, kMint})));
      } else if (index == 0) {
        // Left out of the desks list, unlike the others, so code that goes through the list
        // doesn't meet it.
        StudentDesk(sitter, "MyDesk", kYellow);
        sitter.At({0, 0, 0.7f}, 90)
            .Blade({"あなたの席", kYellow}, {0, kDeskHeight + 0.07f, 0}, {0.3f, 0.1f}, 0.02f);
      } else {
        PottedPlant(sitter.At({-0.6f, 0, -0.8f}));
      }
    }
  }
  const Site back = room.At({-6.3f, 0, 5.9f}, 270);
  PinBoard(back, 4.4f);
  room.Add(Block({0.4f, 2, 0.06f}, kCream).At({0, 0.8f, 10.72f}).Row(4, {4.05f, 0, 0}), kRibs);
}

void FurnishStaffRoom(const Site& room) {
  for (const float x : {-1.8f, 0.9f}) {
    for (const float yaw : {0.0f, 180.0f}) {
      // The half turn comes before the step back, so the two sitters of a pair end up on opposite
      // sides of z = 6, at 5.03 and 6.97, and face each other across their desks.
      const Site sitter = room.At({x, 0, 6}, yaw).At({0, 0, -0.97f});
      DeskAhead(sitter, {1.4f, 0.7f}, kWhite, kStone);
      sitter.Add(
          Chair(kNavy) + Laptop().At({0, kDeskHeight, measures::kKeyboard.z}) +
          Block({0.06f, 0.28f, 0.22f}, kBlue).At({0.5f, kDeskHeight, 0.8f}).Row(3, {0.07f, 0, 0}) +
          Cylinder(0.04f, 0.09f, kPink, 6).At({-0.4f, kDeskHeight, 0.45f}));
      Object& seat = AddStayPoint(sitter, "StaffDesk", {Stay::IsTyping});
      SolidSeat(sitter, seat);
      // Holds these four seats; the seat at the register computer isn't among them.
      room.Spots().staffDesks.push_back(seat);
    }
  }
  RegisterComputer(room.At({3.85f, 0, 8.9f}, 90));
  for (const float z : {3.0f, 5.2f, 7.4f}) Bookshelf(room.At({-4.8f, 0, z}, 270), 2);
  PinBoard(room.At({4.8f, 0, 6}, 90), 3.6f);
  WallClock(room.At({4.8f, 2.8f, 6}, 90), 0.24f);
  PottedPlant(room.At({4.2f, 0, 10.2f}));

  // The inner face of the corridor wall, turned so that z points into it. The board covers x from
  // -3.1 to -0.1 of the room, clear of the door at 2.
  const Site front = room.At({-1.6f, 0, kWallThickness}, 180);
  front.Add(Box({3, 1.36f, 0.05f}, kSilver).At({0, 1.6f, -0.025f}) +
            Box({3, 0.04f, 0.1f}, kSilver).At({0, 0.92f, -0.06f}));
  front.Show(ScheduleBoard(), {0, 1.6f, -0.055f}, {2.9f, 1.25f});
  TeaCorner(room.At({-4.8f, 0, 1.2f}, 270));
  Copier(room.At({4.8f, 0, 1.3f}, 90));
  room.At({-4.8f, 0, 5.2f}, 270)
      .Board({"教育目標　自主・協調・創造", kWhite, kNavy}, {0, 2.55f, 0}, {3.2f, 0.34f}, 0.03f);
  Hang(room.At({0.4f, 0, kWallThickness}, 180), {Poster::Motif::kBlossom, "四月", kWhite, kRed},
       1.75f, 0.8f);
}

void FurnishToilets(const Site& room, bool ladies) {
  constexpr float kStall = 2.2f;
  const Color paint = ladies ? kPink : kSky;
  for (int i = 0; i < 3; ++i) {
    // Stalls are counted from the back wall at 10.8, with their middles at 9.7, 7.5 and 5.3.
    const Site sitter = room.At({-1.8f, 0, 10.8f - kStall * (i + 0.5f)}, 90);
    // One partition per stall, on the side towards the corridor, is enough: the back wall closes
    // the first stall, and each later one shares the partition before it.
    sitter.Solid(Block({0.06f, 2.1f, 1.8f}, Lerp(paint, kWhite, 0.4f)).At({kStall / 2, 0, 0.4f}),
                 kFloorTiles);
    sitter.Add(Block({0.1f, 2.15f, 0.1f}, kWhite).At({kStall / 2, 0, 1.3f}) +
               Box({0.1f, 0.08f, 1.8f}, kWhite).At({kStall / 2, 2.1f, 0.35f}) +
               Rod({0.45f, 0.7f, -0.42f}, {0.6f, 0.7f, -0.42f}, 0.07f, kWhite));
    (ladies ? room.Spots().ladiesToilets : room.Spots().mensToilets)
        .push_back(Toilet(sitter, ladies ? "Toilet_L" : "Toilet_M"));
  }
  for (const float z : {1.4f, 2.6f}) WashBasin(room.At({-2.3f, 0, z}, 270));
  room.At({2.3f, 0, 2.6f}, 90)
      .Show(Sign{"手を洗おう", paint, kWhite}, {0, 1.6f, -0.01f}, {0.4f, 1.1f});
  PottedPlant(room.At({1.8f, 0, 10.3f}));
  // What follows is for the men's room only.
  if (ladies) return;
  const Site wall = room.At({2.3f, 0, 5}, 90);
  wall.Add(Block({0.45f, 1.1f, 0.3f}, kWhite, 0.08f).At({0, 0.15f, -0.15f}) +
           Panel({0.28f, 0.6f}, kSilver).At({0, 0.75f, -0.305f}));
  // Isn't added to mensToilets, which holds the three stalls.
  AddStayPoint(wall.At({0, 0, -0.7f}), "Toilet_D", {Stay::IsPoseM}, "Toilet_M",
               kSeatRoom.Ahead(0.4f));
}

void FurnishCorridor(const Site& corridor) {
  for (const float side : {-1.0f, 1.0f}) {
    // The banks are 2 wide and cover 3.6 to 5.6 and 6 to 8. That fits between the entrance, which
    // ends at 2.5, and the first window, which starts at 8.6.
    for (const float x : {4.6f, 7.0f})
      LockerBank(corridor.At({side * x, 0, kWallThickness}, 180), side < 0 ? kSky : kSakura);
    PottedPlant(corridor.At({side * 3, 0, 0.6f}));
  }
  PinBoard(corridor.At({-25, 0, 3.8f}), 3);
  PinBoard(corridor.At({3.6f, 0, 3.8f}), 2.2f);
}

}  // namespace town
