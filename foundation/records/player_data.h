/*
 * Holds the player's look as part numbers and colours, with one shared instance for the whole
 * program. Fields hands each member and its name to a visitor, which is how the record is both
 * written to JSON and read back. The initial values matter on reading too, because a field that
 * the text lacks keeps them.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/color.h"

/// The part number that means "none".
inline constexpr int kNoPart = 99;

/// How the player looks. It belongs to no slot.
struct PlayerData {
  static constexpr const char* SAVE_DATA_NAME = "PlayerData";
  /// The player's pid.
  static constexpr int id = 256;
  static PlayerData playerData;

  // A new member also needs a line in Fields, or it is neither stored nor restored.
  std::string model = "f02_blazer_010_h";
  int hair = 0;
  int uniform = 0;
  int eye = 0;
  int glasses = 0;
  // Starts at kNoPart, since 0 would not mean "none".
  int hair_OP = kNoPart;
  int uniform_OP = kNoPart;
  int hat_OP = kNoPart;
  int mask_OP = kNoPart;
  int mesh = 0;
  int mesh_OP = kNoPart;
  int skirtLong = 1;
  int skinning = kNoPart;
  int editable = 0;
  int vrmSkin = 0;
  int vrmFace = 0;
  int vrmAnimeFace = kNoPart;
  int vrmCloth = 0;
  int vrmBlendShape = 0;
  int brevUniformNum = 0;
  int brevUniformOp_Num = kNoPart;
  int brevSkirtNum = 0;
  int brevShoesNum = 0;
  int brevShoesOp_Num = kNoPart;
  int brevSkinNum = 0;
  int brevBottomsNum = 0;
  int brevPantsNum = 0;
  int brevBraNum = 0;
  int brevFaceNum = 0;
  std::vector<int> option;
  Color hairColor;
  // The size is fixed: a stored list of three colours sets the first three and leaves the other
  // two at their defaults.
  std::array<Color, 5> editableColor;

  // The strings are the stored keys, so after renaming one, values saved under the old key go
  // unread.
  void Fields(auto&& field) {
    field("model", model);
    field("hair", hair);
    field("uniform", uniform);
    field("eye", eye);
    field("glasses", glasses);
    field("hair_OP", hair_OP);
    field("uniform_OP", uniform_OP);
    field("hat_OP", hat_OP);
    field("mask_OP", mask_OP);
    field("mesh", mesh);
    field("mesh_OP", mesh_OP);
    field("skirtLong", skirtLong);
    field("skinning", skinning);
    field("editable", editable);
    field("vrmSkin", vrmSkin);
    field("vrmFace", vrmFace);
    field("vrmAnimeFace", vrmAnimeFace);
    field("vrmCloth", vrmCloth);
    field("vrmBlendShape", vrmBlendShape);
    field("brevUniformNum", brevUniformNum);
    field("brevUniformOp_Num", brevUniformOp_Num);
    field("brevSkirtNum", brevSkirtNum);
    field("brevShoesNum", brevShoesNum);
    field("brevShoesOp_Num", brevShoesOp_Num);
    field("brevSkinNum", brevSkinNum);
    field("brevBottomsNum", brevBottomsNum);
    field("brevPantsNum", brevPantsNum);
    field("brevBraNum", brevBraNum);
    field("brevFaceNum", brevFaceNum);
    field("option", option);
    field("hairColor", hairColor);
    field("editableColor", editableColor);
  }
};

// Defined after the class, where its type is complete; inline lets many source files include this
// header and share one object.
inline PlayerData PlayerData::playerData;
