// What every tense rule works with: the request and the values derived from its infinitive.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace verbatelle {

// One request, with the infinitive's suffixes (T1..T9) and prefixes (H1, H3..H6) as views into
// V, computed once. S, the working stem, starts as V without its last two letters; it is the
// one value the rules change, so it is the one owned string.
struct Verb {
  Verb(std::u16string_view infinitive, int tense, int person, bool sense);

  std::u16string_view V;
  int tense;
  int P;
  bool X;
  std::size_t L;
  int G;
  std::u16string_view T1, T2, T3, T4, T5, T6, T7, T8, T9;
  std::u16string_view H1, H3, H4, H5, H6;
  std::u16string S;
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

// The last k letters of a word (the whole word when it is shorter).
inline std::u16string_view Tail(std::u16string_view word, std::size_t k) {
  return k >= word.size() ? word : word.substr(word.size() - k);
}

// The word without its last k letters (empty when it has k letters or fewer).
inline std::u16string_view Head(std::u16string_view word, std::size_t k) {
  return k >= word.size() ? std::u16string_view{} : word.substr(0, word.size() - k);
}

inline bool isOneOf(std::u16string_view word, std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view w : words)
    if (word == w) return true;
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
  return Concat({std::u16string_view(pieces)...});
}

// One cell of a person table: up to four pieces concatenated ("H3 + "ie/" + H3 + "ye"").
// An empty cell is a person with no form.
struct Cell {
  std::array<std::u16string_view, 4> piece;
};

// Picks the cell of person P (0 to 5) out of a row of six and builds only that form.
std::u16string Persons(int P, const Cell& p0, const Cell& p1, const Cell& p2, const Cell& p3,
                       const Cell& p4, const Cell& p5);

// The same for the three persons of the impératif (0 tu, 1 nous, 2 vous).
std::u16string Persons(int P, const Cell& p0, const Cell& p1, const Cell& p2);

// Two answers as alternatives: "a/b", or whichever is not empty.
std::u16string Either(std::u16string_view first, std::u16string_view second);

// The defective-verb filter: true when the request has no form whatever the rules say.
bool FilterEmpties(std::u16string_view V, int tense, int P);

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
std::u16string CompoundTense(std::u16string_view V, int tense, int P, bool X);

}  // namespace verbatelle
