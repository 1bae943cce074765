// The learner's own plan: its tenses by mood, its verbs, its name and its text form.
#include "quiz/learner_plan.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/conjugate.h"
#include "quiz/tenses.h"

namespace verbatelle {

namespace {

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// Accepts one to four ASCII digits and nothing else, so the result stays within 0 to 9999 and
// cannot overflow; a sign, blank or leading "+" gives nothing, while leading zeros pass ("02"
// reads as 2).
std::optional<int> ReadNumber(std::u16string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int number = 0;
  for (char16_t letter : text) {
    if (letter < u'0' || letter > u'9') return std::nullopt;
    number = number * 10 + (letter - u'0');
  }
  return number;
}

// Always returns at least one part: an empty text gives one empty part, and a trailing separator
// gives a trailing empty part ("a,b," gives "a", "b", ""). The parser relies on this to reject
// empty lists.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::u16string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A verb as a saved plan may hold it: letters, hyphens, apostrophes and blanks ("se souvenir"),
// nothing that could be taken for a separator.
bool IsPlainVerb(std::u16string_view verb) {
  // Only separators and control characters below a blank are refused, along with empty or
  // over-40-unit text; any other character passes.
  if (verb.empty() || verb.size() > 40) return false;
  return std::none_of(verb.begin(), verb.end(), [](char16_t letter) {
    return letter == u';' || letter == u',' || letter == u'=' || letter == u':' || letter < u' ';
  });
}

// A tense is allowed only when some mood in PlanMoods lists it, so a code outside those sixteen
// fails to parse.
bool IsPlanTense(int tense) {
  for (const Mood& mood : PlanMoods())
    if (std::find(mood.tenses.begin(), mood.tenses.end(), tense) != mood.tenses.end()) return true;
  return false;
}

// "Passé composé" stays as it is; a name read mid-sentence starts in lower case.
std::u16string LowerFirst(std::u16string_view name) {
  std::u16string text(name);
  // Only ASCII capitals are lowered, so "Imparfait" becomes "imparfait" but a name starting with
  // an accented capital such as "É" keeps it.
  if (!text.empty() && text.front() >= u'A' && text.front() <= u'Z')
    text.front() = static_cast<char16_t>(text.front() - u'A' + u'a');
  return text;
}

}  // namespace

LearnerPlanChoice DefaultPlanChoice() {
  LearnerPlanChoice choice;
  for (const QuizTense& tense : QuizTenses()) choice.tenses.push_back(tense.tense);
  // A tense's place is its position across all moods in order, for example Present 0 and Imperfect
  // 2. A tense listed in no mood gets the total count and sorts last, in no set order among its
  // peers.
  std::sort(choice.tenses.begin(), choice.tenses.end(), [](int left, int right) {
    // In the moods' reading order.
    auto place = [](int tense) {
      int index = 0;
      for (const Mood& mood : PlanMoods())
        for (int each : mood.tenses) {
          if (each == tense) return index;
          ++index;
        }
      return index;
    };
    return place(left) < place(right);
  });
  return choice;
}

const std::vector<Mood>& PlanMoods() {
  // Built once on first call; callers keep the returned reference.
  static const std::vector<Mood> moods = {
      {u"Indicatif",
       {Tense::Present, Tense::PresentPerfect, Tense::Imperfect, Tense::Pluperfect,
        Tense::SimplePast, Tense::PastAnterior, Tense::Future, Tense::FuturePerfect}},
      {u"Conditionnel", {Tense::Conditional, Tense::PastConditional}},
      {u"Subjonctif",
       {Tense::Subjunctive, Tense::PastSubjunctive, Tense::ImperfectSubjunctive,
        Tense::PluperfectSubjunctive}},
      {u"Impératif", {Tense::Imperative, Tense::PastImperative}},
  };
  return moods;
}

VerbSet ChosenVerbs(const LearnerPlanChoice& choice) {
  switch (choice.verbs) {
    case VerbSetKind::Pool: return PoolSet();
    case VerbSetKind::Group: return GroupSet(choice.group);
    case VerbSetKind::Irregular: return IrregularSet();
    case VerbSetKind::Model: {
      VerbSet chosen;
      // The loop does not stop at the first match, so the last model set with this model verb
      // wins. An unknown model, or a match with no verbs, falls back to ModelSet.
      for (const VerbSet& set : ModelSets())
        if (set.model == choice.model) chosen = set;
      if (chosen.verbs.empty()) chosen = ModelSet(choice.model);
      return choice.wholeLexicon ? chosen : UsualVerbs(std::move(chosen));
    }
    case VerbSetKind::Own: {
      std::u16string text;
      // An Own set goes through ReadOwnList one verb per line, so the same rules apply here as to
      // a list the learner types.
      for (const std::u16string& verb : choice.ownVerbs) text += verb + u"\n";
      return ReadOwnList(text).set;
    }
  }
  // Reached only for a value outside the enumeration's listed cases.
  return PoolSet();
}

std::u16string PlanChoiceName(const LearnerPlanChoice& choice) {
  std::u16string name;
  // With no tenses the name starts directly with " · ". With three or more it counts them, for
  // example "3 temps · " followed by the set's name.
  if (choice.tenses.size() <= 2) {
    for (std::size_t at = 0; at < choice.tenses.size(); ++at) {
      const std::u16string_view tense = TenseName(choice.tenses[at]);
      name += at == 0 ? std::u16string(tense) : u" et " + LowerFirst(tense);
    }
  } else {
    name = Decimal(static_cast<int>(choice.tenses.size())) + u" temps";
  }
  name += u" · " + LowerFirst(ChosenVerbs(choice).name);
  if (choice.verbs == VerbSetKind::Model && choice.wholeLexicon) name += u", tout le lexique";
  return name;
}

RoundPlan RandomPlan(const LearnerPlanChoice& choice) {
  // ChosenVerbs runs twice here, once for the name and once for the verbs, so a derived set is
  // computed anew each time.
  return LearnerPlan(PlanChoiceName(choice), choice.tenses, ChosenVerbs(choice).verbs,
                     choice.questionCount);
}

std::u16string PlanChoiceText(const LearnerPlanChoice& choice) {
  // Fields are written in the same order as the parser's keys; the parser rejects any other order.
  // For example, tenses 1 and 2, group 2, 20 questions at random give
  // "v=1;tenses=1,2;verbs=group:2;questions=20;how=random".
  std::u16string text = u"v=1;tenses=";
  for (std::size_t at = 0; at < choice.tenses.size(); ++at) {
    if (at > 0) text += u',';
    text += Decimal(choice.tenses[at]);
  }
  text += u";verbs=";
  switch (choice.verbs) {
    case VerbSetKind::Pool: text += u"pool"; break;
    case VerbSetKind::Group: text += u"group:" + Decimal(choice.group); break;
    case VerbSetKind::Irregular: text += u"irregular"; break;
    case VerbSetKind::Model: text += u"model:" + choice.model; break;
    case VerbSetKind::Own:
      text += u"own:";
      for (std::size_t at = 0; at < choice.ownVerbs.size(); ++at)
        text += (at > 0 ? u"," : u"") + choice.ownVerbs[at];
      break;
  }
  text += u";questions=" + Decimal(choice.questionCount);
  constexpr std::u16string_view how[] = {u";how=random", u";how=revision", u";how=sentences"};
  // Indexed by the enumeration's value, so this array must follow PlanChoosing's order: Random,
  // Revision, Sentences.
  text += how[static_cast<int>(choice.choosing)];
  if (choice.verbs == VerbSetKind::Model && choice.wholeLexicon) text += u";lexicon=whole";
  return text;
}

std::optional<LearnerPlanChoice> ParsePlanChoiceText(std::u16string_view text) {
  std::vector<std::u16string_view> fields = Split(text, u';');
  // A Model set drawn from the whole lexicon says so last; plans saved before then never do.
  const bool wholeLexicon = fields.size() == 6 && fields.back() == u"lexicon=whole";
  if (wholeLexicon) fields.pop_back();
  constexpr std::u16string_view keys[] = {u"v", u"tenses", u"verbs", u"questions", u"how"};
  // Anything other than exactly five fields, or six whose last is the lexicon flag, is refused.
  if (fields.size() != std::size(keys)) return std::nullopt;
  std::u16string_view values[std::size(keys)];
  for (std::size_t at = 0; at < fields.size(); ++at) {
    // Each key must sit in its fixed position. The value is everything after the first "=".
    const std::size_t equals = fields[at].find(u'=');
    if (equals == std::u16string_view::npos || fields[at].substr(0, equals) != keys[at])
      return std::nullopt;
    values[at] = fields[at].substr(equals + 1);
  }
  if (values[0] != u"1") return std::nullopt;

  LearnerPlanChoice choice;
  // An empty "tenses=" splits to one empty code and is refused, as is a repeated tense.
  for (std::u16string_view code : Split(values[1], u',')) {
    const std::optional<int> tense = ReadNumber(code);
    if (!tense || !IsPlanTense(*tense)) return std::nullopt;
    if (std::find(choice.tenses.begin(), choice.tenses.end(), *tense) != choice.tenses.end())
      return std::nullopt;
    choice.tenses.push_back(*tense);
  }

  const std::u16string_view verbs = values[2];
  if (verbs == u"pool") {
    choice.verbs = VerbSetKind::Pool;
  } else if (verbs == u"irregular") {
    choice.verbs = VerbSetKind::Irregular;
  } else if (verbs.starts_with(u"group:")) {
    // The group's digits follow the six-unit "group:" prefix and must give 1, 2 or 3.
    const std::optional<int> group = ReadNumber(verbs.substr(6));
    if (!group || *group < 1 || *group > 3) return std::nullopt;
    choice.verbs = VerbSetKind::Group;
    choice.group = *group;
  } else if (verbs.starts_with(u"model:")) {
    if (!IsPlainVerb(verbs.substr(6))) return std::nullopt;
    choice.verbs = VerbSetKind::Model;
    choice.model = std::u16string(verbs.substr(6));
  } else if (verbs.starts_with(u"own:")) {
    choice.verbs = VerbSetKind::Own;
    // Every verb is checked, including empty ones from ",," or a bare "own:", which fail. The
    // count limit is tested only after all verbs are read.
    for (std::u16string_view verb : Split(verbs.substr(4), u',')) {
      if (!IsPlainVerb(verb)) return std::nullopt;
      choice.ownVerbs.emplace_back(verb);
    }
    if (choice.ownVerbs.size() > MaxOwnVerbs) return std::nullopt;
  } else {
    return std::nullopt;
  }

  const std::optional<int> count = ReadNumber(values[3]);
  // Only a count listed in PlanQuestionCounts is accepted.
  if (!count || std::find(std::begin(PlanQuestionCounts), std::end(PlanQuestionCounts), *count) ==
                    std::end(PlanQuestionCounts))
    return std::nullopt;
  choice.questionCount = *count;

  if (values[4] == u"random")
    choice.choosing = PlanChoosing::Random;
  else if (values[4] == u"revision")
    choice.choosing = PlanChoosing::Revision;
  else if (values[4] == u"sentences")
    choice.choosing = PlanChoosing::Sentences;
  else
    return std::nullopt;
  // The lexicon flag is accepted only on a Model set, which is the only kind that ever writes it.
  if (wholeLexicon && choice.verbs != VerbSetKind::Model) return std::nullopt;
  choice.wholeLexicon = wholeLexicon;
  return choice;
}

}  // namespace verbatelle
