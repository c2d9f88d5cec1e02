#pragma once

#include <cstddef>

/// How often this thread has called `new`. The graphics driver's own C memory is not counted.
size_t AllocationCount();
