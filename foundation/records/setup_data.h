#pragma once

/// The settings. They belong to no slot.
struct SetupData {
  static constexpr const char* SAVE_DATA_NAME = "SetupData";
  static constexpr int STUDENT_NUM = 44;
  static constexpr int TEACHER_NUM = 99;
  static constexpr int POLICE_NUM = 50;
  static constexpr int POLICE_CAR_NUM = 2;
  static SetupData setupData;

  float resolution = 0.5f;  // render scale
  float volume = 1;         // of the music
  bool fps = false;         // show the frame counter
  bool hairPhys = false;
  bool shadow = false;
  int npcCloth = 9;  // 0 to 8 a uniform, 9 by season
  float cameraDistance = 2;
  float cameraHeight = 1.2f;
  float rotateSpeed = 3;
  float aimCameraDistance = 1.2f;
  float aimCameraHeight = 1.6f;
  float aimCameraOffset = 0.2f;
  int frameRate = 60;       // below 1: vertical sync
  int renderFrameRate = 1;  // draw every nth frame
  int outLine = 3;
  float visibility = 60;  // far clip, metres
  float skyAngle = 0;
  bool nickname = false;
  int student = STUDENT_NUM;
  int teacher = TEACHER_NUM;
  int police = 2;  // officers for each report
  int policeCar = 1;
  bool civilian = false;
  bool train = false;
  int hitEffects = 3;
  bool attack = false;

  void SetOptimize();
  /// Gives each value with which nothing could be seen its default.
  void RepairUnusable();

  void Fields(auto&& field) {
    field("resolution", resolution);
    field("volume", volume);
    field("fps", fps);
    field("hairPhys", hairPhys);
    field("shadow", shadow);
    field("npcCloth", npcCloth);
    field("cameraDistance", cameraDistance);
    field("cameraHeight", cameraHeight);
    field("rotateSpeed", rotateSpeed);
    field("aimCameraDistance", aimCameraDistance);
    field("aimCameraHeight", aimCameraHeight);
    field("aimCameraOffset", aimCameraOffset);
    field("frameRate", frameRate);
    field("renderFrameRate", renderFrameRate);
    field("outLine", outLine);
    field("visibility", visibility);
    field("skyAngle", skyAngle);
    field("nickname", nickname);
    field("student", student);
    field("teacher", teacher);
    field("police", police);
    field("policeCar", policeCar);
    field("civilian", civilian);
    field("train", train);
    field("hitEffects", hitEffects);
    field("attack", attack);
  }
};
