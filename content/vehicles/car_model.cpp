/*
 * Turns the measures in a CarStyle into a car's shapes and hangs them under a chassis object.
 * ModelCar makes a short-lived Coachwork, which derives the bodywork from the style, and adds
 * separate parts where a shape needs its own finish or switch: painted body, glass, burning lamps,
 * brake lights. Z runs forward, Y up and X to the right. A style needs at least one seat row,
 * since the first row places the dashboard, the middle pillar and the steering wheel.
 */
#include "content/vehicles/car_model.h"

#include "content/clips/measures.h"

using namespace palette;
using namespace vehicle_parts;

namespace {

constexpr float kSill = 0.2f;
constexpr float kFlank = 0.17f;  // the thickness of a door
constexpr float kPillar = 0.07f;

/// Models one car: two flanks with a hollow between them, and a glasshouse on top.
class Coachwork {
 public:
  explicit Coachwork(const CarStyle& style) : s_(style) {}

  Shape Body() const {
    const bool closed = s_.roof != CarStyle::Roof::kOpen;
    return Tub() + Trim() + Windscreen() + (closed ? Roof() + RearWindow() : RollHoops()) +
           Interior() + Front() + Rear() +
           (s_.roof == CarStyle::Roof::kPolice ? LightBar() : Shape());
  }

  Shape Glass() const {
    const Vec3 mirror(-1, 1, 1);
    Shape glass;
    // The corners of each pane turn the same way as seen from outside the car: here up the right
    // edge, across, and down the left. Reversing them would face the pane inwards, which is why
    // RearGlass starts from the other side.
    glass.AddFace(
        {Foot(s_.cowl), Top(s_.roofFront), Top(s_.roofFront) * mirror, Foot(s_.cowl) * mirror},
        kSky);
    if (s_.roof == CarStyle::Roof::kOpen) return glass;
    Shape side;
    side.AddFace({Foot(s_.deck), Top(s_.roofRear), Top(s_.roofFront), Foot(s_.cowl)}, kSky);
    return glass + side.MirroredX();
  }

  /// Of a closed car.
  Shape RearGlass() const {
    const Vec3 mirror(-1, 1, 1);
    Shape glass;
    glass.AddFace(
        {Foot(s_.deck) * mirror, Top(s_.roofRear) * mirror, Top(s_.roofRear), Foot(s_.deck)},
        kSky.Shaded(0.7f));
    return glass;
  }

  // Called for the dark lamps in the body and again for the burning ones in ModelCar, so both
  // copies share one place and size, and a small shift is enough to lay one over the other.
  Shape Headlamps(Color lens) const {
    const Shape lamp = s_.roundLamps
                           ? RoundLamp(0.105f, lens)
                           : shape::Box({0.3f, 0.12f, 0.1f}, lens, 0.03f).At({0, 0, -0.02f});
    return lamp.At({side_ * 0.66f, s_.noseHeight - 0.14f, nose_ + 0.005f}).MirroredX();
  }

  Shape TailLamps(Color lens) const {
    const Vec3 size = s_.roundLamps ? Vec3(0.17f, 0.17f, 0.1f) : Vec3(0.32f, 0.12f, 0.1f);
    return shape::Box(size, lens, 0.035f)
        .At({side_ * 0.66f, s_.beltHeight - 0.22f, -nose_ + 0.015f})
        .MirroredX();
  }

 private:
  // Every pillar and pane runs between these two points, so that glass and frame meet. The cabin
  // leans in by 0.1 from foot to top, and both ends are sunk a little into the bodywork: on the
  // hatchback the line goes from (0.68, 0.91) to (0.58, 1.56).
  Vec3 Foot(float z) const { return {side_ - 0.1f, s_.beltHeight - 0.02f, z}; }
  Vec3 Top(float z) const { return {side_ - 0.2f, s_.roofHeight - 0.06f, z}; }

