/*
 * Keeps one entry per name by searching the list before appending to it.
 */
#include "platform/animation/parameters.h"

#include <algorithm>

void Parameters::Set(ParameterName name, float value) {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  if (entry != entries_.end()) {
    entry->value = value;
  } else {
    entries_.push_back({name, value});
  }
}

void Parameters::FillFrom(const Parameters& defaults) {
  for (const Entry& entry : defaults.entries_) {
    // A value already set here stays, even if it is 0.
    if (std::ranges::find(entries_, entry.name, &Entry::name) == entries_.end()) {
      entries_.push_back(entry);
    }
  }
}
