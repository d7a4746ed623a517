#pragma once

#include <cstdint>

#include "calculator/keypad_error.hpp"
#include "engine/bignum/unl_num.hpp"

// The keypad's bound on the digits of a result (bounds::kResultDigits): beyond it the
// computation and the display take longer than anyone waits, and memory runs out soon
// after. Nothing the user types reaches the bound; powers, squares and cubes of long
// operands and divisions with a huge decimal places setting do. The bound counts the
// digits a result is written with, not the zero groups it stores: 1.1 x^y 120000 has
// 120,000 fraction groups but only about 125,000 digits, and is computed.
//
// A result is refused before any work only where it certainly has more digits than the
// bound; otherwise it is computed and its digits counted, which near the bound costs one
// multiplication of about a million digits (tens of milliseconds).

// a * b, or KeypadErrorCode::ResultTooLarge.
Result<UnlNum> BoundedProduct(const UnlNum &a, const UnlNum &b);

// a^n for n >= 1 (a itself for n <= 1), or KeypadErrorCode::ResultTooLarge. The same value,
// and the same fraction groups, as n - 1 multiplications by a.
Result<UnlNum> BoundedPower(const UnlNum &a, std::int64_t n);

// The digits x is written with after the point (trailing fraction zeros are not written).
std::int64_t Decimals(const UnlNum &x);
