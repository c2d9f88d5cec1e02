/*
 * Builds the texts of the settings buttons in the player's language. The public functions read the
 * current value when called, from SetupData, PlayerData or the static state of the system
 * concerned; only Weather is handed its number. Callers therefore change a value first and ask for
 * its caption afterwards. Nothing here changes a setting.
 */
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

// A reference, so that captions see each press; a copy would keep the values from startup.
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
  // Checked before indexing, because stored settings and a button's counter arrive here as they
  // are.
  if (index < 0 || index >= std::ssize(table)) return "";
  return Say(table.begin()[index].japanese, table.begin()[index].english);
}

/// Plain on opening, and with one decimal after a press.
std::string Number(float value, When when) {
  // A distance of 3 gets its decimal, 3.0, only after a press.
  return when == kOpening ? FloatText(value) : FixedText(value, 1);
}

std::string ClothName(int cloth) {
  // The tests below run upwards and rely on this range: each one takes what the earlier ones left,
  // and 9 is what remains at the end.
  if (cloth < 0 || cloth > 9) return "";
  if (cloth <= 3) return Say("ブレザー長袖 ", "Blazer long ") + std::to_string(cloth);
  if (cloth == 4) return Say("ブレザー半袖", "Blazer Short");
  if (cloth == 5) return Say("セーラー半袖", "Sailor Short");
  // Numbering starts again at 0 for this group, so cloth 7 is "Sailor long 1".
  if (cloth <= 8) return Say("セーラー長袖 ", "Sailor long ") + std::to_string(cloth - 6);
  return Say("季節設定", "Season setting");
}

}  // namespace

std::string Volume() {
  if (setup.volume == 0) return Say("音\nOFF", "Sound\nOFF");
  // Volume is either 0 or 1 on this button; a value in between gives an empty caption.
  return setup.volume == 1 ? Say("音\nON", "Sound\nON") : "";
}

std::string Resolution(When when) {
  if (setup.resolution == 1) return Say("解像度\n高", "Resolution\nHigh");
  if (setup.resolution == 0.5f) return Say("解像度\n中", "Resolution\nMiddle");
  if (when == kOpening) return Say("解像度\n低", "Resolution\nlow");
  // Has to stay the same literal as in the ring of OnResolution, or the lowest step would lose its
  // caption after a press.
  return setup.resolution == 0.3f ? Say("解像度\n低", "Resolution\nLow") : "";
}

std::string Fps() { return setup.fps ? "FPS\nON" : "FPS\nOFF"; }

std::string HairPhys(When when) {
  // Only the English wording depends on the moment; the Japanese is the same for both.
  if (setup.hairPhys)
    return Say("髪物理\nON", when == kOpening ? "Hair Physics\nON" : "HairPhysics\nON");
  return Say("髪物理\nOFF", when == kOpening ? "Hair Physics\nOFF" : "HairPhysics\nOFF");
}

std::string Shadow() {
  return setup.shadow ? Say("影\nON", "Shadow\nON") : Say("影\nOFF", "Shadow\nOFF");
}

std::string OutLine() {
  // The row number is the stored value: 0 plain, 1 outline, 2 shadow, 3 both. Moving a row would
  // mislabel the shadings.
  return Pick({{"キャラ枠線\nなし", "Chara OutLine\nOFF"},
               {"キャラ枠線\nあり", "Chara OutLine\nON"},
               {"キャラ影\nあり", "Chara Shadow\nON"},
               {"キャラ影&線\nあり", "Chara Shadow\nOutLine ON"}},
              setup.outLine);
}

std::string FrameRate() {
  if (setup.frameRate == 30) return Say("フレームレート\n30FPS", "FrameRate\n30FPS");
  if (setup.frameRate == 60) return Say("フレームレート\n60FPS", "FrameRate\n60FPS");
  // Reached by 0, the value for vertical sync, and by any other rate without a text.
  return Say("フレームレート\n垂直同期", "FrameRate\nvsync");
}

std::string RenderFrameRate() {
  if (setup.renderFrameRate == 1) return Say("描画回数\nFull", "Render\nFrameRate\nFull");
  // The value is the render interval, so 2 means half the rate, not twice.
  return setup.renderFrameRate == 2 ? Say("描画回数\nHaif", "Render\nFrameRate\nHaif") : "";
}

std::string Visibility(When when) {
  return Say("視界\n", "Visibility\n") + Number(setup.visibility, when);
}

std::string SkyAngle() { return Say("空の角度\n", "SkyAngle\n") + FixedText(setup.skyAngle, 1); }

