// A quick first test for a short list of words, and a set of infinitives that puts it in front of
// its lookups. Most infinitives are in none of the engine's lists, and almost all of them are
// turned away so, in a handful of instructions, before any hashing or comparison.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/verb.h"

namespace verbatelle {

// Each word sets a bit for its length and its third letter from the end, and one bit out of 4096
// picked by its length and four of its letters (the first, and the three before "er", "ir" or
// "re", where the words of a list differ most). A word one of whose bits is clear is in no list;
// a word whose bits are all set may be, and is looked up. Built at compile time or at start-up,
// then only read.
class WordFilter {
 public:
  constexpr void Add(std::u16string_view word) {
    if (word.empty()) return;
    byLength_[word.size() % 32] |= Letter(word);
    bits_[Slot(word) / 64] |= Bit(word);
  }
  constexpr bool MayHold(std::u16string_view word) const {
    return !word.empty() && (byLength_[word.size() % 32] & Letter(word)) != 0 &&
           (bits_[Slot(word) / 64] & Bit(word)) != 0;
  }

 private:
  // The k-th letter from the end (the first letter of a shorter word).
  static constexpr char16_t FromEnd(std::u16string_view word, std::size_t k) {
    return word[word.size() >= k ? word.size() - k : 0];
  }
  static constexpr std::uint32_t Letter(std::u16string_view word) {
    return std::uint32_t{1} << (FromEnd(word, 3) % 32);
  }
  static constexpr std::uint32_t Slot(std::u16string_view word) {
    const std::uint32_t L = static_cast<std::uint32_t>(word.size());
    const std::uint32_t mixed = L * 0x9E3779B1u ^ word[0] * 0x85EBCA77u ^
                                FromEnd(word, 3) * 0xC2B2AE3Du ^ FromEnd(word, 4) * 0x27D4EB2Fu ^
                                FromEnd(word, 5) * 0x165667B1u;
    return mixed >> 20;
  }
  static constexpr std::uint64_t Bit(std::u16string_view word) {
    return std::uint64_t{1} << (Slot(word) % 64);
  }
  std::array<std::uint32_t, 32> byLength_{};
  std::array<std::uint64_t, 64> bits_{};
};

// A read-only set of infinitives with the quick test in front of it.
class FilteredVerbSet {
 public:
  explicit FilteredVerbSet(VerbSet verbs) : verbs_(std::move(verbs)) {
    for (std::u16string_view verb : verbs_) filter_.Add(verb);
  }
  bool Holds(std::u16string_view word) const {
    return filter_.MayHold(word) && verbs_.count(word) != 0;
  }

 private:
  VerbSet verbs_;
  WordFilter filter_;
};

}  // namespace verbatelle
