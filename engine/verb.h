// What every tense rule works with: the request and the values derived from its infinitive.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle {

// A piece of text: a view into a word, or a literal whose length is known when compiling
// (a plain view of a literal would measure it at every call).
struct Piece {
  constexpr Piece() = default;
  constexpr Piece(std::u16string_view text) : view(text) {}
  Piece(const std::u16string& text) : view(text) {}
  template <std::size_t N>
  constexpr Piece(const char16_t (&literal)[N]) : view(literal, N - 1) {}
  std::u16string_view view;
};

// An infinitive as the rules read it: V == u"savoir" compares with the literal's known length.
struct Word : std::u16string_view {
  Word() = default;
  Word(std::u16string_view word) : std::u16string_view(word) {}
  template <std::size_t N>
  bool operator==(const char16_t (&literal)[N]) const {
    return size() == N - 1 && traits_type::compare(data(), literal, N - 1) == 0;
  }
};

// The hash of the engine's verb lists: the length and four letters tell the few dozen listed
// infinitives apart well enough, in a handful of instructions whatever the word's length.
struct WordHash {
  std::size_t operator()(std::u16string_view word) const noexcept {
    const std::size_t L = word.size();
    if (L == 0) return 0;
    return ((L * 131 + word[0]) * 131 + word[L / 2]) * 131 + word[L - 1] * 31 +
           word[L > 1 ? L - 2 : 0];
  }
};

// A read-only set of infinitives.
using VerbSet = std::unordered_set<std::u16string_view, WordHash>;

// The last k letters of a word (the whole word when it is shorter).
inline std::u16string_view Tail(std::u16string_view word, std::size_t k) {
  return k >= word.size() ? word : word.substr(word.size() - k);
}

// The word without its last k letters (empty when it has k letters or fewer).
inline std::u16string_view Head(std::u16string_view word, std::size_t k) {
  return k >= word.size() ? std::u16string_view{} : word.substr(0, word.size() - k);
}

// One request, with the infinitive's suffixes (T1..T9) and prefixes (H1, H3..H6) as views into
// V, computed once. S, the working stem, starts as V without its last two letters; it is the
// one value the rules change, so it is the one owned string.
struct Verb {
  Verb(std::u16string_view infinitive, int tense, int person, bool sense);

  // The same infinitive and tense for another person: the working stem starts afresh (in the
  // room it already has); every other derived value, and the group, stay as they are.
  void ForPerson(int person) {
    P = person;
    S.assign(Head(V, 2));
  }

  Word V;
  int tense;
  int P;
  bool X;
  std::size_t L;
  // The group, VerbGroup(V, X): worked out the first time a rule asks for it, then kept.
  int G() {
    if (group == 0) group = VerbGroup(V, X);
    return group;
  }
  std::u16string_view T1, T2, T3, T4, T5, T6, T7, T8, T9;
  std::u16string_view H1, H3, H4, H5, H6;
  std::u16string S;

 private:
  int group = 0;
};

inline bool endsWith(std::u16string_view word, std::u16string_view ending) {
  return word.size() >= ending.size() &&
         std::u16string_view::traits_type::compare(word.data() + word.size() - ending.size(),
                                                   ending.data(), ending.size()) == 0;
}

// A literal ending: its length is known when compiling, so the test is a length check and a
// short comparison.
template <std::size_t N>
bool endsWith(std::u16string_view word, const char16_t (&ending)[N]) {
  return endsWith(word, std::u16string_view(ending, N - 1));
}

inline bool isOneOf(std::u16string_view word, std::initializer_list<Piece> words) {
  for (const Piece& w : words)
    if (word == w.view) return true;
  return false;
}

// Concatenates pieces with a single allocation.
inline std::u16string Concat(std::initializer_list<std::u16string_view> pieces) {
  std::size_t size = 0;
  for (std::u16string_view p : pieces) size += p.size();
  std::u16string result;
  result.reserve(size);
  for (std::u16string_view p : pieces) result.append(p);
  return result;
}

template <typename... Pieces>
std::u16string Concat(const Pieces&... pieces) {
  return Concat({Piece(pieces).view...});
}

// One cell of a person table: up to four pieces concatenated ("H3 + "ie/" + H3 + "ye"").
// An empty cell is a person with no form.
struct Cell {
  std::array<Piece, 4> piece;
};

// Picks the cell of person P (0 to 5) out of a row of six and builds only that form.
std::u16string Persons(int P, const Cell& p0, const Cell& p1, const Cell& p2, const Cell& p3,
                       const Cell& p4, const Cell& p5);

// The same for the three persons of the impératif (0 tu, 1 nous, 2 vous).
std::u16string Persons(int P, const Cell& p0, const Cell& p1, const Cell& p2);

// The infinitives the defective-verb filter names.
const VerbSet& DefectiveVerbs();

// The defective-verb filter: true when the request has no form whatever the rules say.
bool FilterEmpties(Word V, int tense, int P);

// One function per simple tense and participle; each reads the request's derived values and
// returns the answer string. The compound tenses take the request itself.
std::u16string Present(Verb& v);
std::u16string Imperfect(Verb& v);
std::u16string Future(Verb& v);  // futur simple (6) and conditionnel présent (12)
std::u16string SimplePast(Verb& v);
std::u16string ImperfectSubjunctive(Verb& v);
std::u16string Subjunctive(Verb& v);
std::u16string Imperative(Verb& v);
std::u16string PresentParticiple(Verb& v);
std::u16string PastParticiple(Verb& v);
// V is the traditional spelling; `asked`, the infinitive as the caller wrote it, gives the
// participle, so that it comes first in the spelling asked for.
std::u16string CompoundTense(Word V, std::u16string_view asked, int tense, int P, bool X);

}  // namespace verbatelle
