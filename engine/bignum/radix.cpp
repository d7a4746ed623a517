#include "engine/bignum/radix.hpp"

#include <algorithm>
#include <bit>

#include "engine/bignum/binary.hpp"
#include "engine/bignum/powers.hpp"
#include "engine/bignum/unl_num_internal.hpp"

namespace radix {
namespace {

using natural::Limb;
using natural::Natural;

// How many digits of the base make one chunk whose value fits a nine-digit group, and
// the chunk's weight base^digits.
struct Chunk {
  int digits;
  Limb weight;
};

Chunk ChunkOf(int base) {
  Chunk chunk{0, 1};
  while (std::uint64_t{chunk.weight} * static_cast<std::uint64_t>(base) < natural::kBase) {
    chunk.weight *= static_cast<Limb>(base);
    ++chunk.digits;
  }
  return chunk;
}

// weight^(2^j): the weights of the blocks that the conversions split and join.
SquarePowers<Natural> BlockWeights(Limb weight) {
  return SquarePowers<Natural>(natural::FromInteger(weight), natural::Multiply);
}

// Bits per digit of a base that is a power of two (2, 4, 8, 16, 32), else 0.
int BitsPerDigit(int base) {
  const auto b = static_cast<unsigned>(base);
  return std::has_single_bit(b) ? std::countr_zero(b) : 0;
}

// The binary words of digits in a base of `bits` bits per digit: the digits' bits,
// regrouped.
binary::Words WordsOf(std::span<const Digit> digits, int bits) {
  binary::Words words((digits.size() * static_cast<std::size_t>(bits) + 63) / 64, 0);
  if (64 % bits == 0) {
    // Bases 2, 4 and 16: whole digits to a word, no digit across two.
    const std::size_t perWord = 64 / static_cast<std::size_t>(bits);
    for (std::size_t w = 0; w < words.size(); ++w) {
      const std::size_t last = digits.size() - w * perWord;  // one past the word's top digit
      const std::size_t first = last > perWord ? last - perWord : 0;
      binary::Word word = 0;
      for (std::size_t i = first; i < last; ++i) word = (word << bits) | digits[i];
      words[w] = word;
    }
    natural::Trim(words);
    return words;
  }
  std::size_t position = 0;  // bit position of the current digit
  for (std::size_t i = digits.size(); i-- > 0; position += static_cast<std::size_t>(bits)) {
    const binary::Word value = digits[i];
    words[position / 64] |= value << (position % 64);
    if (position % 64 + static_cast<std::size_t>(bits) > 64) {
      words[position / 64 + 1] |= value >> (64 - position % 64);
    }
  }
  natural::Trim(words);
  return words;
}

// The digits of binary words in a base of `bits` bits per digit.
Digits DigitsOfWords(const binary::Words &words, int bits) {
  if (words.empty()) return {0};
  const std::size_t totalBits =
      64 * (words.size() - 1) + static_cast<std::size_t>(std::bit_width(words.back()));
  const auto width = static_cast<std::size_t>(bits);
  const std::size_t count = (totalBits + width - 1) / width;
  const binary::Word mask = (binary::Word{1} << bits) - 1;
  Digits out(count);
  if (64 % bits == 0) {
    // Bases 2, 4 and 16: each word holds whole digits.
    std::size_t i = 0;  // digits written, least significant first
    for (binary::Word word : words) {
      for (std::size_t k = 0; k < 64 / width && i < count; ++k, ++i, word >>= bits) {
        out[count - 1 - i] = static_cast<Digit>(word & mask);
      }
    }
    return out;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t position = i * width;
    const std::size_t word = position / 64;
    const auto offset = static_cast<unsigned>(position % 64);
    binary::Word value = words[word] >> offset;
    if (offset + width > 64 && word + 1 < words.size()) value |= words[word + 1] << (64 - offset);
    out[count - 1 - i] = static_cast<Digit>(value & mask);
  }
  return out;
}

// Nine decimal digits are one group: no arithmetic at all.
Natural GroupsOf(std::span<const Digit> digits) {
  Natural groups;
  groups.reserve(digits.size() / 9 + 1);
  for (std::size_t end = digits.size(); end > 0;) {
    const std::size_t begin = end > 9 ? end - 9 : 0;
    Limb value = 0;
    for (std::size_t i = begin; i < end; ++i) value = value * 10 + digits[i];
    groups.push_back(value);
    end = begin;
  }
  natural::Trim(groups);
  return groups;
}

Digits DecimalDigitsOf(const Natural &n) {
  Digits out;
  out.reserve(9 * n.size());
  for (Limb top = n.back(); top > 0; top /= 10) out.push_back(static_cast<Digit>(top % 10));
  std::reverse(out.begin(), out.end());
  for (auto group = n.rbegin() + 1; group != n.rend(); ++group) {
    Limb g = *group;
    const std::size_t end = out.size() + 9;
    out.resize(end);
    for (std::size_t k = end; k-- > end - 9; g /= 10) out[k] = static_cast<Digit>(g % 10);
  }
  return out;
}

// The value of the digits in any other base. Chunks of digits become single groups, then
// neighbouring blocks are joined pairwise, high * weight + low, so that the long
// multiplications happen between operands of equal size, where the fast multiplication
// pays off.
Natural ChunkedValueOf(std::span<const Digit> digits, int base) {
  const Chunk chunk = ChunkOf(base);
  std::vector<Limb> chunks;  // least significant first
  chunks.reserve(digits.size() / static_cast<std::size_t>(chunk.digits) + 1);
  for (std::size_t end = digits.size(); end > 0;) {
    const auto width = static_cast<std::size_t>(chunk.digits);
    const std::size_t begin = end > width ? end - width : 0;
    Limb value = 0;
    for (std::size_t i = begin; i < end; ++i) value = value * static_cast<Limb>(base) + digits[i];
    chunks.push_back(value);
    end = begin;
  }
  // Runs of chunks by Horner's rule, in place: joining single chunks pairwise would spend
  // its time making tiny numbers. A run is 2^levels chunks, the largest power of two within
  // the Horner threshold, so that the joins go on with the block weights of level `levels`.
  const std::size_t run = std::bit_floor(natural::CurrentThresholds().horner);
  const auto levels = static_cast<std::size_t>(std::countr_zero(run));
  std::vector<Natural> blocks;  // least significant first
  for (std::size_t begin = 0; begin < chunks.size(); begin += run) {
    const std::size_t end = std::min(chunks.size(), begin + run);
    Natural block;
    block.reserve(end - begin);
    for (std::size_t i = end; i-- > begin;) natural::MultiplySmall(block, chunk.weight, chunks[i]);
    blocks.push_back(std::move(block));
  }
  SquarePowers<Natural> weights = BlockWeights(chunk.weight);
  for (std::size_t level = levels; blocks.size() > 1; ++level) {
    std::vector<Natural> joined;
    for (std::size_t i = 0; i + 1 < blocks.size(); i += 2) {
      joined.push_back(natural::Add(natural::Multiply(blocks[i + 1], weights[level]), blocks[i]));
    }
    if (blocks.size() % 2 == 1) joined.push_back(std::move(blocks.back()));
    blocks = std::move(joined);
  }
  return blocks.empty() ? Natural{} : std::move(blocks.front());
}

// Appends the digits of v in the base, exactly `width` of them (zeros in front) when
// width > 0. v is split by the block weights: v = high * weight + low, where low fills
// exactly the block's digits.
void AppendDigits(const Natural &v, int base, const Chunk &chunk, SquarePowers<Natural> &weights,
                  std::size_t width, Digits &out) {
  std::size_t level = 0;
  while (natural::Compare(weights[level + 1], v) <= 0) ++level;
  if (natural::Compare(weights[0], v) > 0) {
    // A single chunk.
    Limb value = v.empty() ? 0 : v.front();
    const std::size_t start = out.size();
    for (; value > 0; value /= static_cast<Limb>(base)) {
      out.push_back(static_cast<Digit>(value % static_cast<Limb>(base)));
    }
    while (out.size() - start < width) out.push_back(0);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    return;
  }
  const Natural &weight = weights[level];
  const std::size_t lowWidth = static_cast<std::size_t>(chunk.digits) << level;
  const Natural high = natural::Divide(v, weight);
  const Natural low = natural::Subtract(v, natural::Multiply(high, weight));
  AppendDigits(high, base, chunk, weights, width > lowWidth ? width - lowWidth : 0, out);
  AppendDigits(low, base, chunk, weights, lowWidth, out);
}

}  // namespace

Natural ValueOf(std::span<const Digit> digits, int base) {
  if (base == 10) return GroupsOf(digits);
  return ChunkedValueOf(digits, base);
}

Digits DigitsOf(const Natural &n, int base) {
  if (n.empty()) return {0};
  if (base == 10) return DecimalDigitsOf(n);
  // Bases 2, 4, 8, 16 and 32 without any division: the number in binary, its bits
  // regrouped.
  if (const int bits = BitsPerDigit(base)) return DigitsOfWords(binary::FromDecimal(n), bits);
  const Chunk chunk = ChunkOf(base);
  SquarePowers<Natural> weights = BlockWeights(chunk.weight);
  Digits out;
  AppendDigits(n, base, chunk, weights, 0, out);
  return out;
}

Digits Converted(std::span<const Digit> digits, int from, int to) {
  const int fromBits = BitsPerDigit(from), toBits = BitsPerDigit(to);
  if (fromBits && toBits) return DigitsOfWords(WordsOf(digits, fromBits), toBits);
  return DigitsOf(ValueOf(digits, from), to);
}

UnlNum NumberOf(std::span<const Digit> digits, int base) {
  return UnlNumAccess::FromScaled(ValueOf(digits, base), 0, false);
}

Digits DigitsOf(const UnlNum &x, int base) {
  // The integer groups are a natural, except that 0 is written as one zero group.
  const std::vector<UnlNum::Group> &groups = x.IntegerGroups();
  if (groups.back() == 0) return {0};
  return DigitsOf(groups, base);
}

}  // namespace radix
