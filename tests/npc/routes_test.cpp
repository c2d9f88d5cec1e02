/*
 * Follows NPCs along their time tables, from the bare choice of an entry by the clock to the
 * errands that hang on route points. A typical test adds an NPC, builds places, schedules entries
 * for them and then lets time run until a label, a target or an action mode shows how far the NPC
 * has come. Events are bound to route points after scheduling but before time is run on. The salon
 * tests add a fixture of their own, in which customers share one hairdresser.
 */
#include "avatar/parts/avatar_option_manager.h"
#include "content/cast/errands.h"
#include "content/items/items.h"
#include "foundation/clock/time_manager.h"
#include "foundation/records/npc_data.h"
#include "interface/shop/shop_manager.h"
#include "npc/routes/salon.h"
#include "npc/routes/school_event.h"
#include "npc/small/needs.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "player/facilities/stay_point.h"
#include "player/items/item.h"
#include "tests/npc/neighbourhood.h"

namespace {

using Routes = Neighbourhood;
using enum RouteList::MoveMode;

TEST_F(Routes, ATableCatchesUpWithTheClockEndsAtNightAndRestartsInTheMorning) {
  auto& table = manager->Add<TimeTable>();
  // The fields hold hours here, and the second entry runs past midnight, from 12 to 2. The steps
  // build on each other: at 1 the table is still in entry 1, at 2 it ends and goes back to entry
  // 0, at 7 it is still ended, and at 8 it starts again.
  table.routeList = {{.startMinute = 8, .endMinute = 12}, {.startMinute = 12, .endMinute = 2}};
  const struct {
    int hour, entry;
    bool ended;
  } steps[] = {{15, 1, false}, {23, 1, false}, {1, 1, false},  {2, 0, true}, {7, 0, true},
               {8, 0, false},  {11, 0, false}, {12, 1, false}, {2, 0, true}, {8, 0, false}};
  for (const auto [hour, entry, ended] : steps) {
    TimeManager::setMinute = hour;
    // The clock is set in hours but the handler is given minutes, so 15 is passed on as 900.
    table.ManagedHandler(hour * 60.0f);
    EXPECT_EQ(std::pair(table.nowRoute, table.routeEnd), std::pair(entry, ended)) << hour;
  }
}

TEST_F(Routes, ALoopGoesRoundAndARandomLoopNeverRepeatsAPoint) {
  const std::vector<Ref<Object>> points{AddSpot("A", {3, 0, 0}), AddSpot("B", {0, 0, 3}),
                                        AddSpot("C", {})};
  NpcBehaviour& npc = AddNpc({-2, 0, 0});
  // Notes the name of each target, waits for the target to change and checks that the NPC is
  // standing on the old one at that moment. If the target never changes, the loop breaks and the
  // string stays short, which fails the comparisons below.
  const auto visits = [&](RouteList::MoveMode mode) {
    Schedule(npc, {Entry(mode, npc, points)});
    std::string names;
    while (names.size() < 7) {
      const Ref<Object> goal = npc.target;
      names += goal->Name();
      if (!WaitUntil([&] { return npc.target != goal; })) break;
      EXPECT_LT(Distance(npc.Owner().Position(), goal->Position()), 0.1f);
    }
    return names;
  };
  EXPECT_EQ(visits(Loop), "ABCABCA");
  // The order is random, so only the length is compared. That still catches a repeat: the same
  // point chosen twice leaves the target unchanged, the wait runs out and fewer than seven names
  // are gathered.
  EXPECT_EQ(visits(randomLoop).size(), 7u);
}

TEST_F(Routes, AWalkerGoesRoundSomebodySeatedInItsWayAndNobodySharesTheSeat) {
  Object& seat = AddSeat("Bench", {});
  NpcBehaviour& sitter = AddNpc({-1, 0, 0});
  Schedule(sitter, {Entry(Stay, sitter, {seat})});
  ASSERT_TRUE(WaitUntil([&] { return sitter.actionMode == ActionMode::STAY; }));

  // The other is sent to the same seat, and then straight across it.
  NpcBehaviour& walker = AddNpc({0, 0, -4});
  Schedule(walker, {Entry(Stay, walker, {seat})});
  Wait(4);
  EXPECT_NE(walker.actionMode, ActionMode::STAY);
  EXPECT_GT(Distance(walker.Owner().Position(), sitter.Owner().Position()), 0.45f);

  Object& across = AddSpot("Across", {0, 0, 4});
  Schedule(walker, {Entry(Stay, walker, {across})});
  // The distance is sampled inside the wait condition, so the minimum covers the whole walk and
  // not just its end.
  float nearest = kInfinity;
  EXPECT_TRUE(WaitUntil([&] {
    nearest = std::min(nearest, Distance(walker.Owner().Position(), sitter.Owner().Position()));
    return Distance(walker.Owner().Position(), across.Position()) < 0.1f;
  }));
  EXPECT_GT(nearest, 0.45f);
  EXPECT_EQ(sitter.actionMode, ActionMode::STAY);
}

TEST_F(Routes, AFollowerWhoseTargetVanishesOnTheWayFindsThePlayerAgain) {
  NpcBehaviour& npc = AddNpc({-5, 0, 0});
  Object& rider = Object::Create("Rider");
  rider.SetTag("Player");
  rider.SetPosition({5, 0, 0});
  npc.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::FOLLOW);
  // Only once the NPC is moving is the rider removed, so the target is lost on the way. The new
  // player stands elsewhere under the same tag, and the NPC has to look it up afresh.
  ASSERT_TRUE(WaitUntil([&] { return npc.actionMode == ActionMode::MOVE; }));