  /// The side view: with the hollow of the cabin, or else with the wheel arches.
  std::vector<Vec2> Profile(bool hollow) const {
    const float arch = s_.wheelRadius + 0.06f;
    // Points are (z, y), from the nose over the bonnet to the tail and back underneath, in one
    // unbroken round. Each group has to go in at its place on that path, rear axle before front,
    // or the outline crosses itself.
    std::vector<Vec2> outline{{nose_ - 0.06f, kSill + 0.04f},
                              {nose_, kSill + 0.16f},
                              {nose_, s_.noseHeight - 0.1f},
                              {nose_ - 0.05f, s_.noseHeight - 0.02f},
                              {nose_ - 0.2f, s_.noseHeight + 0.04f},
                              {(nose_ + s_.cowl) / 2, Lerp(s_.noseHeight, s_.beltHeight, 0.72f)},
                              {s_.cowl, s_.beltHeight}};
    if (hollow) {
      // The cabin floor stops 0.04 short of the wheel arches even where the windscreen or the deck
      // lies beyond them. On the hatchback the arch is 0.35, so the floor runs from -0.76 to 0.76
      // although the cowl is at 0.92.
      const float bulkhead = std::max(s_.deck, -s_.wheelbase / 2 + arch + 0.04f);
      const float firewall = std::min(s_.cowl, s_.wheelbase / 2 - arch - 0.04f);
      outline.insert(outline.end(), {{firewall, CarStyle::kFloor},
                                     {bulkhead, CarStyle::kFloor},
                                     {s_.deck + 0.02f, s_.beltHeight - 0.12f}});
    }
    outline.insert(outline.end(), {{s_.deck, s_.beltHeight},
                                   {-nose_ + 0.07f, s_.beltHeight - 0.03f},
                                   {-nose_, s_.beltHeight - 0.12f},
                                   {-nose_, kSill + 0.16f},
                                   {-nose_ + 0.06f, kSill + 0.04f}});
    if (hollow) return outline;
    for (const float axle : {-s_.wheelbase / 2, s_.wheelbase / 2}) {
      outline.push_back({axle - arch, kSill});
      for (const Vec2 point : shape::Arc({axle, s_.wheelRadius}, arch, 180, 0, 8)) {
        outline.push_back(point);
      }
      outline.push_back({axle + arch, kSill});
    }
    return outline;
  }

  Shape Tub() const {
    const Shape flank = shape::ExtrudeSide(Profile(false), kFlank, FlankPaint(), 0.055f)
                            .At({side_ - kFlank / 2, 0, 0});
    // The flanks carry the wheel arches and the middle does not, so an arch is a recess 0.1 deep,
    // ending at the side of the middle. The middle reaches 0.07 into the flanks, which leaves no
    // gap between them.
    const float inner = side_ - kFlank + 0.07f;
    const Shape middle = shape::ExtrudeSide(Profile(true), 2 * inner, s_.paint);
    const float arch = s_.wheelRadius + 0.07f;
    // A dark panel closes the back of each arch. It lies 0.003 proud of the middle so that the two
    // surfaces do not flicker, and reaches 0.01 beyond the opening at the top and sides, which
    // hides its edges behind the flank. On the hatchback it ends at a height of 0.65, the opening
    // at 0.64.
    const Shape wheelWell =
        shape::Panel({2 * arch, s_.wheelRadius + arch - kSill}, kInk)
            .Yawed(-90)
            .At({inner + 0.003f, (s_.wheelRadius + arch + kSill) / 2, s_.wheelbase / 2});
    return (flank.MirroredX() + middle).DarkenedBelow(0.82f) + wheelWell.MirroredZ().MirroredX();
  }

  Color FlankPaint() const { return s_.roof == CarStyle::Roof::kPolice ? kCharcoal : s_.paint; }

  Shape Trim() const {
    const Color seam = FlankPaint().Shaded(0.62f);
    // Keeps the sill strip, the seams and the handles between the wheel arches. On the hatchback
    // this is 0.76: the rear row would put its seam at -0.96 and is held at -0.76.
    const float doorsEnd = s_.wheelbase / 2 - s_.wheelRadius - 0.1f;
    Shape trim = shape::Box({0.05f, 0.08f, 2 * doorsEnd}, kSlate, 0.015f)
                     .At({side_ - 0.02f, kSill + 0.04f, 0});
    const auto addSeam = [&](float z) {
      trim += shape::Span({side_ - 0.01f, kSill + 0.08f, z},
                          {side_ + 0.002f, s_.beltHeight - 0.05f, z + 0.014f}, seam);
    };
    addSeam(std::min(doorsEnd, s_.cowl - 0.1f));
    for (const float row : s_.seatRows) {
      const float rearEdge = std::max(row - 0.3f, -doorsEnd);
      addSeam(rearEdge);
      trim += shape::Box({0.04f, 0.035f, 0.15f}, kSilver, 0.01f)
                  .At({side_, s_.beltHeight - 0.14f, rearEdge + 0.15f});
    }
    trim += shape::Box({0.17f, 0.11f, 0.07f}, s_.roofPaint, 0.025f)
                .At({side_ + 0.02f, s_.beltHeight + 0.07f, s_.cowl - 0.2f});
    if (s_.roof == CarStyle::Roof::kPolice) {
      trim += shape::Disc(0.09f, kGold, 5).Yawed(-90).At({side_ + 0.004f, 0.58f, 0.25f});
    }
    return trim.MirroredX();
  }

