/*
 * Dresses the player's model from the numbers in PlayerData. DressBrevan hands each number to a
 * change method, which turns it into an asset key. Clothes, shoes and the face are then
 * instantiated by LoadBrevanPart, a routine that finishes later, while skin, eyes, pants and bra
 * only load materials for meshes the model already has.
 */
#include "avatar/parts/parts_config.h"
#include "foundation/records/player_data.h"

namespace {

/// Series of things that can be left off count from 1.
bool IsWorn(int num) { return num != 0 && num != kNoPart; }

}  // namespace

void PartsConfig::DressBrevan() {
  const PlayerData& look = PlayerData::playerData;
  BrevanClothChange(look.brevUniformNum, look.brevUniformOp_Num);
  BrevanSkirtChange(look.brevSkirtNum);
  BrevanBottomsChange(look.brevBottomsNum);
  BrevanShoesChange(look.brevShoesNum, look.brevShoesOp_Num);
  BrevanFaceChange(look.brevFaceNum);
  BrevanPantsChange(look.brevPantsNum);
  BrevanBraChange(look.brevBraNum);
  BrevanSkinChange(look.brevSkinNum);
  BrevanEyeChange(look.eye);
}

// An opNum replaces the plain uniform. Zero is a real number in both series, so (3, 0) loads
// AI_UNIFORM_OP 0, (3, kNoPart) loads AI_UNIFORM 3, and only kNoPart twice loads nothing.
void PartsConfig::BrevanClothChange(int num, int opNum) {
  if (opNum != kNoPart) {
    StartRoutine(LoadBrevanPart(Key(Parts::AI_UNIFORM_OP, opNum)));
  } else if (num != kNoPart) {
    StartRoutine(LoadBrevanPart(Key(Parts::AI_UNIFORM, num)));
  }
}

void PartsConfig::BrevanShoesChange(int num, int opNum) {
  StartRoutine(LoadBrevanPart(opNum == kNoPart ? Key(Parts::AI_SHOES, num)
                                               : Key(Parts::AI_SHOES_OP, opNum)));
}

void PartsConfig::BrevanBottomsChange(int num) {
  if (IsWorn(num)) StartRoutine(LoadBrevanPart(Key(Parts::AI_BOTTOMS, num)));
}

void PartsConfig::BrevanSkirtChange(int num) {
  if (IsWorn(num)) StartRoutine(LoadBrevanPart(Key(Parts::AI_SKIRT, num)));
}

void PartsConfig::BrevanFaceChange(int num) {
  StartRoutine(LoadBrevanPart(Key(Parts::AI_FACE, num), true));
}

void PartsConfig::BrevanSkinChange(int num) {
  LoadMaterial(avatarOptionManager->brevSkinMatHandle, *meshRender, Key(Parts::AI_SKIN, num));
}

void PartsConfig::BrevanPantsChange(int num) {
  LoadSportswear(avatarOptionManager->brevPantsMatHandle, *meshRenderPants, num);
}

void PartsConfig::BrevanBraChange(int num) {
  // LoadSportswear hides the piece only for kNoPart, so a 0 is turned into that here. Pants pass
  // their number as it is, and 0 shows them.
  LoadSportswear(avatarOptionManager->brevBraMatHandle, *meshRenderBra,
                 IsWorn(num) ? num : kNoPart);
}

void PartsConfig::BrevanEyeChange(int num) {
  const std::string series = SeriesKey(networkPlayer->charaType, Parts::AI_EYE);
  LoadMaterial(avatarOptionManager->eyeHandle, *meshRenderFace, fmt::format("{}_L{}", series, num),
               0);
  LoadMaterial(avatarOptionManager->eyeHandle, *meshRenderFace, fmt::format("{}_R{}", series, num),
               1);
}

void PartsConfig::PutOnFace(Object& face) {
  face.SetParent(meshRenderFace->Parent(), Object::Keep::kLocalPose);
  face.SetLocalPose({}, {});
}

/// The top and the shorts go over the body's own T-shirt and shorts, and share their materials.
void PartsConfig::LoadSportswear(Materials& list, Object& piece, int num) {
  piece.SetActive(num != kNoPart);
  if (num != kNoPart) LoadMaterial(list, piece, Key(Parts::AI_PANTS, num));
}

// The key is taken by value because the routine outlives the caller's string. One list keeps the
// handles of all parts made here, skirts, shoes and faces too, and a failed load adds nothing to
// it.
Routine PartsConfig::LoadBrevanPart(std::string key, bool isFace) {
  const InstanceHandle handle = Assets::InstantiateAsync(key);
  co_await handle;
  if (!handle.Succeeded()) co_return;
  avatarOptionManager->brevUniformHandle.push_back(handle);
  if (isFace) {
    PutOnFace(*handle.Result());
  } else {
    PutOn(*handle.Result());
  }
}
