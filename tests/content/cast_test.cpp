/*
 * Checks the cast as registered content: that its people differ from one another, and that one of
 * them animates only while in view. Both tests start from LoadTheCast, whose loader is added
 * disabled, and copy a person's NpcManager onto a fresh body of the right model. The first test
 * also draws everybody onto one contact sheet.
 */
#include <gtest/gtest.h>

#include <set>

#include "avatar/look/dot.h"
#include "content/cast/cast.h"
#include "content/content.h"
#include "content/scenes/scenes.h"
#include "foundation/loading/game_initial.h"
#include "foundation/records/npc_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_data_load.h"
#include "npc/population/npc_manager.h"
#include "npc/talk/talk_list.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "tests/support/studio.h"

namespace {

/// The cast's templates on a loader that has not yet brought anybody in, on a bare ground.
NpcDataLoad& LoadTheCast(Studio& studio) {
  studio.AddGround();
  RegisterContent();
  GameInitial::OnRuntimeMethodLoad();
  auto& loader = AddDisabled<NpcDataLoad>(Object::Create("Loader"));
  AddCastTemplates(loader);
  return loader;
}

TEST(Cast, EverybodyHasANameANumberAndALookOfTheirOwn) {
  Studio studio;
  NpcDataLoad& loader = LoadTheCast(studio);

  std::set<int> pids;
  std::set<std::string> names, looks;
  std::set<NpcManager::NpcModelKey> models;
  int fortuneTellers = 0;
  for (const Ref<NpcManager>& person : loader.npcManager) {
    pids.insert(person->npcData->pid);
    // Both spellings share one set, so 60 people must give 120 strings. A name spelled alike in
    // both fields, or used by two people, makes it fall short.
    names.insert({person->npcData->name, person->npcData->nameEng});
    // Only the red part of the hair colour counts, so two people who differ just in green or blue
    // are taken as alike.
    looks.insert(
        fmt::format("{} {} {}", NameOf(person->npcModelKey), person->hairOP, person->hairColor.r));
    models.insert(person->npcModelKey);

    Object& body = *Assets::Instantiate(NameOf(person->npcModelKey)).Result();
    body.AddCopyOf(*person);
    if (body.Get<Omikuji>()) ++fortuneTellers;
    studio.Frames(4);
    studio.Look({-0.9f, 1.2f, 3.6f}, {0, 0.9f, 0}, 30);
    studio.AddToSheet(160, 320);
    // Removed before the next turn, or the next person would be drawn standing in the same spot.
    Destroy(body);
  }
  studio.SaveSheet("cast", 12);

  EXPECT_EQ(pids.size(), 60u);
  EXPECT_EQ(names.size(), 120u);
  EXPECT_EQ(looks.size(), 60u);
  EXPECT_EQ(models.size(), 9u);
  EXPECT_EQ(fortuneTellers, 1);
}

TEST(Cast, ATownspersonRestsUnseenAndLooksWhenFirstAsked) {
  Studio studio;
  NpcDataLoad& loader = LoadTheCast(studio);
  Object& body = *Assets::Instantiate(NameOf(loader.npcManager.front()->npcModelKey)).Result();
  body.AddCopyOf(*loader.npcManager.front());
  const Animator& animator = *body.Get<Animator>();

  // The camera stays at z 4 with the body at the origin: points at z 3 and -3 lie towards the
  // body, z 6 faces away and x 6 looks past its side.
  const std::pair<Vec3, bool> views[] = {
      {{0, 1.2f, 3}, true}, {{0, 1.2f, 6}, false}, {{0, 1.2f, -3}, true}, {{6, 1.2f, 4}, false}};
  for (const auto& [at, seen] : views) {
    studio.Look({0, 1.2f, 4}, at);
    studio.Frames(2);
    EXPECT_EQ(animator.Enabled(), seen) << at.z;
  }

  // The last view above left the body out of sight and its animator off, so the camera turns back
  // before the look is tried.
  studio.Look({0, 1.2f, 4}, {0, 1.2f, 0});
  Dot& dot = *body.Get<NpcBehaviour>()->dot;
  Object& someone = Object::Create("Someone");
  someone.SetPosition(body.Position() + body.Forward() * 2.0f + kUp * 1.4f);
  dot.target = dot.lookTarget = someone;
  dot.SetEnabled(true);
  studio.Frames(2);
  EXPECT_TRUE(dot.Enabled() && dot.look);
}

}  // namespace