std::string Weather(int weatherNum) {
  // The rows follow the numbers that WeatherEvent works out, with 2 for rain that has lightning.
  return Pick({{"天気\n晴れ", "Weather\nSunny"},
               {"天気\n雨", "Weather\nRain"},
               {"天気\n雷雨", "Weather\nThunderstorm"},
               {"天気\n雪", "Weather\nSnow"}},
              weatherNum);
}

std::string WeatherChange() {
  return WeatherManager::weatherChange ? Say("天気変化\nあり", "Weather Change\nON")
                                       : Say("天気変化\nなし", "Weather Change\nOFF");
}

std::string Fog() {
  return TimeManager::fog ? Say("Lighting Fog\nあり", "Lighting Fog\nON")
                          : Say("Lighting Fog\nなし", "Lighting Fog\nOFF");
}

std::string Train() {
  return setup.train ? Say("電車あり", "With train") : Say("電車なし", "no train");
}

std::string Students() {
  // The unit is appended without a space, so 20 students read "20people" in English.
  return Say("生徒\n", "Student\n") + std::to_string(setup.student) + Say("人", "people");
}

std::string Civilians() {
  return setup.civilian ? Say("通行人 あり", "Civilian ON") : Say("通行人 なし", "Civilian OFF");
}

std::string Police() {
  return Say("警察\n", "Police\n") + std::to_string(setup.police) + Say("人", "people");
}

std::string PoliceCars() {
  return Say("パトカー\n", "PoliceCar\n") + std::to_string(setup.policeCar) + Say("台", "unit");
}

std::string NpcCloth() { return Say("NPC 服\n", "NPC Cloth\n") + ClothName(setup.npcCloth); }

// The stored number is cast to the enum and its name shown in both languages, so renaming an
// enumerator changes the button.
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
  const char* english = when == kOpening ? "AimCamera\nDistance\n" : "Aim Camera\nDistance\n";
  return Say("AIMカメラ距離\n", english) + Number(setup.aimCameraDistance, when);
}

std::string AimHeight(When when) {
  const char* english = when == kOpening ? "AimCamera\nHeight\n" : "Aim Camera\nHeight\n";
  // Fixed to one decimal, unlike the distance and the offset, which go through Number.
  return Say("AIMカメラ高さ\n", english) + FixedText(setup.aimCameraHeight, 1);
}

std::string AimOffset(When when) {
  const char* english =
      when == kOpening ? "AimCamera\nRight Offset\n" : "Aim Camera\nRight Offset\n";
  return Say("AIMカメラ\nRight Offset\n", english) + Number(setup.aimCameraOffset, when);
}

std::string WalkMode() {
  // The mode's name is not translated; only the heading is.
  return Say("歩行モード\n", "Walk Mode\n") + NameOf(Player<kThirdPersonInput>()->walkMode);
}

std::string Kick() {
  return setup.attack ? Say("キック\nあり", "Kick\nON") : Say("キック\nなし", "Kick\nOFF");
}

std::string VrmFace() {
  // The face types belong to PlayerData, not to SetupData.
  return Say("顔を変更\nタイプ ", "Face Change\nType ") +
         std::to_string(PlayerData::playerData.vrmFace);
}

std::string VrmAnimeFace() {
  return Say("デフォルメ表情\nタイプ ", "Deformed facial\nexpression\nType ") +
         std::to_string(PlayerData::playerData.vrmAnimeFace);
}

std::string Expression() {
  // The leading colons are needed: inside this namespace the plain name Expression means this
  // function and hides the enum.
  return Say("表情を変更\n", "Facial\nexpression\n") +
         NameOf(static_cast<::Expression>(FaceController::blendShape.Value()));
}

std::string PlayerHead() {
  return Say("頭のサイズ\n(プレイヤー)\n", "Head Size\n(Player)\n") +
         FloatText(CharacterManager::headSize);
}

std::string NpcHead() {
  return Say("頭のサイズ\n(NPC)\n", "Head Size\n(NPC)\n") + FloatText(CharacterManager::headSizeN);
}

std::string EnemyHead() {
  // Until the first press their heads are as they were made.
  const float size = CharacterManager::headSizeE == 0 ? 1 : CharacterManager::headSizeE;
  // The substitute is only shown. headSizeE itself stays 0, so its unset state is kept.
  return Say("頭のサイズ\n(敵その他)\n", "Head Size\n(Enemy)\n") + FloatText(size);
}

// Heights come as a bare number without a heading, unlike the head sizes above.
std::string PlayerHeight() { return FloatText(CharacterManager::heightSize); }

std::string NpcHeight() { return FloatText(CharacterManager::heightSizeN); }

}  // namespace captions
