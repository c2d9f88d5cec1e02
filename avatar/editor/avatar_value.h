/*
 * Keeps the numbers of the parts that the editor's buttons step through or toggle, for
 * ModelType::SetConfig to copy into Setting::look. For hair and for Brevan uniforms and shoes,
 * choosing from the plain series sets the `OP` number to kNoPart, and the other way round.
 */
#pragma once

#include <vector>

#include "foundation/records/player_data.h"
#include "platform/scene/object.h"

/// What one preview model of the avatar editor is wearing.
class AvatarValue : public Component {
 public:
  int hairNum = 0;
  int uniformNum = 0;
  int glassesNum = 0;
  int eyeNum = 0;
  int hatOP_Num = kNoPart;
  int maskOP_Num = kNoPart;
  int hairOP_Num = kNoPart;
  int uniformOP_Num = kNoPart;
  std::vector<int> optionNum;  // in the order of the model's optionHandle
  Color hairColor;
  int meshNum = 0;
  int meshOP_Num = kNoPart;
  // 1 or 2, flipped by PartsChange::OnSkirtLong.
  int skirtLongNum = 1;
  int skinning_Num = kNoPart;
  int editable_Num = 0;
  int vrmFaceNum = 0;
  int vrmSkinNum = 0;
  int vrmClothNum = 0;
  int vrmAnimeFaceNum = 0;
  int brevUniformNum = 0;
  int brevUniformOp_Num = kNoPart;
  int brevSkirtNum = 1;
  int brevShoesNum = 0;
  int brevShoesOp_Num = kNoPart;
  int brevSkinNum = 0;
  int brevBottomsNum = 0;
  int brevPantsNum = 0;
  int brevBraNum = kNoPart;
  int brevFaceNum = 0;
};
