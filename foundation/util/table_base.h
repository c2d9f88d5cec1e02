#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Serialize {

template <class TKey, class TValue>
struct KeyAndValue {
  TKey Key;
  TValue Value;

  KeyAndValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  KeyAndValue(const std::pair<const TKey, TValue>& pair) : Key(pair.first), Value(pair.second) {}
};

/// Rows that content lists and the game reads as a dictionary.
template <class TKey, class TValue, class Pair = KeyAndValue<TKey, TValue>>
class TableBase {
 public:
  std::vector<Pair> list;

  /// Built once; later changes to `list` are not seen. A key that occurs twice throws.
  const std::map<TKey, TValue>& GetTable() const {
    if (table) return *table;
    std::map<TKey, TValue> built;
    for (const Pair& pair : list) {
      const bool isNew = built.emplace(pair.Key, pair.Value).second;
      if (!isNew) throw std::invalid_argument("a table has the same key twice");
    }
    return table.emplace(std::move(built));
  }
  std::vector<Pair>& GetList() { return list; }

 private:
  mutable std::optional<std::map<TKey, TValue>> table;
};

}  // namespace Serialize

using SamplePair = Serialize::KeyAndValue<std::string, int>;