  Shape Pillar(float foot, float top, float depth, Color color) const {
    return shape::Beam(Foot(foot), Top(top), {kPillar, depth}, color).MirroredX();
  }

  Shape Windscreen() const {
    const Vec3 top = Top(s_.roofFront);
    return Pillar(s_.cowl, s_.roofFront, kPillar, s_.roofPaint) +
           shape::Box({2 * top.x + kPillar, 0.05f, 0.07f}, s_.roofPaint, 0.015f)
               .At({0, top.y, top.z}) +
           shape::Box({2 * side_ - 0.24f, 0.03f, 0.08f}, kCharcoal).At({0, s_.beltHeight, s_.cowl});
  }

  Shape Roof() const {
    const float eave = s_.roofHeight - 0.08f;
    const float front = s_.roofFront + 0.07f;
    const float rear = s_.roofRear - 0.09f;
    // The crown is drawn 0.35 in from both ends, so the roof has to be longer than 0.7 or the
    // outline folds over. The eave lies 0.02 below Top(), which buries the ends of the pillars.
    const Shape roof = shape::ExtrudeSide({{front, eave},
                                           {front - 0.08f, eave + 0.07f},
                                           {front - 0.35f, eave + 0.11f},
                                           {rear + 0.35f, eave + 0.11f},
                                           {rear + 0.06f, eave + 0.07f},
                                           {rear, eave}},
                                          2 * Top(0).x + 0.12f, s_.roofPaint, 0.035f);
    // The same 0.3 behind the front row as the door seam in Trim, so the middle pillar stands over
    // the gap between the doors.
    const float middle = s_.seatRows.front() - 0.3f;
    return roof + Pillar(middle, middle - 0.03f, 0.09f, kCharcoal) +
           Pillar(s_.deck + 0.06f, s_.roofRear + 0.03f, 0.17f, s_.roofPaint);
  }

  /// Seen from behind, a rear window needs its seals, its heater wires and a shelf under it to
  /// look glazed rather than open.
  Shape RearWindow() const {
    const Vec3 mirror(-1, 1, 1);
    const Vec3 inward(0, -0.012f, 0.012f);
    const auto across = [&](float t, float inset, float depth, Color color) {
      const Vec3 at = Lerp(Foot(s_.deck), Top(s_.roofRear), t) + inward;
      const Vec3 end(at.x - inset, at.y, at.z);
      return shape::Beam(end * mirror, end, {depth, depth * 0.6f}, color);
    };
    Shape window = across(0, 0, 0.05f, kInk) + across(1, 0, 0.05f, kInk);
    for (const float t : {0.3f, 0.45f, 0.6f, 0.75f}) window += across(t, 0.12f, 0.008f, kWine);
    const float inside = s_.width / 2 - kFlank;
    return window + shape::Span({-inside, s_.beltHeight - 0.07f, s_.deck},
                                {inside, s_.beltHeight - 0.02f, s_.seatRows.back() - 0.42f},
                                kSlate);
  }

  Shape RollHoops() const {
    const Shape hoop = shape::Tube(
        shape::Curve({{-0.17f, 0, 0}, {-0.13f, 0.22f, 0}, {0.13f, 0.22f, 0}, {0.17f, 0, 0}}),
        0.025f, kSilver);
    return hoop.At({s_.Seats().front().x, s_.beltHeight - 0.02f, s_.deck - 0.06f}).MirroredX();
  }

  Shape LightBar() const {
    return shape::Block({0.95f, 0.04f, 0.22f}, kSilver).At({0, s_.roofHeight + 0.02f, 0});
  }

  Shape Interior() const {
    const Shape seat =
        shape::Block({0.48f, measures::kCarSeatHeight - 0.02f, 0.46f}, s_.upholstery, 0.05f) +
        shape::Block({0.48f, 0.56f, 0.11f}, s_.upholstery, 0.045f)
            .Turned(Vec3(-12, 0, 0))
            .At({0, 0.15f, -0.23f}) +
        shape::Block({0.24f, 0.16f, 0.09f}, s_.upholstery, 0.035f).At({0, 0.7f, -0.36f});
    const float inside = s_.width - 2 * kFlank;
    Shape interior = shape::Span({-inside / 2, s_.beltHeight - 0.24f, s_.seatRows.front() + 0.5f},
                                 {inside / 2, s_.beltHeight + 0.02f, s_.cowl}, kSlate, 0.04f);
    interior += shape::Span({-inside / 2, kSill, s_.seatRows.back() - 0.2f},
                            {inside / 2, CarStyle::kFloor + 0.01f, s_.cowl - 0.2f}, kCharcoal);
    for (const Vec3 place : s_.Seats()) interior += seat.At(place);
    return interior;
  }

