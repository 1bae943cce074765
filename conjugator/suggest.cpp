/*
 * SuggestVerbs normalises and folds the typed word, then scans every lexicon verb. It skips verbs
 * whose difference in length alone rules them out and scores the rest with SlipCost, a weighted
 * edit distance that also counts swaps of adjacent letters. Verbs within the cost allowed by
 * MostCost are sorted by that cost, then by PlainEdits against the unfolded spelling, then by
 * infinitive. The first `count` of them are returned.
 */
#include "conjugator/suggest.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "conjugator/lexicon.h"
#include "conjugator/text.h"

namespace verbatelle {

namespace {

// The three weights are in the ratio 4 : 2 : 1, so one full slip equals two sound-alike swaps or
// four doublings.
constexpr int kSlip = 4;
constexpr int kSoundAlike = 2;
constexpr int kDoubling = 1;

// Letters French spelling mixes up for their sound: manjer for manger, kalculer for calculer.
bool SoundAlike(char16_t a, char16_t b) {
  auto pair = [&](char16_t x, char16_t y) { return (a == x && b == y) || (a == y && b == x); };
  return pair(u'g', u'j') || pair(u'c', u'k') || pair(u'c', u'q') || pair(u'k', u'q') ||
         pair(u'c', u's') || pair(u's', u'z') || pair(u'i', u'y') || pair(u'f', u'v') ||
         pair(u'm', u'n') || pair(u'e', u'a');
}

// The most a suggestion may cost for a word of this many letters.
int MostCost(std::size_t letters) {
  // "manjer" has 6 letters, so it may cost up to 8. Replacing j by g costs 2, so "manger"
  // qualifies.
  if (letters >= 9) return 3 * kSlip;
  if (letters >= 5) return 2 * kSlip;
  return kSlip;
}

// Plain edits between two words, accents included: breaks ties in favour of the accents typed.
int PlainEdits(std::u16string_view a, std::u16string_view b) {
  // This is the Levenshtein distance kept in a single row: `diagonal` holds the previous row's
  // value at `j - 1` before it is overwritten.
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

int SlipCost(std::u16string_view typed, std::u16string_view wanted) {
  const std::size_t rows = typed.size() + 1, columns = wanted.size() + 1;
  std::vector<int> cost(rows * columns);
  auto at = [&](std::size_t i, std::size_t j) -> int& { return cost[i * columns + j]; };
  // The borders charge a full slip for each letter, with no discount for doubling.
  for (std::size_t i = 0; i < rows; ++i) at(i, 0) = static_cast<int>(i) * kSlip;
  for (std::size_t j = 0; j < columns; ++j) at(0, j) = static_cast<int>(j) * kSlip;
  for (std::size_t i = 1; i < rows; ++i) {
    for (std::size_t j = 1; j < columns; ++j) {
      const char16_t t = typed[i - 1], w = wanted[j - 1];
      // A letter typed twice where it stands once, or once where it stands twice.
      const int drop = (i > 1 && typed[i - 2] == t) ? kDoubling : kSlip;
      const int add = (j > 1 && wanted[j - 2] == w) ? kDoubling : kSlip;
      const int replace = t == w ? 0 : SoundAlike(t, w) ? kSoundAlike : kSlip;
      int best = std::min({at(i - 1, j) + drop, at(i, j - 1) + add, at(i - 1, j - 1) + replace});
      // Two adjacent letters swapped ("rb" for "br") cost a single slip, not two replacements.
      if (i > 1 && j > 1 && t == wanted[j - 2] && typed[i - 2] == w)
        best = std::min(best, at(i - 2, j - 2) + kSlip);
      at(i, j) = best;
    }
  }
  return at(rows - 1, columns - 1);
}

std::vector<std::u16string_view> SuggestVerbs(std::u16string_view word, std::size_t count) {
  const std::u16string typed = NormaliseVerbInput(word);
  const std::u16string folded = FoldAccents(typed);
  // Input that is empty after trimming, or a request for zero suggestions, returns nothing without
  // scanning.
  if (folded.empty() || count == 0) return {};
  const int most = MostCost(folded.size());
  std::vector<std::tuple<int, int, std::u16string_view>> near;
  std::u16string candidate;
  for (const LexiconVerb& verb : LexiconVerbs()) {
    const std::size_t length = verb.infinitive.size();
    const std::size_t gap =
        length > folded.size() ? length - folded.size() : folded.size() - length;
    // Each letter of difference in length costs at least kDoubling. The length measured here is
    // the unfolded infinitive's, so one extra slip of slack is allowed.
    if (static_cast<int>(gap) * kDoubling > most + kSlip) continue;  // œ folds to two letters
    candidate = FoldAccents(verb.infinitive);
    const int cost = SlipCost(folded, candidate);
    // PlainEdits compares against the accented infinitive, so verbs of equal slip cost are ranked
    // by how well they match the accents the user typed.
    if (cost <= most) near.emplace_back(cost, PlainEdits(typed, verb.infinitive), verb.infinitive);
  }
  // Tuples compare by cost, then by plain edits, then by the infinitive's code units, so the order
  // is fully determined.
  std::sort(near.begin(), near.end());
  std::vector<std::u16string_view> suggestions;
  for (const auto& [cost, edits, infinitive] : near) {
    if (suggestions.size() == count) break;
    suggestions.push_back(infinitive);
  }
  return suggestions;
}

}  // namespace verbatelle
