#pragma once

// x^(2^j) for j = 0, 1, 2, ...: the powers by which the conversions between bases split a
// number into halves or join two halves into one. Each is the square of the one before
// and is made the first time it is asked for, so a conversion pays only for the powers
// its length needs. One table serves one conversion: it belongs to no thread but the
// caller's.

#include <cstddef>
#include <utility>
#include <vector>

template <typename Number>
class SquarePowers {
 public:
  using Multiply = Number (*)(const Number &, const Number &);

  SquarePowers(Number x, Multiply multiply) : multiply_(multiply) {
    powers_.push_back(std::move(x));
  }

  // x^(2^j).
  const Number &operator[](std::size_t j) {
    while (powers_.size() <= j) powers_.push_back(multiply_(powers_.back(), powers_.back()));
    return powers_[j];
  }

 private:
  Multiply multiply_;
  std::vector<Number> powers_;
};