  Shape Bumper(float z) const {
    const Color plate = s_.length < 3.5f ? kYellow : kWhite;
    // Points away from the car at either end, so one set of offsets serves both: the bumper's face
    // lies 0.06 beyond z, the plate's 0.075 and that of its signs 0.078.
    const float out = z > 0 ? 1 : -1;
    return shape::Box({s_.width - 0.03f, 0.14f, 0.2f}, s_.roundLamps ? kSilver : kSlate, 0.05f)
               .At({0, kSill + 0.13f, z - out * 0.04f}) +
           shape::Box({0.32f, 0.15f, 0.02f}, plate).At({0, kSill + 0.17f, z + out * 0.065f}) +
           shape::Box({0.045f, 0.07f, 0.02f}, kPine)
               .Row(4, {0.06f, 0, 0})
               .At({0, kSill + 0.16f, z + out * 0.068f});
  }

  Shape Front() const {
    const Vec3 grille(0, s_.noseHeight - 0.16f, nose_ - 0.01f);
    return Bumper(nose_) + Headlamps(kWhite) +
           shape::Box({0.52f, 0.13f, 0.05f}, kInk, 0.02f).At(grille) +
           shape::Box({0.48f, 0.016f, 0.06f}, kSilver).Row(2, {0, 0.045f, 0}).At(grille);
  }

  Shape Rear() const {
    const Vec3 panel(0, s_.beltHeight - 0.22f, -nose_ + 0.01f);
    // The shadowed underside, which keeps a car seen from behind from floating over the road.
    const Shape valance = shape::Span({-side_ + 0.22f, 0.12f, -nose_ + 0.1f},
                                      {side_ - 0.22f, kSill + 0.06f, -nose_ + 0.16f}, kInk, 0.02f);
    return Bumper(-nose_) + TailLamps(kWine) + valance +
           shape::Box({side_ * 1.32f + 0.26f + (s_.roundLamps ? 0 : 0.1f), 0.2f, 0.05f}, kSlate,
                      0.02f)
               .At(panel) +
           shape::Box({0.3f, 0.035f, 0.07f}, kSilver, 0.01f).At(panel) +
           shape::Rod({0.45f, kSill + 0.02f, -nose_ + 0.2f}, {0.45f, kSill + 0.02f, -nose_ - 0.07f},
                      0.035f, kStone, 8);
  }

  // Held by reference, so the style has to outlive the Coachwork. It must also stay declared
  // before nose_ and side_, whose initialisers read it.
  const CarStyle& s_;
  float nose_ = s_.length / 2;
  float side_ = s_.width / 2;
};

Object& AddSteeringWheel(Object& chassis, Vec3 driver) {
  const float radius = measures::kSteeringWheelRadius;
  const Shape wheel = shape::Torus(radius, 0.018f, kInk, 14, 4).Turned(Vec3(90, 0, 0)) +
                      shape::Box({2 * radius, 0.04f, 0.02f}, kCharcoal) +
                      shape::Rod({}, {0, 0, 0.2f}, 0.035f, kCharcoal);
  // The tilt of 20 degrees belongs to the column and not to the wheel, so the returned wheel can
  // be turned about its own Z axis without disturbing the tilt.
  Object& column = chassis.AddChild("Column", driver + measures::kSteeringWheel, Euler(20, 0, 0));
  return AddPart(column, "SteeringWheel", wheel);
}

}  // namespace

std::vector<Vec3> CarStyle::Seats() const {
  std::vector<Vec3> seats;
  // Row by row, right seat before left. The hatchback gives x = 0.312 and -0.312 at z = 0.12, then
  // the same pair at -0.66.
  for (const float row : seatRows) {
    for (const float side : {1, -1}) seats.push_back({side * width * 0.2f, kFloor, row});
  }
  return seats;
}

