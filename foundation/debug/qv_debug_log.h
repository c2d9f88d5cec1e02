#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"

/// Shows everything that is logged in a window over the game, newest first.
class QvDebugLog : public Component {
 public:
  Vec2 guiScreenSize{1024, 1024};  // the virtual screen that the window is laid out in
  bool DebugMode = true;
  std::vector<std::string> conditions;  // oldest first
  std::vector<Log::Level> logTypes;

  void OnWake() override;
  void OnAfterFrame() override;

  void LogCallBackHandler(const std::string& condition, Log::Level type);
  void modalWindowFunction(int id);

 private:
  Transient<std::shared_ptr<Log::Listener>> listening_;
};