  Destroy(rider);
  Object& walker = Object::Create("Walker");
  walker.SetTag("Player");
  walker.SetPosition({-5, 0, 5});
  EXPECT_TRUE(WaitUntil([&] { return Distance(npc.Owner().Position(), walker.Position()) < 2; }));
}

TEST_F(Routes, AStudentPassesTheGateWaitsForHerDeskAndLeavesAndFetchesHerBag) {
  NpcBehaviour& npc = AddNpc({-5, 0, 0});
  Object& bag = Assets::Template(SchoolBagKey(0))->Copy();
  npc.StartEquip(bag, true);
  Object& desk = AddSeat("Desk", {4, 0, 0});
  auto& hook = desk.Add<DeskOption>();
  hook.bagT = AddSpot("Hook", {4, 0.5f, 0.5f});
  // The desk is marked as taken by hand, so she has to wait until the test frees it further down.
  desk.Get<UseObject>()->inUse = true;
  TimeTable& table = Schedule(npc, {Entry(Pass, npc, {AddSpot("Gate", {})}),
                                    Entry(Stay, npc, {desk}), Entry(Stay, npc, {desk})});
  // Returns the route point itself and not a copy, so what is set through it reaches the table
  // that is already running.
  const auto point = [&](int entry) -> RouteBase& { return *table.routeList[entry].routeBase[0]; };
  point(0).eventValue.strEng = "Morning!";
  point(0).routeStayEvent.Bind(manager->Add<SchoolEvent>(), &SchoolEvent::GateArrival);
  point(1).routeStayEvent.Bind(hook, &DeskOption::SetBag);
  point(2).routeStayEvent.Bind(hook, &DeskOption::GetBag);

  npc.Resume();  // an interruption on the way does not make her skip the gate
  ASSERT_TRUE(WaitUntil([&] { return LabelOf(npc) == "Morning!"; }));
  Wait(5);
  EXPECT_NE(npc.actionMode, ActionMode::STAY);
  desk.Get<UseObject>()->inUse = false;
  Wait(1);
  EXPECT_TRUE(npc.animator->InState("IsSit", BehaviourMotor::actionLayer));
  // The bag hangs exactly at the hook once she is seated, which shows that SetBag ran on arrival
  // and not while she waited.
  EXPECT_EQ(bag.Position(), hook.bagT->Position());

  table.RouteNumNext();
  table.RouteNumNext();
  Wait(1);
  EXPECT_EQ(npc.npcManager->pickupShoulderL, Ref(bag));
  EXPECT_TRUE(bag.IsUnder(npc.Owner()));
}

TEST_F(Routes, WhatAnNpcEatsAtACounterGoesWhenItLeaves) {
  // The second number is the expected EatType and also the z of NPC and seat, which keeps the two
  // rounds apart. Type 1 is held in the hand; type 3 is served without being put there.
  for (const auto& [dish, eatType] : {std::pair("Cola", 1), std::pair("Ramen", 3)}) {
    NpcBehaviour& npc = AddNpc({-2, 0, eatType});
    Object& seat = AddSeat("Counter", {0, 0, eatType});
    seat.Add<ShopManager>().itemId = {dish};
    Schedule(npc, {Entry(Stay, npc, {seat})});
    Wait(3);
    const Ref<Object> served = npc.npcManager->routeItem;
    ASSERT_TRUE(served) << dish;
    EXPECT_EQ(served->IsUnder(*npc.handR), eatType == 1);
    EXPECT_EQ(npc.animator->GetFloat("EatType"), eatType);

    npc.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::FOLLOW);
    Frames(2);
    // The reference was taken while the dish existed and turns false once the dish is destroyed.
    EXPECT_FALSE(served);
    EXPECT_FALSE(seat.Get<UseObject>()->inUse);
  }
}

TEST_F(Routes, AnNpcUsesTheToiletForTenSecondsAndGoesOn) {
  NpcBehaviour& npc = AddNpc({-1, 0, 0});
  npc.Record().toilet = 80;
  Object& toilet = AddSeat("Toilet", {});
  Object& stall = AddSpot("Stall", {});
  stall.SetTag("ActionPoint");
  TimeTable& table =
      Schedule(npc, {Entry(Pass, npc, {stall}), Entry(Stay, npc, {AddSeat("Desk", {5, 0, 0})})});
  // The toilet is passed along as an extra argument, because the route point itself is the stall,
  // which lies at the same spot.
  table.NextRoute(1)->routeStayEvent.Bind(manager->Add<Errands>(), &Errands::UseToilet,
                                          Ref(toilet));

  ASSERT_TRUE(WaitUntil([&] { return LabelOf(npc) == "Phew"; }));
  // Just over the ten seconds, counted from the first label, so the errand must have ended and the
  // NPC be bound for the desk.
  Wait(10.2f);
  EXPECT_EQ(LabelOf(npc), "Refreshing!");
  EXPECT_EQ(npc.Record().toilet, 0);
  EXPECT_FALSE(npc.animator->GetBool("IsSit"));
  EXPECT_FALSE(toilet.Get<UseObject>()->inUse);
  EXPECT_EQ(npc.target->Name(), "Desk");
}

