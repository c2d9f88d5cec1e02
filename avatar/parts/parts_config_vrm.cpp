/*
 * Puts clothes, skin and faces on a VRM model. A cloth is loaded in a routine, bound to the body's
 * bones by PutOn and BoneClothChange, and then decides through SkinUnder which skin the body
 * shows. The two face setups both run through SwapFace, which releases the old face, waits a frame
 * and then loads the new one and records it in PlayerData.
 */
#include "avatar/parts/parts_config.h"
#include "avatar/parts/vrm_skin.h"
#include "foundation/records/player_data.h"
#include "interface/settings/setup_handler.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"

void PartsConfig::VrmClothChange(int num) {
  StartRoutine(LoadVrmCloth(VrmClothKey(networkPlayer->charaType, num)));
}

Routine PartsConfig::LoadVrmCloth(std::string key) {
  const InstanceHandle handle = Assets::InstantiateAsync(key);
  co_await handle;
  if (!handle.Succeeded()) co_return;
  // The old cloth goes only once the new one has loaded, so a failed load leaves it on.
  AvatarOptionManager::Removed(0, avatarOptionManager->vrmClothHandle);  // when dressed again
  avatarOptionManager->vrmClothHandle.push_back(handle);
  PutOn(*handle.Result());
  SkinUnder(*handle.Result(), PlayerData::playerData.vrmSkin);
}

void PartsConfig::PutOn(Object& cloth) {
  cloth.SetParent(Owner(), Object::Keep::kLocalPose);
  cloth.SetLocalPose({}, {});
  BoneClothChange(*meshRender->Get<SkinnedRenderer>(), cloth);
}

void PartsConfig::SkinUnder(const Object& cloth, int num) {
  AvatarOptionManager::RemovedMat(0, avatarOptionManager->vrmSkinMatHandle);
  if (const Ref<VrmSkin> own = cloth.Get<VrmSkin>()) {
    LoadMaterial(avatarOptionManager->vrmSkinMatHandle, *meshRender, own->skinName);
  } else {
    VrmSkinChange(num);
  }
}

void PartsConfig::BoneClothChange(SkinnedRenderer& body, Object& cloth) {
  SkinnedRenderer& worn = *cloth.GetInChildren<SkinnedRenderer>();
  // Kept before SetRootBone below; afterwards RootBone() would give the body's skeleton, and
  // Destroy would take that.
  const Ref<Object> ownSkeleton = worn.RootBone();
  std::vector<Ref<Object>> bones = worn.Bones();
  // The renderer refers to bones by index, so each slot keeps its place: {Hips, Ribbon} on a body
  // without a Ribbon becomes {the body's Hips, null}.
  for (Ref<Object>& bone : bones) {
    const auto namesake = std::ranges::find_if(body.Bones(), [&](const Ref<Object>& candidate) {
      return bone && candidate && candidate->Name() == bone->Name();
    });
    bone = namesake == body.Bones().end() ? nullptr : *namesake;
  }
  worn.SetRootBone(body.RootBone());
  worn.SetBones(std::move(bones));
  Destroy(ownSkeleton);
  if (const auto animator = body.Owner().GetInParents<Animator>()) animator->Rebind();
}

void PartsConfig::VrmSkinChange(int num) {
  LoadMaterial(avatarOptionManager->vrmSkinMatHandle, *meshRender, Key(Parts::VRM_SKIN, num));
}

void PartsConfig::VrmFaceChange(int num) {
  LoadFace(Key(Parts::VRM_FACE, num));
  vrmAnimeEye->SetActive(false);
}

// The looks are blend shapes of one eye mesh, and num picks the shape at weight 100. With 5
// shapes, 5 starts again at 0, and the number in use is returned for the records.
int PartsConfig::VrmAnimeFaceChange(int num) {
  vrmAnimeEye->SetActive(true);
  LoadFace(SeriesKey(networkPlayer->charaType, Parts::VRM_ANIME_FACE));
  SkinnedRenderer& eyes = *vrmAnimeEye->Get<SkinnedRenderer>();
  if (num >= eyes.BlendShapeCount()) num = 0;
  for (int shape = 0; shape < eyes.BlendShapeCount(); ++shape) {
    eyes.SetBlendShapeWeight(shape, shape == num ? 100 : 0);
  }
  return num;
}

Routine PartsConfig::VrmFaceSetup(int num) {
  return SwapFace([=, this] {
    PlayerData& look = PlayerData::playerData;
    // vrmFaceNum is itself a valid number: if it is 7, 7 stays and 8 becomes 0.
    look.vrmFace = num > vrmFaceNum ? 0 : num;
    look.vrmAnimeFace = kNoPart;
    VrmFaceChange(look.vrmFace);
  });
}

Routine PartsConfig::VrmAnimeFaceSetup(int num) {
  return SwapFace([=, this] { PlayerData::playerData.vrmAnimeFace = VrmAnimeFaceChange(num); });
}

Routine PartsConfig::SwapFace(std::function<void()> load) {
  if (!networkPlayer->IsVrmModel()) co_return;
  avatarOptionManager->ReleaseVrmFace();
  SetupHandler::OnRenderFrameChange(true);
  co_await NextFrame();
  load();
  SetupHandler::OnRenderFrameChange(false);
}

void PartsConfig::LoadFace(const std::string& key) {
  LoadMesh(avatarOptionManager->vrmFaceMeshHandle, avatarOptionManager->vrmFaceMatHandle,
           *meshRenderFace, key, kFaceSuffix);
}
