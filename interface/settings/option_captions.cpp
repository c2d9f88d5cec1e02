#include "interface/settings/option_captions.h"

#include "avatar/look/character_manager.h"
#include "avatar/look/face_controller.h"
#include "combat/damage/hit.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/text/text_localizer.h"
#include "foundation/weather/weather_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/text.h"
#include "player/movement/k_third_person_input.h"

namespace captions {
namespace {

const SetupData& setup = SetupData::setupData;

struct Pair {
  const char* japanese;
  const char* english;
};

std::string Say(const char* japanese, const char* english) {
  return TextLocalizer::textSet(japanese, english);
}

/// Empty for a number outside the table.
std::string Pick(std::initializer_list<Pair> table, int index) {
  if (index < 0 || index >= std::ssize(table)) return "";
  return Say(table.begin()[index].japanese, table.begin()[index].english);
}

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

std::string WithOrWithout(bool on) { return on ? Say("あり", "ON") : Say("なし", "OFF"); }

/// Plain on opening, and with one decimal after a press.
std::string Number(float value, When when) {
  return when == When::kOpening ? FloatText(value) : FixedText(value, 1);
}

std::string AimCamera(const char* japanese, const char* english, When when) {
  return Say("AIMカメラ", when == When::kOpening ? "AimCamera\n" : "Aim Camera\n") +
         Say(japanese, english);
}

std::string HeadSize(const char* japanese, const char* english, float size) {
  return Say("頭のサイズ\n(", "Head Size\n(") + Say(japanese, english) + ")\n" + FloatText(size);
}

std::string ClothName(int cloth) {
  if (cloth < 0 || cloth > 9) return "";
  if (cloth <= 3) return Say("ブレザー長袖 ", "Blazer long ") + std::to_string(cloth);
  if (cloth == 4) return Say("ブレザー半袖", "Blazer Short");
  if (cloth == 5) return Say("セーラー半袖", "Sailor Short");
  if (cloth <= 8) return Say("セーラー長袖 ", "Sailor long ") + std::to_string(cloth - 6);
  return Say("季節設定", "Season setting");
}

}  // namespace

std::string Volume() {
  if (setup.volume != 0 && setup.volume != 1) return "";
  return Say("音\n", "Sound\n") + OnOff(setup.volume == 1);
}

std::string Resolution(When when) {
  const std::string name = Say("解像度\n", "Resolution\n");
  if (setup.resolution == 1) return name + Say("高", "High");
  if (setup.resolution == 0.5f) return name + Say("中", "Middle");
  if (when == When::kOpening) return name + Say("低", "low");
  return setup.resolution == 0.3f ? name + Say("低", "Low") : "";
}

std::string Fps() { return "FPS\n" + OnOff(setup.fps); }

std::string HairPhys(When when) {
  return Say("髪物理\n", when == When::kOpening ? "Hair Physics\n" : "HairPhysics\n") +
         OnOff(setup.hairPhys);
}

std::string Shadow() { return Say("影\n", "Shadow\n") + OnOff(setup.shadow); }

std::string OutLine() {
  return Pick({{"キャラ枠線\nなし", "Chara OutLine\nOFF"},
               {"キャラ枠線\nあり", "Chara OutLine\nON"},
               {"キャラ影\nあり", "Chara Shadow\nON"},
               {"キャラ影&線\nあり", "Chara Shadow\nOutLine ON"}},
              setup.outLine);
}

std::string FrameRate() {
  const bool fixed = setup.frameRate == 30 || setup.frameRate == 60;
  return Say("フレームレート\n", "FrameRate\n") +
         (fixed ? std::to_string(setup.frameRate) + "FPS" : Say("垂直同期", "vsync"));
}

std::string RenderFrameRate() {
  if (setup.renderFrameRate != 1 && setup.renderFrameRate != 2) return "";
  return Say("描画回数\n", "Render\nFrameRate\n") + (setup.renderFrameRate == 1 ? "Full" : "Haif");
}

std::string Visibility(When when) {
  return Say("視界\n", "Visibility\n") + Number(setup.visibility, when);
}

std::string SkyAngle() { return Say("空の角度\n", "SkyAngle\n") + FixedText(setup.skyAngle, 1); }

std::string Weather(int weatherNum) {
  return Say("天気\n", "Weather\n") +
         Pick({{"晴れ", "Sunny"}, {"雨", "Rain"}, {"雷雨", "Thunderstorm"}, {"雪", "Snow"}},
              weatherNum);
}

std::string WeatherChange() {
  return Say("天気変化\n", "Weather Change\n") + WithOrWithout(WeatherManager::weatherChange);
}

std::string Fog() { return "Lighting Fog\n" + WithOrWithout(TimeManager::fog); }

std::string Train() {
  return setup.train ? Say("電車あり", "With train") : Say("電車なし", "no train");
}

std::string Students() {
  return Say("生徒\n", "Student\n") + std::to_string(setup.student) + Say("人", "people");
}

std::string Civilians() { return Say("通行人 ", "Civilian ") + WithOrWithout(setup.civilian); }

std::string Police() {
  return Say("警察\n", "Police\n") + std::to_string(setup.police) + Say("人", "people");
}

std::string PoliceCars() {
  return Say("パトカー\n", "PoliceCar\n") + std::to_string(setup.policeCar) + Say("台", "unit");
}

std::string NpcCloth() { return Say("NPC 服\n", "NPC Cloth\n") + ClothName(setup.npcCloth); }

std::string HitEffects() { return NameOf(static_cast<Hit::HitEffectName>(setup.hitEffects)); }

std::string CameraDistance(When when) {
  return Say("カメラ距離\n", "Camera\nDistance\n") + Number(setup.cameraDistance, when);
}

std::string CameraHeight() {
  return Say("カメラ高さ\n", "Camera\nHeight\n") + FixedText(setup.cameraHeight, 1);
}

std::string RotateSpeed() {
  return Say("カメラ回転感度\n", "Camera Sensitivity\n") + FloatText(setup.rotateSpeed);
}

std::string AimDistance(When when) {
  return AimCamera("距離\n", "Distance\n", when) + Number(setup.aimCameraDistance, when);
}

std::string AimHeight(When when) {
  return AimCamera("高さ\n", "Height\n", when) + FixedText(setup.aimCameraHeight, 1);
}

std::string AimOffset(When when) {
  return AimCamera("\nRight Offset\n", "Right Offset\n", when) +
         Number(setup.aimCameraOffset, when);
}

std::string WalkMode() {
  return Say("歩行モード\n", "Walk Mode\n") + NameOf(Player<kThirdPersonInput>()->walkMode);
}

std::string Kick() { return Say("キック\n", "Kick\n") + WithOrWithout(setup.attack); }

std::string VrmFace() {
  return Say("顔を変更\nタイプ ", "Face Change\nType ") +
         std::to_string(PlayerData::playerData.vrmFace);
}

std::string VrmAnimeFace() {
  return Say("デフォルメ表情\nタイプ ", "Deformed facial\nexpression\nType ") +
         std::to_string(PlayerData::playerData.vrmAnimeFace);
}

std::string Expression() {
  return Say("表情を変更\n", "Facial\nexpression\n") +
         NameOf(static_cast<::Expression>(FaceController::blendShape.Value()));
}

std::string PlayerHead() { return HeadSize("プレイヤー", "Player", CharacterManager::headSize); }

std::string NpcHead() { return HeadSize("NPC", "NPC", CharacterManager::headSizeN); }

std::string EnemyHead() { return HeadSize("敵その他", "Enemy", CharacterManager::headSizeE); }

std::string PlayerHeight() { return FloatText(CharacterManager::heightSize); }

std::string NpcHeight() { return FloatText(CharacterManager::heightSizeN); }

}  // namespace captions