// Takes 0 to 3: odd is right, below 2 is front, the same split that AddWheel uses to choose the
// steered wheels. On the hatchback wheel 1 lands at (0.72, 0.29, 1.15).
Vec3 CarStyle::Hub(int wheel) const {
  // A little proud of the flanks, so that a car seen from straight behind stands on them.
  return {(wheel % 2 ? 1 : -1) * (width / 2 - kTyreWidth / 2 + 0.04f), wheelRadius,
          (wheel < 2 ? 1 : -1) * wheelbase / 2};
}

CarStyle CarStyle::Hatchback() {
  return {.paint = Color::Hex(0x7FD3C4),
          .roofPaint = kWhite,
          .upholstery = kPeach,
          .length = 3.4f,
          .width = 1.56f,
          .wheelbase = 2.3f,
          .wheelRadius = 0.29f,
          .noseHeight = 0.76f,
          .beltHeight = 0.93f,
          .roofHeight = 1.62f,
          .cowl = 0.92f,
          .roofFront = 0.52f,
          .roofRear = -1.3f,
          .deck = -1.55f,
          .seatRows = {0.12f, -0.66f},
          .roundLamps = true};
}

CarStyle CarStyle::Saloon() {
  return {.paint = kBlue,
          .roofPaint = kBlue,
          .upholstery = kCream,
          .length = 4.3f,
          .width = 1.7f,
          .wheelbase = 2.65f,
          .wheelRadius = 0.32f,
          .noseHeight = 0.72f,
          .beltHeight = 0.92f,
          .roofHeight = 1.56f,
          .cowl = 0.98f,
          .roofFront = 0.45f,
          .roofRear = -0.98f,
          .deck = -1.45f,
          .seatRows = {0.15f, -0.68f}};
}

CarStyle CarStyle::Roadster() {
  // An open car still needs its roof measures: roofHeight and roofFront place the top of the
  // windscreen, and the upper box of the hull in BuildCar runs back to roofRear.
  return {.paint = kRed,
          .roofPaint = kSilver,
          .upholstery = kPaleWood,
          .length = 3.8f,
          .width = 1.68f,
          .wheelbase = 2.35f,
          .wheelRadius = 0.31f,
          .noseHeight = 0.68f,
          .beltHeight = 0.84f,
          .roofHeight = 1.3f,
          .cowl = 0.55f,
          .roofFront = 0.25f,
          .roofRear = -0.6f,
          .deck = -0.78f,
          .seatRows = {-0.3f},
          .roundLamps = true,
          .roof = Roof::kOpen};
}

CarStyle CarStyle::Police() {
  // Starts from a copy of the saloon, so a change to its measures reaches the police car too. The
  // dark flanks come from FlankPaint, not from paint.
  CarStyle style = Saloon();
  style.paint = style.roofPaint = kWhite;
  style.upholstery = kSlate;
  style.roof = Roof::kPolice;
  return style;
}

Shape CarWheelShape(const CarStyle& style) {
  return Wheel(style.wheelRadius, CarStyle::kTyreWidth, style.roundLamps ? kWhite : kSilver);
}

CarModel ModelCar(Object& chassis, const CarStyle& style) {
  const Coachwork coachwork(style);
  AddPart(chassis, "Body", coachwork.Body());
  AddPart(chassis, "Glass", coachwork.Glass(), {}, Finish::kGlass);
  if (style.roof != CarStyle::Roof::kOpen) {
    AddPart(chassis, "RearGlass", coachwork.RearGlass(), {}, Finish::kTinted);
  }

  // A burning lamp lies just in front of the dark one.
  constexpr Vec3 kProud{0, 0, 0.006f};
  Object& lights = chassis.AddChild("Lights");
  Shape lamps = coachwork.Headlamps(kLamp).At(kProud) + coachwork.TailLamps(kRed).At(-kProud);
  if (style.roof == CarStyle::Roof::kPolice) {
    lamps += shape::Block({0.38f, 0.12f, 0.2f}, kRed, 0.04f)
                 .At({0.27f, style.roofHeight + 0.06f, 0})
                 .MirroredX();
  }
  AddPart(lights, "Lamps", lamps, {}, Finish::kLit);
  AddBeam(lights, {0, 1.4f, style.length / 2});
  // Twice as far out as the burning tail lamps, 0.012 against 0.006, so that braking shows over
  // them.
  Object& brakeLights = AddPart(chassis, "BrakeLights", coachwork.TailLamps(Color::Hex(0xFF9A80)),
                                -2.0f * kProud, Finish::kLit);
  brakeLights.SetActive(false);
  return {AddSteeringWheel(chassis, style.Seats().front()), lights, brakeLights};
}
