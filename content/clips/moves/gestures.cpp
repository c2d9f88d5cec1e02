/*
 * Builds gesture clips and registers them as states of an animator layer under names such as
 * "IsTalkA". The clip functions mostly set up a few named stances, derive variants by chained
 * calls and hand timed keys to Loop, Once or Sway. The chained calls leave a const stance as it
 * was, so one base serves several keys and the limbs not mentioned stay alike between them.
 * AddGestures() collects the clips of the unnamed namespace, while RisingFromDuck() and
 * Flustered() go straight to callers. State and event names are plain strings, so the compiler
 * does not catch a misspelt one.
 */
#include "content/clips/language/stances.h"
#include "content/clips/moves/moves.h"

namespace clips {
namespace {

ClipPtr Chatting() {
  const Stance offering = Stand().Head(-2, 0, 5).Arm(R, At(0.37f, 1.15f, 0.25f).Palm(kUp).Open());
  const Stance nodding = Stand().Back(3).Head(10).Arm(R, At(0.17f, 1.04f, 0.24f).Palm(kIn));
  // The last key lies at 1.05 s of a 1.5 s loop, which leaves 0.45 s for the way back to nodding,
  // as long as the way out. Keys have to stay below the loop's length.
  return Loop(1.5f,
              {{0, nodding}, {0.45f, offering}, {0.75f, offering.Head(9)}, {1.05f, offering}});
}

ClipPtr Flattered() {
  const Stance bashful = AtEase().Back(4).Head(10, -10, -10).Arm(L, BehindBack());
  return Sway(0.5f, bashful.Arm(R, BehindHead().Curl(0.3f)),
              bashful.Head(3).Arm(R, AtHead(0.1f, 1.5f, -0.11f).Elbow(15).Palm(kForward)));
}

ClipPtr Heartened() {
  const Stance ready =
      Astride(0.12f).Shifted(0, -0.06f, 0).Back(8).Arm(Both, At(0.15f, 1.16f, 0.2f).Fist());
  // The shift of 0.06 undoes the -0.06 in ready, so the cheer stands at the height of Astride(),
  // and the dip at 0.35 s lies 0.1 m below it.
  const Stance cheering =
      ready.Shifted(0, 0.06f, 0).Back(-14, 0, -6).Head(-12).Arm(R, At(0.25f, 1.74f, 0.08f).Fist());
  return Loop(1.5f, {{0, ready},
                     {0.35f, ready.Shifted(0, -0.04f, 0).Head(8)},
                     {0.58f, cheering, kSlowing},
                     {1.15f, cheering.Back(2)}});
}

ClipPtr Offended() {
  const Stance fuming =
      Astride(0.13f).Pelvis(8).Back(8).Head(-14).Arm(Both, Swung(-22, 8, 20).Fist().Shrug(12));
  const Stance foot = fuming.Shifted(-0.05f, 0, 0).Back(-10).Leg(R, Free(0.13f, 0.3f, 0.06f));
  // Derived from fuming and not from foot, so that the right foot comes back to its own place on
  // the floor. It drops from 0.3 m in 0.12 s, speeding up on the way.
  const Stance stamped = fuming.Shifted(0, -0.05f, 0).Back(6);
  return Loop(0.7f, {{0, fuming}, {0.28f, foot}, {0.4f, stamped, kSpeeding}});
}

/// A short peck, with the hands behind the back, and then a shy sway.
ClipPtr Peck() {
  const Stance shy = HandsBehindBack(Stand()).Head(8, 0, 6);
  // Only the faces meet: the two stand 0.4 m apart, and the hips draw back as the head goes in.
  const Stance leaning = shy.Shifted(0, 0.02f, -0.04f)
                             .Pelvis(7)
                             .Back(6)
                             .Head(-18, 0, 8)
                             .Leg(Both, Planted(0.07f, 0, 22));
  const Stance glad = shy.Head(6).Leg(L, Planted(0.05f, -0.2f, 40));
  // The two equal keys hold the lean from 1.7 to 2.1 s; with one of them gone the heads would part
  // at once.
  return Once({{0, shy},
               {1.1f, shy.Back(0, 8).Head(-6)},
               {1.7f, leaning},
               {2.1f, leaning},
               {2.6f, shy},
               {3.3f, glad.Back(0, -10).Head(0, -14)},
               {4.1f, glad.Back(0, 8).Head(-4, 4, 8)},
               {5, shy}});
}

/// A deep bow with one hand held out, and a peep at the answer.
ClipPtr AskingOut() {
  const Stance nervous = Stand().Head(8).Arm(R, At(0.04f, 1.2f, 0.14f).Fist());
  const Stance bowing = Stand()
                            .Shifted(0, 0, -0.13f)
                            .Pelvis(42)
                            .Back(12)
                            .Head(12)
                            .Arm(R, Fixed(0.1f, 0.9f, 0.44f).Palm(kIn).Open())
                            .Arm(L, Swung(5, 6, 4).Open());
  // The peep is held from 3.6 to 4.2 s by a repeated key. The clip ends in the bow and not
  // upright, so what follows has to start from there.
  return Once({{0, nervous},
               {0.6f, nervous.Back(-7).Head(-12)},
               {1, bowing},
               {3, bowing.Back(2)},
               {3.6f, bowing.Head(-42)},
               {4.2f, bowing.Head(-42)},
               {4.6f, bowing}});
}

ClipPtr Waving() {
  const auto wave = [](float x) {
    return Stand().Back(0, 0, -4).Head(0, 0, 7).Arm(R, At(x, 1.6f, 0.1f).Palm(kForward).Open());
  };
  return Once({{0, wave(0.33f)},
               {0.3f, wave(0.52f)},
               {0.5f, wave(0.33f)},
               {0.7f, wave(0.52f)},
               {0.9f, wave(0.33f)},
               {1.1f, wave(0.52f)},
               {1.3f, wave(0.38f)}});
}

ClipPtr Phoning() {
  const Stance listening =
      AtEase().Head(4, 0, 9).Arm(R, AtHead(0.125f, 1.37f, 0.06f).Elbow(-20).Palm(kIn).Curl(0.45f));
  const Stance urging = listening.Back(5, -6).Arm(L, At(0.3f, 1.12f, 0.26f).Palm(kUp).Open());
  return Loop(2.6f, {{0, listening},
                     {0.6f, urging},
                     {0.95f, urging.Head(7).Arm(L, At(0.24f, 1.03f, 0.26f).Palm(kUp).Open())},
                     {1.3f, urging},
                     {2, listening.Head(6, -12)}});
}

// Shared by the "IsDucking" sway and the first key of RisingFromDuck(), so that the rise begins
// within 1.5 degrees of wherever the sway was. Change it here and both stay matched.
Stance Cowering() {
  return Crouch()
      .Shifted(0, -0.06f, 0)
      .Back(22)
      .Head(50)
      .Arm(Both, AtHead(0.13f, 1.57f, 0.03f).Elbow(-25).Palm({-1, -1, 0}));
}

}  // namespace

ClipPtr RisingFromDuck() {
  const Stance peeping = Crouch().Shifted(0, 0.15f, 0).Arm(Both, At(0.14f, 1.3f, 0.2f));
  return Once({{0, Cowering()}, {0.3f, peeping}, {0.7f, Stand()}});
}

ClipPtr Flustered() {
  const Stance hiding = Stand().Back(10).Head(18).Arm(
      Both, AtHead(0.055f, 1.36f, 0.14f).Elbow(-25).Palm(kBack).Open());
  ClipPtr clip = Once({{0, hiding},
                       {0.5f, hiding.Back(0, 12)},
                       {1, hiding.Back(0, -12)},
                       {1.5f, hiding.Back(0, 12)},
                       {2.2f, hiding}});
  // Sent 0.2 s before the last key at 2.2 s; move it along if the keys are retimed, so that it
  // stays within the clip.
  clip->Send(2, "EndMorasu");
  return clip;
}

void AddGestures(AnimatorLayer& layer) {
  layer.Add("IsTalkA", Chatting()).walksAlong = true;
  layer.Add("IsTalkB", Flattered()).walksAlong = true;
  layer.Add("IsTalkC", Heartened()).walksAlong = true;
  layer.Add("IsTalkD", Offended()).walksAlong = true;
  layer.Add("IsKiss", Peck()).walksAlong = true;
  layer.Add("IsTell", AskingOut());
  layer.Add("IsBye", Waving()).Then("None", 0.3f).walksAlong = true;
  layer.Add("IsPhone", Phoning()).walksAlong = true;
  layer.Add("IsDucking", Sway(0.22f, Cowering().Back(0, 1.5f), Cowering().Back(0, -1.5f)));

  // One call and no more, where "IsPhone" goes on until it is ended.
  ClipPtr call = Phoning();
  // A second Phoning() clip is used because the event is put on the clip itself: sharing one
  // pointer would make "IsPhone" send "EndCall" too. At 2.5 s it falls just inside the 2.6 s loop.
  call->Send(2.5f, "EndCall");
  layer.Add("IsCall", call).walksAlong = true;
}

}  // namespace clips
