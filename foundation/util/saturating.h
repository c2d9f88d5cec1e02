#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

// Arithmetic for stats and counters, which stops at the ends of the type's range: a fortune near
// the top plus a reward stays the largest fortune instead of turning into a debt, and a float
// stays finite. A float that is not a number counts as 0, so one bad value cannot spread.

template <class T>
concept Counted = std::integral<T> || std::floating_point<T>;

/// `value` as a T, at the nearer end of T's range when it lies outside.
template <Counted To, Counted From>
constexpr To Saturated(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::floating_point<From>) {
    if (std::isnan(value)) return To{};
    // The largest int is no float: compare in a type that holds both ends exactly.
    if (static_cast<long double>(value) >= static_cast<long double>(Limits::max())) {
      return Limits::max();
    }
    if (static_cast<long double>(value) <= static_cast<long double>(Limits::lowest())) {
      return Limits::lowest();
    }
    return static_cast<To>(value);
  } else if constexpr (std::floating_point<To>) {
    return static_cast<To>(value);
  } else {
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::lowest())) return Limits::lowest();
    return static_cast<To>(value);
  }
}

template <Counted T>
constexpr T SaturatingAdd(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return Saturated<T>(static_cast<long double>(Saturated<T>(a)) + Saturated<T>(b));
  } else {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
  }
}

template <Counted T>
constexpr T SaturatingSubtract(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return SaturatingAdd<T>(a, -Saturated<T>(b));
  } else {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
  }
}

template <Counted T>
constexpr T SaturatingMultiply(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return Saturated<T>(static_cast<long double>(Saturated<T>(a)) * Saturated<T>(b));
  } else {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  }
}

/// Adds `amount` to a stat or counter where it is kept.
template <Counted T>
constexpr T& Raise(T& value, std::type_identity_t<T> amount) {
  return value = SaturatingAdd(value, amount);
}
