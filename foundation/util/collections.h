#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"

class DictionaryExt {
 public:
  /// An element of a dictionary, or of a view of its keys or values.
  static auto RandomAt(const std::ranges::sized_range auto& source) {
    if (std::ranges::empty(source)) throw std::invalid_argument("source");
    return *std::ranges::next(std::ranges::begin(source),
                              Source().Index(std::ranges::size(source)));
  }

 private:
  static RandomSource& Source() {
    static RandomSource source = Random::NewSource();
    return source;
  }
};

class ArrayExtension {
 public:
  /// Every order is equally likely.
  static void Shuffle(std::ranges::random_access_range auto& array) {
    for (size_t count = std::size(array); count > 1; --count) {
      std::swap(array[count - 1], array[Random::Index(count)]);
    }
  }
};

/// Asking for an element that is not there logs an error and throws std::out_of_range.
class ListExtension {
 public:
  template <class T>
  static void AddToNotDuplicate(std::vector<T>& list, const std::type_identity_t<T>& t) {
    if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
  }

  template <class T>
  static void RemoveDuplicate(std::vector<T>& list) {
    for (const T& element : std::exchange(list, {})) AddToNotDuplicate(list, element);
  }

  /// Swaps each element with any other, which favours some orders.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    for (T& element : list) std::swap(element, list[Random::Index(list.size())]);
    return list;
  }

  /// Removes the first element that equals the one at `targetNo`.
  template <class T>
  static T GetAndRemove(std::vector<T>& list, int targetNo) {
    if (targetNo < 0 || targetNo >= std::ssize(list)) {
      Log::Error("リストの範囲を超えています！(ListCount : {}, No : {})", list.size(), targetNo);
    }
    return RemoveFirst(list, list.at(targetNo));
  }

  template <class T>
  static T Pop(std::vector<T>& list) {
    return GetAndRemove(list, static_cast<int>(list.size()) - 1);
  }

  template <class T>
  static T Dequeue(std::vector<T>& list) {
    return GetAndRemove(list, 0);
  }

  template <class T>
  static T GetAtRandom(const std::vector<T>& list) {
    if (list.empty()) Log::Error("リストが空です！");
    return list.at(Random::Index(list.size()));
  }

  template <class T>
  static T GetAndRemoveAtRandom(std::vector<T>& list) {
    return RemoveFirst(list, GetAtRandom(list));
  }

 private:
  template <class T>
  static T RemoveFirst(std::vector<T>& list, T element) {
    list.erase(std::find(list.begin(), list.end(), element));
    return element;
  }
};
