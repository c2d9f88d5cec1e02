/*
 * Checks the life of objects, components, scenes and asset instances. Probes write their name and
 * the hook they hear into a shared journal, and the tests compare that text to prove the order; a
 * probe can also be given an action to run inside a chosen hook. Entity counts taken before and
 * after show whether anything was left over. Stage supplies the frames, the deferred building and
 * the list of reported errors, which tests take out when they expect one.
 */
#include <gtest/gtest.h>

#include "platform/assets/assets.h"
#include "platform/scene/world.h"
#include "tests/platform/scene_probe.h"
#include "tests/support/stage.h"

namespace {

TEST(Objects, HooksComeInTheOrderOfCreationAndStartWaitsForEnabling) {
  Stage stage;
  Ref<Probe> late;
  // Hooks wait until the build function returns, so `late` can be switched off before it would
  // hear that it is on. It still wakes.
  stage.Build([&] {
    late = MakeProbe("a");
    late->SetEnabled(false);
    MakeProbe("b");
    EXPECT_EQ(journal, "");
  });
  EXPECT_EQ(TakeJournal(), "a.wake b.wake b.on");
  stage.Frames();
  EXPECT_EQ(TakeJournal(), "b.start b.frame b.after");
  late->SetEnabled(true);
  stage.Frames();
  // Creation decides the order, not enabling: `a` comes first although it was switched on a frame
  // later. All frame hooks run before the first after hook.
  EXPECT_EQ(TakeJournal(), "a.on a.start a.frame b.frame a.after b.after");
}

TEST(Objects, OneThatDestroysItselfLastsUntilTheEndOfTheFrame) {
  Stage stage;
  for (const char* hook : {"wake", "on", "start", "frame", "after", "message", "event"}) {
    const size_t before = World::EntityCount();
    Ref<Probe> probe;
    stage.Build([&] {
      probe = MakeProbe("a");
      probe->Owner().AddChild("child").Add<Probe>();
      probe->actsIn = hook;
      // Runs inside the hook under test, so the object dooms itself while its own code is still on
      // the stack.
      probe->act = [](Probe& self) { Destroy(self.Owner()); };
      probe->event.Bind(probe, &Probe::Pass, "event");
    });
    probe->Owner().SendUp("Say", "message");
    probe->event.Invoke();
    // Some of these hooks have run by now and some have not; in either case the reference must
    // still be valid.
    ASSERT_TRUE(probe) << hook;
    stage.Frames();
    EXPECT_FALSE(probe) << hook;
    // The doomed object finishes the frame. Then the whole family is switched off before any of it
    // is gone, parent before child.
    EXPECT_TRUE(TakeJournal().ends_with("child.after a.off child.off a.gone child.gone")) << hook;
    EXPECT_EQ(World::EntityCount(), before) << hook;
  }
}

TEST(Objects, WhatIsDestroyedOrAttachedWhileAnotherGoesGoesWithIt) {
  Stage stage;
  const size_t before = World::EntityCount();
  Probe& first = MakeProbe("a");
  first.friendObject = MakeProbe("b").Owner();
  first.actsIn = "gone";
  // Runs while `a` is being removed. It dooms another object, dooms itself a second time and hangs
  // a new child on the dying parent; none of these may outlive the frame or be removed twice.
  first.act = [](Probe& self) {
    Destroy(self.friendObject);
    Destroy(self.Owner());
    MakeProbe("c").Owner().SetParent(self.Owner());
  };
  Destroy(first.Owner());
  // Destroying a null reference is allowed and does nothing.
  Destroy(Ref<Object>());
  stage.Frames();
  EXPECT_EQ(World::EntityCount(), before);
}

TEST(Objects, UsingANullRefCostsOneHookAndNamesTheCulprit) {
  Stage stage;
  Probe& careless = MakeProbe("careless");
  careless.friendObject = Object::Create("short-lived");
  Destroy(careless.friendObject);
  MakeProbe("next");
  stage.Frames();
  // The new object may reuse the freed storage, and the old reference must stay null rather than
  // reach the newcomer.
  Object::Create("takes the same slot");

  careless.actsIn = "frame";
  careless.act = [](Probe& self) { self.friendObject->SetActive(false); };
  journal.clear();
  stage.Frames();
  // The failing hook is cut off at the null reference, but the next probe's frame hook and the
  // careless probe's own after hook still run.
  EXPECT_EQ(journal, "careless.frame next.frame careless.after next.after");
  EXPECT_EQ(stage.errors.Take("Probe on \"careless\": used a null Ref<Object>"), 1);
}

TEST(Objects, ACopyPointsInsideItselfAndKeepsWhatPointedOutside) {
  Stage stage;
  Probe& outsider = MakeProbe("outsider");
  Probe& original = MakeProbe("a");
  Probe& inner = original.Owner().AddChild("inner").Add<Probe>();
  inner.SetEnabled(false);
  original.friendObject = inner.Owner();
  original.friends = {inner, outsider};
  original.event.Bind(original, &Probe::Pass, "event");
  // The listener belongs to `outsider` but captures a reference to `inner`. In the copy that
  // captured reference has to lead to the copied inner object.
  original.event.Bind(outsider, [hidden = Ref(inner)](Probe&) { hidden->Owner().SetTag("Hit"); });

  Object& copy = original.Owner().Copy();
  const Ref<Probe> copyOfInner = copy.Child("inner")->Get<Probe>();
  EXPECT_FALSE(copyOfInner->Enabled());
  EXPECT_EQ(copy.Get<Probe>()->friendObject, copy.Child("inner"));
  EXPECT_EQ(copy.Get<Probe>()->friends, (std::vector<Ref<Probe>>{copyOfInner, outsider}));
  journal.clear();
  copy.Get<Probe>()->event.Invoke();
  EXPECT_EQ(journal, "a(Clone).event");
  // The original's inner object must stay untagged, so exactly one object is found.
  EXPECT_EQ(Object::FindAllWithTag("Hit"), std::vector{copy.Child("inner")});
}

TEST(Objects, AMessageClimbsToTheRootAndAWrongArgumentIsReported) {
  Stage stage;
  Object& child = MakeProbe("root").Owner().AddChild("child");
  child.Add<Probe>().SetEnabled(false);
  child.AddChild("below").Add<Probe>();
  journal.clear();
  child.SendUp("Say", "hello");
  // A message without a listener is no error.
  child.SendUp("NobodyListens", 1);
  // The message goes upwards, so `below` hears nothing, while the disabled probe on `child` does.
  EXPECT_EQ(journal, "child.hello root.hello");
  child.SendUp("Say", 1.0f);
  // Both receivers on the way up expect text, hence two errors.
  EXPECT_EQ(stage.errors.Take("\"Say\" has the wrong argument"), 2);
}

TEST(Objects, AnEventSurvivesListenersThatFailLeaveOrEmptyIt) {
  Stage stage;
  Probe& a = MakeProbe("a");
  Probe& gone = MakeProbe("gone");
  a.event.Bind(gone, &Probe::Pass, "event");
  // Clears the list while it is being walked; the listeners bound after this one must still get
  // their turn in this round.
  a.event.Bind(a, [](Probe& self) { self.event.Clear(); });
  a.event.Bind(a, [](Probe& self) { self.friendObject->Name(); });
  a.event.Bind(a, &Probe::Pass, "event");
  Destroy(gone);
  stage.Frames();
  journal.clear();
  a.event.Invoke();
  // The destroyed listener is skipped, and the null reference ends just its own listener, so the
  // last one is heard.
  EXPECT_EQ(journal, "a.event");
  EXPECT_EQ(stage.errors.Take("null Ref"), 1);
}

TEST(Objects, FindingSkipsWhatIsInactiveAndReparentingKeepsTheWorldPose) {
  Stage stage;
  Object& table = Object::Create("Table");
  table.SetPose({1, 2, 3}, Euler(0, 90, 0));
  table.SetLocalScale(Vec3(2));
  Object& cup = table.AddChild("Cup", kForward);
  // The cup's offset of 1 ahead is doubled by the scale and turned towards +x, giving (1 + 2, 2,
  // 3).
  EXPECT_LT(Distance(cup.Position(), {3, 2, 3}), 1e-5f);

  table.SetActive(false);
  EXPECT_FALSE(Object::Find("Cup"));
  cup.SetParent(nullptr);
  EXPECT_EQ(Object::Find("Cup"), Ref(cup));
  EXPECT_LT(Distance(cup.Position(), {3, 2, 3}), 1e-5f);
  EXPECT_EQ(cup.LocalScale(), Vec3(2));
  // An object cannot become the child of its own descendant, as that would close a loop.
  EXPECT_THROW(table.SetParent(table.AddChild("Leg")), std::invalid_argument);
}

TEST(Objects, WhatMovesInPhysicsStepsIsDrawnAtAnEvenPace) {
  struct Cart : Component {
    void OnPhysicsStep() override { Owner().Move(kForward * 6.0f * Time::Delta()); }
  };
  Stage stage;
  Object& cart = Object::Create("Cart").Add<Cart>().Owner();
  cart.SetInterpolated(true);
  const Object& load = cart.AddChild("Load");
  stage.Frames(2);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = load.DrawnMatrix()[3].z;
    // A physics step takes 0.02 s, so at 60 frames a second some frames contain none.
    // Undistributed, the cart would move 0.12 m or not at all; drawn evenly it moves 0.1 m. The
    // load has to inherit this from its parent.
    stage.engine.Frame(1.0f / 60);
    EXPECT_NEAR(load.DrawnMatrix()[3].z - before, 0.1f, 1e-3f) << frame;
  }
}