TEST_F(Routes, AnNpcBuysOnlyWhatItHasAHandFreeFor) {
  NpcBehaviour& npc = AddNpc({});
  auto& counter = manager->Add<NpcItemBuy>();
  counter.item = {Assets::Template("CONSUMABLE_Onigiri")};
  counter.Buy(npc, 0);
  const Ref<Object> first = npc.npcManager->pickupHandR;
  ASSERT_TRUE(first);
  counter.Buy(npc, 0);
  Frames();
  EXPECT_EQ(npc.npcManager->pickupHandR, first);
  // Counting the items under the NPC shows that the refused purchase left no second copy behind,
  // which the check of the hand alone would miss.
  EXPECT_EQ(npc.Owner().GetAllInChildren<Item>().size(), 1u);

  npc.DropItem(first);
  Wait(2);
  EXPECT_TRUE(first->HasTag("Item"));
  EXPECT_NEAR(first->Position().y, 0, 0.3f);
}

/// A hairdresser and two chairs.
class Salon : public Neighbourhood {
 protected:
  // AddNpc can run in the initializer because the base class has already built the square. The
  // chairs member is also ready before the body fills it.
  Salon() : hairdresser(AddNpc({0, 0, 4})) {
    auto& salon = hairdresser.Owner().Add<SalonHandler>();
    for (const float x : {0, 2}) {
      Object& chair = AddSeat("SalonPoint", {x, 0, 0});
      chair.SetTag("SalonPoint");
      auto& point = chair.Add<SalonPoint>();
      point.hairdresser = hairdresser.Owner();
      point.hairdresserPoint = AddSeat("HairdresserPoint", {x, 0, -0.7f});
      // AddSeat has tagged this place as a StayPoint; the tag is taken off again because the place
      // is the hairdresser's and not a seat for customers.
      point.hairdresserPoint->SetTag("Untagged");
      // emplace_back returns the stored reference, so the salon and the test list the same chairs
      // in the same order.
      salon.salonPoint.push_back(chairs.emplace_back(point));
    }
  }

  // The chair's index gives its x, 0 or 2. The customer starts at z = -4, passes the chair at 0
  // and goes on to a bench at 9, so a target of Bench means the salon has let the customer go.
  NpcBehaviour& SendCustomer(int chair) {
    NpcBehaviour& npc = AddNpc({2.0f * chair, 0, -4});
    Schedule(npc, {Entry(Pass, npc, {chairs[chair]->Owner()}),
                   Entry(Stay, npc, {AddSeat("Bench", {chair, 0, 9})})});
    return npc;
  }

  NpcBehaviour& hairdresser;
  std::vector<Ref<SalonPoint>> chairs;
};

TEST_F(Salon, CustomersAreServedInTurnAndTheNewHairReplacesTheOld) {
  const std::array customers{&SendCustomer(0), &SendCustomer(1)};
  Wait(20);
  for (const NpcBehaviour* customer : customers) {
    EXPECT_EQ(customer->npcManager->hair, 99);
    EXPECT_LT(customer->npcManager->hairOP, 36);
    // A single handle means the old hair was removed and not just covered by the new.
    EXPECT_EQ(customer->Get<AvatarOptionManager>()->hairHandle.size(), 1u);
    EXPECT_EQ(customer->target->Name(), "Bench");
  }
  EXPECT_FALSE(hairdresser.Get<SalonHandler>()->inAction);
}

TEST_F(Salon, ACustomerIsLetGoUncutWhenTheHairdresserDiesAndTheNextFindsNoClerk) {
  NpcBehaviour& customer = SendCustomer(0);
  // Waits until the cut has begun, so that the death interrupts it. The customer must then keep
  // hair 0, leave for the bench and free the chair.
  ASSERT_TRUE(WaitUntil([&] { return LabelOf(hairdresser) == "Cut hair"; }));
  hairdresser.BehaviourUpdate(ActionMode::DIE, BehaviourMode::DEFAULT);
  Wait(6);
  EXPECT_EQ(customer.npcManager->hair, 0);
  EXPECT_EQ(customer.target->Name(), "Bench");
  EXPECT_FALSE(chairs[0]->Get<UseObject>()->inUse);

  NpcBehaviour& next = SendCustomer(1);
  EXPECT_TRUE(WaitUntil([&] { return LabelOf(next) == "There was no clerk"; }));
}

}  // namespace
