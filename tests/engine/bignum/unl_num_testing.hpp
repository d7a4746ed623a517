#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bignum/natural.hpp"
#include "engine/bignum/unl_num.hpp"
#include "tests/engine/bignum/slow_num.hpp"

// The value of a number text the test knows to be valid.
inline UnlNum Num(std::string_view text) {
  UnlNum value;
  EXPECT_TRUE(UnlNum::FromText(text, value)) << text;
  return value;
}

// A value as its text and its fraction group count, "0.25 f2": both decide what later
// operations give, so both are checked.
inline std::string Shape(const UnlNum &v) {
  return v.ToText() + " f" + std::to_string(v.FractionGroupCount());
}
inline std::string Shape(const slow::Num &v) {
  return slow::Text(v) + " f" + std::to_string(v.fractionGroups.size());
}

// While it lives, the methods of the long numbers change at the given sizes instead of the
// measured ones, so that short operands take the paths meant for long ones.
class ScopedThresholds {
 public:
  explicit ScopedThresholds(const natural::Thresholds &thresholds)
      : saved_(natural::CurrentThresholds()) {
    natural::SetThresholds(thresholds);
  }
  ~ScopedThresholds() { natural::SetThresholds(saved_); }
  ScopedThresholds(const ScopedThresholds &) = delete;
  ScopedThresholds &operator=(const ScopedThresholds &) = delete;

 private:
  natural::Thresholds saved_;
};

// Every fast method from two or four limbs on: Karatsuba, the transform, Newton's
// division and the halving binary conversion all run on operands of a few groups.
inline constexpr natural::Thresholds kTinyThresholds = {2, 4, 2, 1, 1};
// Only the plain methods: schoolbook, long division, Horner's rule.
inline constexpr natural::Thresholds kPlainThresholds = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX,
                                                         SIZE_MAX};
