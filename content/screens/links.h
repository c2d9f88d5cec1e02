#pragma once

/// Web addresses for whoever publishes the game to fill in. An empty one opens nothing.
namespace links {

inline constexpr const char* kHomePage = "";
inline constexpr const char* kChannelPage = "";

}  // namespace links
