#pragma once

#include <functional>
#include <memory>
#include <string>

/// What a service reports about a rewarded video.
struct AdvertResult {
  enum class Kind {
    kLoaded,
    kLoadFailed,
    kShowFailed,
    kShowStarted,
    kShowClicked,
    kCompleted,  // the last three end a showing
    kSkipped,
    kEndedUnknown,
  };

  Kind kind;
  std::string placement;
  std::string error;  // its kind, for a failure
  std::string message;

  bool Failed() const { return kind == Kind::kLoadFailed || kind == Kind::kShowFailed; }
  bool Ended() const { return kind >= Kind::kCompleted; }
};

enum class BannerPosition {
  kTopLeft,
  kTopCenter,
  kTopRight,
  kBottomLeft,
  kBottomCenter,
  kBottomRight,
  kCenter,
};

enum class BannerResult { kLoaded, kLoadFailed, kShown, kHidden, kClicked };

/// Rewarded videos and a banner. Listeners may be called at once or frames later.
class AdvertService {
 public:
  /// `error` is empty on success.
  using InitListener = std::function<void(const std::string& error, const std::string& message)>;
  using VideoListener = std::function<void(const AdvertResult&)>;
  using BannerListener = std::function<void(BannerResult)>;

  /// The service that the game uses; whoever launches it chooses one. With none, nothing is ever
  /// initialised.
  static inline std::shared_ptr<AdvertService> current;

  virtual ~AdvertService() = default;

  virtual void Initialise(const std::string& gameId, bool testMode, InitListener listener) = 0;
  virtual bool Initialised() const = 0;

  virtual void Load(const std::string& placement, VideoListener listener) = 0;
  virtual void Show(const std::string& placement, VideoListener listener) = 0;

  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void LoadBanner(const std::string& placement, BannerListener listener) = 0;
  virtual void ShowBanner(const std::string& placement, BannerListener listener) = 0;
  virtual void HideBanner() = 0;
};