SceneBuild TwoRooms() {
  MakeProbe("hall");
  // Ends the first slice of the build and reports it as half done. While loading is scaled to 0.9,
  // that shows as 0.45.
  co_yield 0.5f;
  MakeProbe("attic");
}

TEST(Scenes, AHeldLoadWaitsAtNineTenthsAndThenReplacesAllButTheKept) {
  Stage stage;
  Scenes::Register("House", TwoRooms);
  const Ref<Object> old = Object::Create("old");
  Object& kept = Object::Create("kept");
  const Ref<Object> carried = kept.AddChild("carried");
  Scenes::Keep(kept);

  const auto load = Scenes::LoadAsync("House");
  load->mayActivate = false;
  stage.Frames();
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  stage.Frames(5);
  EXPECT_EQ(load->progress, 0.9f);
  // The rooms are already built but must not wake before the load is activated.
  EXPECT_EQ(journal, "");
  EXPECT_TRUE(old);

  load->mayActivate = true;
  stage.Frames();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(Scenes::ActiveName(), "House");
  EXPECT_EQ(journal, "hall.wake hall.on attic.wake attic.on");
  EXPECT_FALSE(old);
  EXPECT_TRUE(carried);
}

TEST(Scenes, ASupersededLoadLeavesNothingBehind) {
  Stage stage;
  Scenes::Register("House", TwoRooms);
  Scenes::LoadAsync("House");
  stage.Frames();
  Scenes::Load("House");
  stage.Frames();
  // The first load had built its hall by the time it was replaced; a second hall.wake would mean
  // that it survived.
  EXPECT_EQ(journal, "hall.wake hall.on attic.wake attic.on");
  EXPECT_EQ(World::EntityCount(), 4u);
  EXPECT_THROW(Scenes::Load("Castle"), std::invalid_argument);
}

