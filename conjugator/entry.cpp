#include "conjugator/entry.h"

#include <algorithm>
#include <utility>

#include "conjugator/lexicon.h"
#include "conjugator/suggest.h"
#include "conjugator/text.h"

namespace verbatelle {

namespace {

// The verbs whose only pronominal use takes "en": s'en aller, il s'en faut.
bool PronominalOnlyWithEn(std::u16string_view infinitive) {
  return infinitive == u"aller" || infinitive == u"falloir";
}

// The word, pronoun apart: "se lever" → "lever" (pronominal); "s'en aller" → "aller" (with en).
struct ReadWord {
  std::u16string word;
  bool pronominal = false;
  bool withEn = false;
};

ReadWord ReadPronoun(std::u16string_view typed) {
  std::u16string text = NormaliseVerbInput(typed);
  for (char16_t& letter : text)
    if (letter == u'\u2019' || letter == u'\u02BC') letter = u'\'';  // ’ and ʼ as '
  ReadWord read;
  std::u16string_view rest = text;
  if (rest.starts_with(u"s'en") && rest.size() > 4 && IsBlank(rest[4])) {
    read.pronominal = read.withEn = true;
    rest.remove_prefix(4);
  } else if (rest.starts_with(u"se") && rest.size() > 2 && IsBlank(rest[2])) {
    read.pronominal = true;
    rest.remove_prefix(2);
  } else if (rest.starts_with(u"s'")) {
    read.pronominal = true;
    rest.remove_prefix(2);
  }
  read.word = TrimBlanks(rest);
  return read;
}

// Every verb of the lexicon under its spelling without accents or capitals, sorted by it.
const std::vector<std::pair<std::u16string, std::u16string_view>>& FoldedVerbs() {
  static const auto index = [] {
    std::vector<std::pair<std::u16string, std::u16string_view>> pairs;
    pairs.reserve(LexiconVerbs().size());
    for (const LexiconVerb& verb : LexiconVerbs())
      pairs.emplace_back(FoldAccents(verb.infinitive), verb.infinitive);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  }();
  return index;
}

// The verbs of the lexicon written `folded` once accents and capitals are set aside.
std::vector<std::u16string_view> VerbsFoldedAs(std::u16string_view folded) {
  const auto& index = FoldedVerbs();
  auto at =
      std::lower_bound(index.begin(), index.end(), folded,
                       [](const auto& pair, std::u16string_view w) { return pair.first < w; });
  std::vector<std::u16string_view> verbs;
  for (; at != index.end() && at->first == folded; ++at) verbs.push_back(at->second);
  return verbs;
}

}  // namespace

bool TakesReflexivePronoun(std::u16string_view infinitive, bool withEn) {
  const LexiconVerb* verb = FindLexiconVerb(infinitive);
  if (verb == nullptr) return true;
  if (verb->pronominal == PronominalUse::No) return false;
  return withEn || !PronominalOnlyWithEn(verb->infinitive);
}

VerbLookUp LookUpVerb(std::u16string_view typed) {
  const ReadWord read = ReadPronoun(typed);
  VerbLookUp found;
  found.entry = {read.word, read.pronominal, read.withEn};
  if (read.word.empty()) return found;
  if (IsKnownVerb(read.word)) {
    found.result = LookUpResult::Found;
  } else if (const auto verbs = VerbsFoldedAs(FoldAccents(read.word)); verbs.size() == 1) {
    found.result = LookUpResult::FoundByAccents;
    found.entry.infinitive = verbs.front();
  } else {
    return found;
  }
  const LexiconVerb* verb = FindLexiconVerb(found.entry.infinitive);
  if (read.pronominal && verb != nullptr && verb->pronominal == PronominalUse::No)
    found.result = LookUpResult::NotPronominal;
  else if (read.pronominal && !read.withEn && !TakesReflexivePronoun(found.entry.infinitive, false))
    found.result = LookUpResult::OnlyWithEn;
  return found;
}

Reflexive ReflexiveOf(const VerbEntry& entry) {
  if (entry.withEn) return Reflexive::AlwaysWithEn;
  return entry.pronominal ? Reflexive::Always : Reflexive::OnlyPronominalVerbs;
}

std::u16string EntryName(const VerbEntry& entry) {
  return TableHeading(entry.infinitive, ReflexiveOf(entry));
}

std::vector<TenseRows> EntryTable(const VerbEntry& entry, bool sense) {
  return ConjugationTable(entry.infinitive, sense, ReflexiveOf(entry));
}

namespace {

// Names the verbs offered as the word was asked: with its pronoun, verbs without a pronominal
// use left out; each name once, at most `count`.
class Offer {
 public:
  Offer(const ReadWord& read, std::size_t count) : read_(read), count_(count) {}
  bool Full() const { return names_.size() >= count_; }
  void Add(std::u16string_view infinitive) {
    if (Full() || (read_.pronominal && !TakesReflexivePronoun(infinitive, read_.withEn))) return;
    std::u16string name = EntryName({std::u16string(infinitive), read_.pronominal, read_.withEn});
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
      names_.push_back(std::move(name));
  }
  std::vector<std::u16string> Names() && { return std::move(names_); }

 private:
  const ReadWord& read_;
  std::size_t count_;
  std::vector<std::u16string> names_;
};

}  // namespace

std::vector<std::u16string> SuggestEntries(std::u16string_view typed, std::size_t count) {
  const ReadWord read = ReadPronoun(typed);
  Offer offer(read, count);
  // A few more than asked: some may lack the pronominal use asked for.
  for (std::u16string_view infinitive : SuggestVerbs(read.word, 2 * count)) offer.Add(infinitive);
  return std::move(offer).Names();
}

std::vector<std::u16string> NearestVerbs(std::u16string_view typed, std::size_t count) {
  const ReadWord read = ReadPronoun(typed);
  const std::u16string folded = FoldAccents(read.word);
  if (folded.empty() || count == 0) return {};
  // The verbs that start with the letters typed, shortest first.
  const auto& index = FoldedVerbs();
  auto at =
      std::lower_bound(index.begin(), index.end(), folded,
                       [](const auto& pair, std::u16string_view w) { return pair.first < w; });
  std::vector<std::pair<std::u16string_view, std::u16string_view>> starting;  // folded, verb
  for (; at != index.end() && at->first.starts_with(folded); ++at)
    starting.emplace_back(at->first, at->second);
  std::stable_sort(starting.begin(), starting.end(),
                   [](const auto& a, const auto& b) { return a.first.size() < b.first.size(); });
  Offer offer(read, count);
  for (const auto& [spelling, infinitive] : starting) offer.Add(infinitive);
  for (std::u16string_view infinitive : SuggestVerbs(read.word, 2 * count)) offer.Add(infinitive);
  return std::move(offer).Names();
}

}  // namespace verbatelle
