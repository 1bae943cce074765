#include "quiz/verb_sets.h"

#include <algorithm>
#include <map>
#include <memory>

#include "conjugator/entry.h"
#include "conjugator/lexicon.h"
#include "conjugator/suggest.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/quiz.h"

namespace verbatelle {

namespace {

// Every simple tense's answers, person by person, then the two participles': a verb's whole
// conjugation as the engine gives it.
using Conjugation = std::vector<std::u16string>;

Conjugation ConjugationOf(std::u16string_view verb) {
  Conjugation answers;
  for (int tense = 0; tense <= Tense::Imperative; tense += 2)
    for (std::u16string& answer : ConjugateTense(verb, tense, true))
      answers.push_back(std::move(answer));
  answers.push_back(Conjugate(verb, Tense::PresentParticiple, 0, true));
  answers.push_back(Conjugate(verb, Tense::PastParticiple, 0, true));
  return answers;
}

std::size_t CommonEndingLength(std::u16string_view a, std::u16string_view b) {
  std::size_t length = 0;
  while (length < a.size() && length < b.size() &&
         a[a.size() - 1 - length] == b[b.size() - 1 - length])
    ++length;
  return length;
}

// The model's answer with its stem `from` swapped for `to`; false when a form does not start
// with the stem.
bool SwapStem(std::u16string_view answer, std::u16string_view from, std::u16string_view to,
              std::u16string& swapped) {
  swapped.clear();
  if (answer.empty()) return true;
  bool first = true;
  for (const MarkedForm& form : ReadForms(answer)) {
    if (!form.text.starts_with(from)) return false;
    if (!first) swapped += FormSeparator;
    first = false;
    swapped += MarkText(form.mark);
    swapped += to;
    swapped += form.text.substr(from.size());
  }
  return true;
}

bool Follows(std::u16string_view verb, const Conjugation& verbForms, std::u16string_view model,
             const Conjugation& modelForms) {
  if (verbForms.size() != modelForms.size()) return false;
  const std::size_t ending = CommonEndingLength(verb, model);
  // At least the ending of the infinitive: -er, -ir, -re.
  if (ending < 2) return false;
  const std::u16string_view from = model.substr(0, model.size() - ending);
  const std::u16string_view to = verb.substr(0, verb.size() - ending);
  std::u16string swapped;
  bool anyForm = false;
  for (std::size_t slot = 0; slot < modelForms.size(); ++slot) {
    if (!SwapStem(modelForms[slot], from, to, swapped) || swapped != verbForms[slot]) return false;
    anyForm = anyForm || !swapped.empty();
  }
  return anyForm;
}

// The conjugation without its "?" variants (the spellings of 1990: coûter, couter).
Conjugation WithoutVariants(const Conjugation& answers) {
  Conjugation kept;
  for (const std::u16string& answer : answers) {
    std::u16string without;
    for (const MarkedForm& form : ReadForms(answer)) {
      if (form.mark == Mark::Variant) continue;
      if (!without.empty()) without += FormSeparator;
      without.append(MarkText(form.mark)).append(form.text);
    }
    kept.push_back(std::move(without));
  }
  return kept;
}

bool InPool(std::u16string_view verb) {
  const auto& pool = VerbPool();
  return std::find(pool.begin(), pool.end(), verb) != pool.end();
}

// The pool's verbs for which `keep` holds, in the pool's order.
template <typename Keep>
VerbSet PoolVerbs(VerbSetKind kind, std::u16string name, Keep keep) {
  VerbSet set;
  set.kind = kind;
  set.name = std::move(name);
  for (std::u16string_view verb : VerbPool())
    if (keep(verb)) set.verbs.emplace_back(verb);
  set.poolCount = set.verbs.size();
  return set;
}

// The verbs the grammars name their models after; a class holding one is named after it.
constexpr std::u16string_view BestKnownModels[] = {
    u"aimer",    u"acheter",  u"appeler", u"céder",    u"employer", u"envoyer",   u"essuyer",
    u"jeter",    u"lever",    u"manger",  u"mener",    u"payer",    u"placer",    u"finir",
    u"acquérir", u"bouillir", u"courir",  u"cueillir", u"dormir",   u"fuir",      u"mourir",
    u"ouvrir",   u"partir",   u"servir",  u"tenir",    u"venir",    u"vêtir",     u"asseoir",
    u"devoir",   u"mouvoir",  u"pouvoir", u"recevoir", u"savoir",   u"valoir",    u"voir",
    u"vouloir",  u"battre",   u"boire",   u"conclure", u"conduire", u"connaître", u"coudre",
    u"craindre", u"croire",   u"dire",    u"écrire",   u"faire",    u"joindre",   u"lire",
    u"mettre",   u"moudre",   u"naître",  u"peindre",  u"plaire",   u"prendre",   u"résoudre",
    u"rire",     u"rompre",   u"suivre",  u"taire",    u"vaincre",  u"vendre",    u"vivre",
};

bool IsBestKnownModel(std::u16string_view verb) {
  return std::find(std::begin(BestKnownModels), std::end(BestKnownModels), verb) !=
         std::end(BestKnownModels);
}

// An entry as a list of verbs keeps it: the lexicon's infinitive, named with its pronoun when
// chosen as a pronominal verb ("se taire", "s'en aller"). A verb that exists only as a
// pronominal verb keeps the infinitive the pool gives it ("souvenir"): a round names it with its
// pronoun all the same.
std::u16string OwnListVerb(VerbEntry entry) {
  if (const LexiconVerb* known = FindLexiconVerb(entry.infinitive))
    entry.infinitive = std::u16string(known->infinitive);
  if (!entry.pronominal || (!entry.withEn && IsPronominalOnly(entry.infinitive)))
    return entry.infinitive;
  return EntryName(entry);
}

// The verbs nearest to a word that is none, named as it was asked ("se lveer" → se lever). When
// none is near enough for SuggestEntries, those of least cost if it is at most one slip for every
// two letters ("alé" → aller: a letter doubled and one added).
std::vector<std::u16string> NearestEntries(std::u16string_view typed) {
  std::vector<std::u16string> nearest = SuggestEntries(typed, SuggestionCount);
  if (!nearest.empty()) return nearest;
  const VerbEntry asked = LookUpVerb(typed).entry;
  const std::u16string folded = FoldAccents(asked.infinitive);
  const std::vector<std::u16string>& lexicon = FoldedLexiconInfinitives();
  int least = static_cast<int>(folded.size()) * 2;
  std::vector<std::u16string_view> found;
  for (std::size_t at = 0; at < lexicon.size(); ++at) {
    const std::u16string_view infinitive = LexiconVerbs()[at].infinitive;
    if (asked.pronominal && !TakesReflexivePronoun(infinitive, asked.withEn)) continue;
    const int cost = SlipCost(folded, lexicon[at]);
    if (cost > least) continue;
    if (cost < least) found.clear();
    least = cost;
    found.push_back(infinitive);
  }
  for (std::u16string_view infinitive : found) {
    if (nearest.size() == SuggestionCount) break;
    nearest.push_back(asked.pronominal ? EntryName({std::u16string(infinitive), true, asked.withEn})
                                       : std::u16string(infinitive));
  }
  return nearest;
}

std::u16string ModelName(std::u16string_view model) {
  return u"Comme « " + std::u16string(model) + u" »";
}

// The verbs of one class: pool verbs first (in the pool's order), then the lexicon's others.
VerbSet ClassSet(std::u16string_view model, std::vector<std::u16string_view> members) {
  VerbSet set;
  set.kind = VerbSetKind::Model;
  set.model = std::u16string(model);
  set.name = ModelName(model);
  for (std::u16string_view verb : VerbPool())
    if (std::find(members.begin(), members.end(), verb) != members.end())
      set.verbs.emplace_back(verb);
  set.poolCount = set.verbs.size();
  for (std::u16string_view verb : members)
    if (!InPool(verb)) set.verbs.emplace_back(verb);
  return set;
}

}  // namespace

bool FollowsModel(std::u16string_view verb, std::u16string_view model) {
  return Follows(verb, ConjugationOf(verb), model, ConjugationOf(model));
}

VerbSet PoolSet() {
  return PoolVerbs(VerbSetKind::Pool, u"Les verbes usuels",
                   [](std::u16string_view) { return true; });
}

VerbSet GroupSet(int group) {
  static constexpr std::u16string_view names[] = {u"Le 1er groupe", u"Le 2e groupe",
                                                  u"Le 3e groupe"};
  if (group < 1 || group > 3) return {};
  VerbSet set =
      PoolVerbs(VerbSetKind::Group, std::u16string(names[group - 1]),
                [group](std::u16string_view verb) { return VerbGroup(verb, true) == group; });
  set.group = group;
  if (group == 2) {
    // The verbs of the group that « Comme « finir » » leaves out: "haïr" (je hais).
    std::u16string others;
    const Conjugation finir = ConjugationOf(u"finir");
    for (const std::u16string& verb : set.verbs)
      if (!Follows(verb, ConjugationOf(verb), u"finir", finir))
        others += (others.empty() ? u"" : u", ") + std::u16string(u"« ") + verb + u" »";
    if (!others.empty()) set.name += u", " + others + u" compris";
  }
  return set;
}

VerbSet UsualVerbs(VerbSet set) {
  if (set.poolCount > 0) set.verbs.resize(set.poolCount);
  return set;
}

VerbSet IrregularSet() {
  const Conjugation finir = ConjugationOf(u"finir"), vendre = ConjugationOf(u"vendre");
  return PoolVerbs(
      VerbSetKind::Irregular, u"Les verbes irréguliers", [&](std::u16string_view verb) {
        const Conjugation forms = ConjugationOf(verb);
        if (Follows(verb, forms, u"finir", finir) || Follows(verb, forms, u"vendre", vendre))
          return false;
        if (!verb.ends_with(u"er") || verb == u"aller") return true;
        // A verb in -er builds its futur on its infinitive (aimerai, céderai) or on its présent
        // (appellerai, paierai); "envoyer" does neither (enverrai).
        const std::u16string infinitive(verb);
        for (const std::u16string& future :
             AcceptedForms(Conjugate(verb, Tense::Future, Person::Je, true))) {
          if (future == infinitive + u"ai") return false;
          for (const std::u16string& present :
               AcceptedForms(Conjugate(verb, Tense::Present, Person::Je, true)))
            if (future == present + u"rai") return false;
        }
        return true;
      });
}

VerbSet ModelSet(std::u16string_view model) {
  const Conjugation modelForms = ConjugationOf(model);
  std::vector<std::u16string_view> members;
  for (const LexiconVerb& verb : LexiconVerbs()) {
    if (CommonEndingLength(verb.infinitive, model) < 2) continue;
    if (Follows(verb.infinitive, ConjugationOf(verb.infinitive), model, modelForms))
      members.push_back(verb.infinitive);
  }
  if (members.empty()) return {};
  return ClassSet(model, std::move(members));
}

const std::vector<VerbSet>& ModelSets() {
  static const std::vector<VerbSet> sets = [] {
    // The classes of the lexicon's verbs conjugated alike; the pool's verbs found first, so a
    // class is first met through a verb of the pool.
    struct Class {
      std::u16string_view first;
      Conjugation forms;
      std::vector<std::u16string_view> members;
    };
    std::vector<std::u16string_view> order(VerbPool().begin(), VerbPool().end());
    for (const LexiconVerb& verb : LexiconVerbs())
      if (!InPool(verb.infinitive)) order.push_back(verb.infinitive);
    std::map<std::u16string, std::vector<Class>> byEnding;  // by the infinitive's last two letters
    for (std::u16string_view verb : order) {
      if (verb.size() < 2) continue;
      Conjugation forms = ConjugationOf(verb);
      std::vector<Class>& classes = byEnding[std::u16string(verb.substr(verb.size() - 2))];
      Class* found = nullptr;
      for (Class& candidate : classes)
        if (Follows(verb, forms, candidate.first, candidate.forms)) {
          found = &candidate;
          break;
        }
      if (found == nullptr) found = &classes.emplace_back(Class{verb, std::move(forms), {}});
      found->members.push_back(verb);
    }
    // The regular verbs in -er, some with a reformed spelling besides ("coûter", "couter"), are
    // the 1st group's.
    const Conjugation aimer = WithoutVariants(ConjugationOf(u"aimer"));
    std::vector<VerbSet> models;
    for (auto& [ending, classes] : byEnding)
      for (Class& each : classes) {
        const auto inPool = std::count_if(each.members.begin(), each.members.end(), InPool);
        if (inPool == 0 || each.members.size() < 2) continue;
        std::u16string_view name;
        for (std::u16string_view verb : each.members)
          if (IsBestKnownModel(verb)) name = verb;
        if (Follows(each.first, WithoutVariants(each.forms), u"aimer", aimer)) continue;
        if (name.empty())
          for (std::u16string_view verb : each.members)
            if (InPool(verb) && (name.empty() || verb.size() < name.size() ||
                                 (verb.size() == name.size() && verb < name)))
              name = verb;
        models.push_back(ClassSet(name, std::move(each.members)));
      }
    std::sort(models.begin(), models.end(), [](const VerbSet& a, const VerbSet& b) {
      return FoldAccents(a.model) < FoldAccents(b.model);
    });
    return models;
  }();
  return sets;
}

std::vector<std::u16string> NearestOwnListVerbs(std::u16string_view word) {
  const std::u16string typed = NormaliseVerbInput(word);
  if (typed.size() > 40) return {};  // no French verb is this long
  return NearestEntries(typed);
}

OwnList ReadOwnList(std::u16string_view text, NearestSearch nearest) {
  OwnList list;
  list.set.kind = VerbSetKind::Own;
  list.set.name = u"Ma liste";
  const auto take = [&list, nearest](std::u16string_view word) {
    const std::u16string typed = NormaliseVerbInput(word);
    if (typed.empty()) return;
    // Read as a dictionary entry: "se taire", "s'asseoir", "s’en aller" keep their pronoun.
    VerbLookUp found = LookUpVerb(typed);
    switch (found.result) {
      case LookUpResult::Found: break;
      case LookUpResult::FoundByAccents: break;  // "vetir" is vêtir: said below
      case LookUpResult::OnlyWithEn: found.entry.withEn = true; break;  // "s'aller": s'en aller
      case LookUpResult::NotPronominal:  // "s'être": être has no pronominal use
        list.unknown.push_back({typed, {found.entry.infinitive}});
        return;
      case LookUpResult::Unknown:
        // No French verb is this long: a longer word is not compared with every verb (a pasted
        // paragraph would take seconds a key).
        list.unknown.push_back({typed, nearest == NearestSearch::Now && typed.size() <= 40
                                           ? NearestEntries(typed)
                                           : std::vector<std::u16string>{}});
        return;
    }
    std::u16string verb = OwnListVerb(found.entry);
    if (found.result != LookUpResult::Found) list.corrected.push_back({typed, verb});
    auto& verbs = list.set.verbs;
    if (std::find(verbs.begin(), verbs.end(), verb) != verbs.end()) return;
    if (verbs.size() == MaxOwnVerbs) {
      list.truncated = true;
      return;
    }
    if (InPool(verb)) ++list.set.poolCount;
    verbs.push_back(std::move(verb));
  };
  const auto isSeparator = [](char16_t letter) {
    return letter == u'\n' || letter == u'\r' || letter == u',' || letter == u';' ||
           letter == u'\t';
  };
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && !isSeparator(text[at])) continue;
    const std::u16string item = NormaliseVerbInput(text.substr(start, at - start));
    start = at + 1;
    // A known verb with its pronoun stays whole; other words separated by blanks are verbs each.
    const bool pronominal =
        item.starts_with(u"se ") || item.starts_with(u"s'") || item.starts_with(u"s’");
    if (pronominal || item.find(u' ') == std::u16string::npos) {
      take(item);
      continue;
    }
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i <= item.size(); ++i) {
      if (i < item.size() && !IsBlank(item[i])) continue;
      take(std::u16string_view(item).substr(wordStart, i - wordStart));
      wordStart = i + 1;
    }
  }
  return list;
}

}  // namespace verbatelle