TEST(Assets, AnInstanceComesOnALaterFrameUnlessItIsReleasedFirst) {
  Stage stage;
  int builds = 0;
  Assets::RegisterObject("Things/Hat", [&](Object& hat) {
    ++builds;
    hat.Add<Probe>();
  });
  const InstanceHandle wanted = Assets::InstantiateAsync("Things/Hat");
  const InstanceHandle unwanted = Assets::InstantiateAsync("Things/Hat");
  const InstanceHandle absent = Assets::InstantiateAsync("Things/Cape");
  // Released before a frame has passed, so this instance must never appear.
  unwanted.Release();
  EXPECT_FALSE(wanted.Done());
  stage.Frames();
  EXPECT_EQ(TakeJournal().find("Hat(Clone).wake Hat(Clone).on Hat(Clone).start"), 0u);
  EXPECT_FALSE(unwanted.Succeeded());
  // An unknown asset finishes without success instead of throwing.
  EXPECT_TRUE(absent.Done() && !absent.Succeeded());

  const Ref<Object> hat = wanted.Result();
  wanted.Release();
  stage.Frames();
  EXPECT_FALSE(hat);
  EXPECT_TRUE(Assets::Instantiate("Things/Hat").Succeeded());
  // The recipe runs once; later instances come from what it built, even after the first has been
  // released.
  EXPECT_EQ(builds, 1);
}

class Wearer : public Component {
 public:
  InstanceHandle hat;

  Routine Dress() {
    hat = Assets::InstantiateAsync("Hat");
    // The coroutine waits on its own copy of the handle, so replacing `hat` meanwhile cannot
    // change what is being awaited.
    const InstanceHandle waitedFor = hat;
    co_await waitedFor;
    hat.Result()->SetParent(Owner());
  }
};

TEST(Assets, ACopyReleasesItsOwnPartAndAWearerWhoHasGoneLeavesNoneBehind) {
  Stage stage;
  Assets::RegisterObject("Hat", [](Object&) {});
  Wearer& wearer = Object::Create("Wearer").Add<Wearer>();
  wearer.StartRoutine(wearer.Dress());
  stage.Frames();
  Object& twin = wearer.Owner().Copy();
  // The copy's handle must refer to the copied hat, so releasing it leaves the original wearer
  // dressed.
  twin.Get<Wearer>()->hat.Release();
  stage.Frames();
  EXPECT_TRUE(twin.Children().empty());
  EXPECT_EQ(wearer.Owner().Children().size(), 1u);

  wearer.StartRoutine(wearer.Dress());
  Destroy(wearer.Owner());
  // Removes the wearer at once, before the requested hat has arrived, so there is no longer a
  // parent to receive it.
  World::DestroyDoomed();
  stage.Frames(2);
  EXPECT_FALSE(Object::Find("Hat(Clone)"));
}

}  // namespace
