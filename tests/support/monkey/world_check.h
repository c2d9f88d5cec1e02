#pragma once

#include <string>

/// Describes the first object whose pose is no number, or that is somebody or something that can
/// be ridden and has left the town. Empty when all is well.
std::string FindStrayObject();
