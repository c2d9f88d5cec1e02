/*
 * Listens to the log from waking on, stores each message with its level, and redraws the whole
 * list after each frame. DebugMode is asked at each stage, but the listener is registered only if
 * it is on at waking.
 */
#include "foundation/debug/qv_debug_log.h"

#include "platform/ui/debug_window.h"

namespace {

constexpr int kWindowId = 7;
constexpr float kRowHeight = 30;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void QvDebugLog::OnWake() {
  if (!DebugMode) return;
  *listening_ = Log::Listen(
      [this](Log::Level type, const std::string& text) { LogCallBackHandler(text, type); });
}

void QvDebugLog::LogCallBackHandler(const std::string& condition, Log::Level type) {
  if (!DebugMode) return;
  // Both lists grow together, so one index fits message and level.
  conditions.push_back(condition);
  logTypes.push_back(type);
}

void QvDebugLog::OnAfterFrame() {
  if (!DebugMode) return;
  DebugWindow::Begin("QvDebugLog", guiScreenSize, guiScreenSize * 0.1f, guiScreenSize * 0.8f);
  modalWindowFunction(kWindowId);
}

void QvDebugLog::modalWindowFunction(int id) {
  if (id != kWindowId || !DebugMode) return;
  for (size_t row = 1; row <= conditions.size(); ++row) {
    // Rows count from 1: with three messages, row 1 shows index 2, the newest.
    const size_t index = conditions.size() - row;
    const bool error = index < logTypes.size() && logTypes[index] == Log::Level::kError;
    DebugWindow::Label(conditions[index], {30, kRowHeight * row}, {300, kRowHeight}, 20,
                       error ? kRed : Color());
  }
}
