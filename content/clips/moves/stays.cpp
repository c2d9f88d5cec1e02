/*
 * Builds the clips for staying in one place: sitting, sleeping, working, washing, eating and
 * training. AddStays() registers them, along with a dance made elsewhere. The eating clips take
 * the body as an argument, so the same hand movements serve a sitter and a stander, and they are
 * sorted by "EatType", kHeldDish and kSeated through nested Motions. The training clips also send
 * a counting event with the name of their state.
 */
#include "content/clips/language/stances.h"
#include "content/clips/measures.h"
#include "content/clips/moves/moves.h"

namespace clips {
namespace {

using namespace measures;

// The wrist is kept 0.04 m above the desk top, so that the palm and not the wrist rests on it.
ArmPose OnDesk(float x, float z) { return Fixed(x, kDeskHeight + 0.04f, z).Palm(kDown); }

ClipPtr Sitting() {
  const Stance glancing = Sit().Back(1, 3).Head(2, 12);
  return Loop(9, {{0, Sit()},
                  {1.8f, Sit().Back(-2).Head(2)},
                  {3.6f, Sit()},
                  {4.4f, glancing},
                  {6, glancing.Back(-2)},
                  {7, Sit().Back(-2).Head(1, -4)}});
}

ClipPtr Lounging() {
  const Stance lounging = ArmsFolded(Sit())
                              .Shifted(0, 0, 0.04f)
                              .Pelvis(-12)
                              .Head(12)
                              .Leg(L, Planted(0.01f, 0.56f, -12))
                              .Leg(R, Planted(0.09f, 0.5f).Turn(10));
  return Sway(4, lounging, lounging.Back(-2).Head(4, 0, 4));
}

Stance Soaking() {
  // Reaching 0.14 m short of kFloorSitReach leaves the knees a little bent.
  return SitOnFloor()
      .Back(-20)
      .Head(2)
      .Leg(Both, Planted(0.06f, kFloorSitReach - 0.14f, -10))
      .Arm(Both, Fixed(0.12f, 0.29f, 0.17f).Palm(kDown));
}

/// Lying on the back, the hands under the head with the elbows out on the floor beside it.
ArmPose PillowedHead() { return AtHead(0.1f, 1.47f, -0.06f).Elbow(40).Palm(kForward); }

ClipPtr Sleeping(const Stance& stance, float height) {
  // Raised first and breathing after, so one lying pose serves both the bed and, with a height of
  // 0, the floor.
  const Stance lying = stance.Raised(height);
  return Sway(4.4f, lying, lying.Shifted(0, 0.004f, 0).Back(2.5f).Head(-2));
}

ClipPtr Typing() {
  return Cycle(2.4f, 72, [](float phase) {
    const auto hand = [](float at) {
      // Cutting off the lower half of the sine leaves the hand resting for half of each tap. On
      // the upper half it lifts by up to 0.015 m while the fingers straighten from a curl of 0.4
      // to 0.15.
      const float tap = std::max(Sine(9 * at), 0.0f);
      return Fixed(kKeyboard + Vec3(0.1f + 0.02f * Sine(2 * at), 0.04f + 0.015f * tap, -0.11f))
          .Pressed()
          .Curl(0.4f - 0.25f * tap)
          .Elbow(-10);
    };
    return Sit()
        .Pelvis(7)
        .Back(3)
        .Head(4 + 2 * Sine(phase), 3 * Cosine(phase))
        .Arm(R, hand(phase))
        .Arm(L, hand(phase + 0.28f));
  });
}

ClipPtr Teaching() {
  const Stance reading = AtEase().Head(10).Arm(L, At(0.1f, 1.08f, 0.24f).Palm(kUp).Open());
  const Stance explaining = reading.Head(-10, -12).Arm(R, At(0.28f, 1.12f, 0.27f).Palm(kUp).Open());
  const Stance stressing = reading.Head(-8, 10).Arm(R, At(0.23f, 1.36f, 0.22f).Curl(0.6f));
  // The left hand keeps its place because the stances all come from reading. Here the turns of 12,
  // 34 and 42 degrees bring the face round by 88; the last key turns only the head back, by 65,
  // while the hand goes on pointing.
  const Stance pointing =
      reading.Pelvis(0, 12).Back(-3, 34).Head(-16, 42).Arm(R, At(0.58f, 1.52f, 0).Open());
  return Loop(8, {{0, reading},
                  {1, reading.Head(2)},
                  {1.7f, explaining},
                  {2.6f, explaining.Back(2, -8).Head(3)},
                  {3.3f, stressing},
                  {3.7f, stressing.Head(8).Arm(R, At(0.23f, 1.28f, 0.28f).Curl(0.6f))},
                  {4.1f, stressing},
                  {5, pointing},
                  {5.7f, pointing.Arm(R, At(0.6f, 1.4f, 0).Open())},
                  {6.6f, pointing.Head(6, -65)}});
}

ClipPtr Waiting() {
  const Stance waiting = AtEase().Arm(R, OnHip());
  return Loop(8, {{0, waiting},
                  {2, waiting.Back(-2).Head(0, -18)},
                  {4, waiting.Head(2, -16)},
                  {6, waiting.Back(-2).Head(-2, 12)}});
}

ClipPtr Showering() {
  return Cycle(3.2f, 64, [](float phase) {
    const auto hand = [](float at) {
      return AtHead(0.14f, 1.54f + 0.025f * Sine(at), 0.03f * Cosine(at))
          .Elbow(10)
          .Palm(kIn)
          .Curl(0.4f);
    };
    return Astride(0.11f)
        .Back(4, 7 * Sine(phase), 3 * Cosine(phase))
        .Head(10 + 8 * Cosine(phase), 0, 6 * Sine(phase))
        .Arm(R, hand(8 * phase))
        .Arm(L, hand(8 * phase + 0.5f));
  });
}

ClipPtr Biting(const Stance& body) {
  // The food stays upright between bites through Holding(kUp), and is tipped back only at the
  // mouth.
  const Stance holding = body.Arm(R, At(0.11f, 1.14f, 0.24f).Holding(kUp).Elbow(-10));
  const Stance biting =
      body.Back(4).Head(5).Arm(R, AtHead(0.08f, 1.42f, 0.19f).Holding({0, 1, -0.5f}).Elbow(-10));
  const Stance chewing = holding.Head(-3).Arm(R, At(0.11f, 1.21f, 0.22f).Holding(kUp).Elbow(-10));
  return Loop(2, {{0, holding},
                  {0.45f, biting},
                  {0.7f, biting.Head(5)},
                  {1.05f, chewing},
                  {1.3f, chewing.Head(6, 0, 4)},
                  {1.55f, chewing.Head(0, 0, 6)}});
}

ClipPtr Drinking(const Stance& body, float seconds) {
  const Stance holding = body.Arm(R, At(0.13f, 1.1f, 0.24f).Holding(kUp).Elbow(-10));
  const Stance sipping =
      body.Back(-3).Head(-10).Arm(R, AtHead(0.08f, 1.355f, 0.2f).Holding({0, 0.6f, -1}));
  // `seconds` has to be more than 1.8, the time of the last key. The rest is a pause with the cup
  // held: 0.4 s when it is 2.2, and 1.7 s when it is 3.5.
  return Loop(
      seconds,
      {{0, holding}, {0.5f, sipping}, {1.3f, sipping.Back(-3).Head(-12)}, {1.8f, holding.Head(4)}});
}

/// A dish on the open right hand below the chest, and the left hand taking from it to the lips.
ClipPtr EatingFromDish(const Stance& body) {
  const Stance carrying =
      body.Arm(R, At(0.12f, 1.15f, 0.22f).Palm(kUp).Fingers({-0.4f, 0, 1}).Open().Elbow(-8));
  // The negative side value takes the left hand across the middle of the body to the dish on the
  // right. The keys all build on carrying, so the dish itself stays level.
  const ArmPose atDish = At(-0.05f, 1.27f, 0.24f).Palm({0.3f, -1, 0}).Fingers({0, -1, 0.8f});
  const Stance taking = carrying.Head(16).Arm(L, atDish.Curl(0.55f));
  const Stance lifting = carrying.Head(6).Arm(L, atDish.Curl(0.85f));
  const Stance tasting = carrying.Head(-2).Arm(
      L,
      AtHead(0.07f, 1.36f, 0.185f).Palm({0.4f, 0, -1}).Fingers({-0.6f, 0.4f, -0.6f}).Curl(0.85f));
  const Stance chewing = carrying.Head(8).Arm(L, At(0.03f, 1.2f, 0.2f).Palm(kDown).Curl(0.5f));
  // The first pose comes back at 1.8 s, which rests the hand at the dish for 0.2 s before the loop
  // starts again.
  return Loop(2, {{0, taking},
                  {0.25f, lifting},
                  {0.55f, tasting},
                  {0.8f, tasting.Head(3)},
                  {1.2f, chewing},
                  {1.5f, chewing.Head(2, 0, 5)},
                  {1.8f, taking}});
}

/// From the dish on the table to the mouth; `stoop` brings the head down to meet it.
ClipPtr Dining(float stoop, const ArmPose& left) {
  const Stance table = Sit().Pelvis(7).Arm(L, left);
  // Fixed to the dish's place on the table, so leaning the trunk does not drag the hand off it;
  // the mouth end uses AtHead() and follows the stoop.
  const ArmPose atDish = Fixed(kDish + Vec3(0.1f, 0.13f, -0.09f)).Palm({-0.5f, -1, 0}).Curl(0.7f);
  const Stance picking = table.Back(6).Head(20).Arm(R, atDish);
  // With a stoop of 18 the back bends by 22 degrees here and eases by 6 at the next key. With 0 it
  // bends by 4 and stays.
  const Stance eating = table.Back(4 + stoop).Head(6).Arm(
      R, AtHead(0.07f, 1.35f, 0.17f).Palm({-0.4f, 0, -1}).Curl(0.7f));
  const Stance chewing = table.Arm(R, OnDesk(0.17f, 0.3f).Curl(0.7f));
  return Loop(3.4f, {{0, picking},
                     {0.4f, picking.Arm(R, atDish.Elbow(18).Curl(0.9f)).Head(3)},
                     {1, eating},
                     {1.5f, eating.Back(-stoop / 3).Head(-4)},
                     {2.1f, chewing},
                     {2.4f, chewing.Head(6)},
                     {2.7f, chewing.Head(0, 0, 5)}});
}

Motion EatingSeated() {
  // The left arm is an argument because Dining() sets it for the whole loop. Type 4 passes the arm
  // of Sit() itself, index 0 being the left, and so leaves it in the lap pose.
  return {"EatType",
          {{0, Biting(Sit())},
           {1, Drinking(Sit(), 3.5f)},
           {2, Dining(2, OnDesk(0.17f, 0.31f).Curl(0.8f))},
           {3, Dining(18, OnDesk(0.12f, 0.35f).Palm(kIn).Curl(0.3f))},
           {4, Dining(0, Sit().arms[0])}}};
}

Motion EatingStanding() {
  // A dish in hand overrides "EatType". Without a dish, row 2 repeats the bite; without that row
  // Drinking() would be the last one and the nearest to any higher type.
  return {kHeldDish,
          {{0,
            {"EatType",
             {{0, Biting(Stand())},
              {1, Drinking(Stand().Arm(L, OnHip()), 2.2f)},
              {2, Biting(Stand())}}}},
           {1, EatingFromDish(Stand())}}};
}

ClipPtr PushUps() {
  // The hands under the shoulders and the elbows tucked back along the body, so that at the
  // bottom the chest stops a hand's breadth off the mat with the face looking ahead.
  const Stance plank = Stand()
                           .Leg(Both, Planted(0.07f, -0.945f, 80))
                           .Arm(Both, Fixed(0.2f, 0.035f, 0.38f).Pressed().Elbow(-30));
  // Hands and feet are set once in plank, and only the hips, pelvis and head differ between the
  // two ends, so nothing slides on the mat.
  const Stance up = plank.Hips(0, 0.38f, 0).Pelvis(72).Head(-22);
  const Stance down = plank.Hips(0, 0.235f, 0.035f).Pelvis(85).Head(-34);
  ClipPtr clip = Loop(1.5f, {{0, up}, {0.65f, down}, {0.8f, down}, {1.3f, up}});
  // Counted when the arms are straight again at 1.3 s, so a push-up broken off halfway is not
  // counted. The last argument repeats the state's name in AddStays(); rename both together.
  clip->Send(1.3f, "CountTraining", "IsPushUps");
  return clip;
}

ClipPtr Squats() {
  const Stance up = Astride(0.15f).Arm(Both, Swung(8, 40).Fist());
  // The hips go back 0.2 m as they sink, and the arms swing forward to balance them. The feet keep
  // the place that Astride() gave them.
  const Stance down = up.Hips(0, 0.52f, -0.2f)
                          .Pelvis(32)
                          .Back(-4)
                          .Head(-24)
                          .Arm(Both, Swung(112, 6, 0).Palm(kDown).Open());
  ClipPtr clip = Loop(1.7f, {{0, up}, {0.7f, down}, {0.85f, down}, {1.5f, up}});
  // As with the push-ups, the count goes out on the key that is upright again.
  clip->Send(1.5f, "CountTraining", "IsSquat");
  return clip;
}

}  // namespace

void AddStays(AnimatorLayer& layer) {
  const Stance handsOnBelly = LieOnBack().Arm(Both, At(0.08f, 1.04f, 0.125f).Palm(kBack).Elbow(45));
  // The raised right knee sets this sleeper, who lies on the floor, apart from the ones in bed.
  const Stance dozing =
      LieOnBack().Head(10).Arm(Both, PillowedHead()).Leg(R, Planted(0.08f, 0.55f));
  // Kept in a variable because it is used twice: under "IsSitEat" as it is, and under "IsEat" as
  // the seated row without a dish.
  const Motion seatedMeal = EatingSeated();

  layer.Add("IsSit", Sitting()).staggered = true;
  layer.Add("IsSitB", Breathing(Soaking()));
  layer.Add("IsSitC", Lounging()).staggered = true;
  layer.Add("IsSleep", Sleeping(handsOnBelly.Head(6), kBedHeight));
  layer.Add("IsSleepB", Sleeping(LieOnSide(), kBedHeight));
  layer.Add("IsSleepC", Sleeping(dozing, 0));
  layer.Add("IsTyping", Typing()).staggered = true;
  layer.Add("IsTeach", Teaching());
  layer.Add("IsPoseM", Waiting()).staggered = true;
  // The tests run from the outside in: kSeated, then kHeldDish, then "EatType". "IsSitEat" skips
  // the first two, so a held dish makes no difference there.
  const Motion seatedSnack = {kHeldDish, {{0, seatedMeal}, {1, EatingFromDish(Sit())}}};
  layer.Add("IsEat", {kSeated, {{0, EatingStanding()}, {1, seatedSnack}}}).walksAlong = true;
  layer.Add("IsShower", Showering());
  layer.Add("IsDrink", Drinking(AtEase().Arm(L, OnHip()), 4)).walksAlong = true;
  layer.Add("IsDance", Dance(0));
  layer.Add("IsPushUps", PushUps());
  layer.Add("IsSquat", Squats());
  layer.Add("IsSitEat", seatedMeal);
}

}  // namespace clips
