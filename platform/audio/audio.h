#pragma once

#include <vector>

/// The mixer. Until an output is opened, and where there is none, the game plays on in silence.
class Audio {
 public:
  static constexpr int kLoopbackRate = 44100;

  static void OpenSpeakers();
  /// Mixes into memory, for `Hear`.
  static bool OpenLoopback();
  /// The next `seconds` of the loopback's mix, in one channel.
  static std::vector<float> Hear(float seconds);

  // For the engine.
  static void Update();
  static void Shutdown();
};
