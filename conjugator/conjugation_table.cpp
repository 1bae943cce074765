#include "conjugator/conjugation_table.h"

#include "engine/conjugate.h"
#include "conjugator/lexicon.h"
#include "conjugator/reflexive.h"
#include "engine/reform.h"

namespace verbatelle {

namespace {

// Nous, vous and ils; in the impératif, nous and vous.
bool HasPluralSubject(int tense, int person) {
  const int subject = IsImperative(tense) ? PersonOfImperative(person) : person;
  return subject == Person::Nous || subject == Person::Vous || subject == Person::Ils;
}

// A participle made plural: allé → allés, mort → morts; éclos and the like stay as they are.
std::u16string Plural(std::u16string_view participle) {
  std::u16string plural(participle);
  if (!plural.empty() && plural.back() != u's' && plural.back() != u'x') plural += u's';
  return plural;
}

std::u16string_view MarkInWords(Mark mark) {
  switch (mark) {
    case Mark::Variant: return u" (variante)";
    case Mark::Rare: return u" (rare)";
    case Mark::None: break;
  }
  return {};
}

// A form's mark in words. A variant that writes one of the forms before it in the reformed
// spelling of 1990 says so: "il connaît ou connait (orthographe rectifiée)"; so does the
// traditional spelling after a reformed one, for a verb asked in the reformed spelling: "je
// tirebouchonne ou tire-bouchonne (orthographe traditionnelle)".
std::u16string_view FormMarkInWords(const MarkedForm& form,
                                    const std::vector<std::u16string_view>& before) {
  if (form.mark == Mark::Variant)
    for (std::u16string_view earlier : before) {
      if (IsReformedSpelling(earlier, form.text)) return u" (orthographe rectifiée)";
      if (IsReformedSpelling(form.text, earlier)) return u" (orthographe traditionnelle)";
    }
  return MarkInWords(form.mark);
}

bool Elides(std::u16string_view word, bool aspirateH) {
  if (word.empty()) return false;
  const char16_t first = word[0];
  if (IsVowel(first) || first == u'y') return true;
  return first == u'h' && !aspirateH;
}

// "je" + "aime" → "j'aime"; "que je" + "aie" → "que j'aie"; "qu'il" stays; "il s'" + "est" →
// "il s'est".
std::u16string WithPronoun(std::u16string_view pronoun, std::u16string_view word, bool aspirateH) {
  if (pronoun.empty()) return std::u16string(word);
  std::u16string result(pronoun);
  if (result.back() == u'\'') return result + std::u16string(word);
  if (result.size() >= 2 && result.substr(result.size() - 2) == u"je" &&
      (result.size() == 2 || result[result.size() - 3] == u' ') && Elides(word, aspirateH)) {
    result.back() = u'\'';
    return result + std::u16string(word);
  }
  return result + u" " + std::u16string(word);
}

// "fiché/fichu" → "fiché ou fichu", with each form's mark in words.
std::u16string Alternatives(std::u16string_view forms) {
  std::u16string text;
  std::vector<std::u16string_view> before;
  for (std::u16string_view form : SplitForms(forms)) {
    const MarkedForm marked = ReadMark(form);
    if (!text.empty()) text += u" ou ";
    text.append(marked.text).append(FormMarkInWords(marked, before));
    before.push_back(marked.text);
  }
  return text;
}

// A compound answer may be rare as a whole: "!ai ouï". Returns that mark and removes it.
Mark TakeWholeMark(std::u16string_view& answer) {
  if (!answer.empty() && answer[0] == RareMark &&
      answer.find(AuxiliarySeparator) != std::u16string_view::npos) {
    answer.remove_prefix(1);
    return Mark::Rare;
  }
  return Mark::None;
}

// The forms of a row as a reader sees them after the pronoun, each with its mark.
std::vector<TableForm> FormsOf(std::u16string_view answer) {
  std::vector<TableForm> forms;
  if (answer.empty()) return forms;
  const Mark whole = TakeWholeMark(answer);
  for (std::u16string_view version : SplitVersions(answer)) {
    const std::size_t blank = version.find(AuxiliarySeparator);
    if (blank == std::u16string_view::npos) {
      for (const MarkedForm& form : ReadForms(version))
        forms.push_back({std::u16string(form.text), form.mark});
      continue;
    }
    const MarkedForm auxiliary = ReadMark(version.substr(0, blank));
    for (const MarkedForm& participle : ReadForms(version.substr(blank + 1))) {
      std::u16string text(auxiliary.text);
      text.append(1, AuxiliarySeparator).append(participle.text);
      Mark mark = participle.mark != Mark::None ? participle.mark : auxiliary.mark;
      if (mark == Mark::None) mark = whole;
      forms.push_back({std::move(text), mark});
    }
  }
  return forms;
}

}  // namespace

bool HasAspirateH(std::u16string_view infinitive) {
  static constexpr std::u16string_view verbs[] = {
      u"haïr",    u"hacher",  u"haler",   u"hâler",    u"haleter", u"hanter",  u"happer",
      u"harasser", u"harceler", u"harnacher", u"harponner", u"hasarder", u"hâter",  u"hausser",
      u"héler",   u"hennir",  u"hérisser", u"heurter",  u"hisser",  u"hocher",  u"honnir",
      u"houspiller", u"huer",  u"hurler"};
  for (std::u16string_view verb : verbs)
    if (infinitive == verb) return true;
  return false;
}

std::u16string AgreedAnswer(std::u16string_view answer, int tense, int person) {
  if (answer.empty() || !IsBuiltOnAuxiliary(tense) || !HasPluralSubject(tense, person))
    return std::u16string(answer);
  // The auxiliary of a compound tense is conjugated in the simple tense one code lower.
  const std::u16string etre = RemoveMarks(Conjugate(u"être", tense - 1, person, true));
  std::u16string agreed;
  if (answer[0] == RareMark) {
    agreed += RareMark;
    answer.remove_prefix(1);
  }
  bool firstVersion = true;
  for (std::u16string_view version : SplitVersions(answer)) {
    if (!firstVersion) agreed += VersionSeparator;
    firstVersion = false;
    const std::size_t blank = version.find(AuxiliarySeparator);
    if (blank == std::u16string_view::npos || RemoveMarks(version.substr(0, blank)) != etre) {
      agreed += version;
      continue;
    }
    agreed.append(version.substr(0, blank + 1));
    bool firstForm = true;
    for (std::u16string_view form : SplitForms(version.substr(blank + 1))) {
      if (!firstForm) agreed += FormSeparator;
      firstForm = false;
      const MarkedForm participle = ReadMark(form);
      agreed.append(MarkText(participle.mark)).append(Plural(participle.text));
    }
  }
  return agreed;
}

std::u16string DescribeAnswer(std::u16string_view pronoun, std::u16string_view answer,
                              bool aspirateH) {
  if (answer.empty()) return pronoun.empty() ? u"—" : std::u16string(pronoun) + u" —";
  const Mark whole = TakeWholeMark(answer);
  std::u16string text;
  for (std::u16string_view version : SplitVersions(answer)) {
    if (!text.empty()) text += u" ou ";
    const std::size_t blank = version.find(AuxiliarySeparator);
    if (blank == std::u16string_view::npos) {
      // A simple tense: the pronoun before the first form only.
      std::vector<std::u16string_view> before;
      for (const MarkedForm& form : ReadForms(version)) {
        if (!before.empty()) text += u" ou ";
        text += before.empty() ? WithPronoun(pronoun, form.text, aspirateH)
                               : std::u16string(form.text);
        text += FormMarkInWords(form, before);
        before.push_back(form.text);
      }
    } else {
      // A compound tense: auxiliary with its pronoun, then the participle's forms.
      const MarkedForm auxiliary = ReadMark(version.substr(0, blank));
      text += WithPronoun(pronoun, auxiliary.text, false);
      text.append(MarkInWords(auxiliary.mark)).append(u" ");
      text += Alternatives(version.substr(blank + 1));
    }
  }
  return text.append(MarkInWords(whole));
}

bool IsWrittenPronominal(std::u16string_view infinitive, Reflexive reflexive) {
  return reflexive == Reflexive::Always || IsPronominalOnly(infinitive);
}

std::u16string TableHeading(std::u16string_view infinitive, Reflexive reflexive) {
  if (!IsWrittenPronominal(infinitive, reflexive)) return std::u16string(infinitive);
  return PronominalInfinitive(infinitive, HasAspirateH(infinitive));
}

TenseRows ConjugationRows(std::u16string_view infinitive, int tense, bool sense,
                          Reflexive reflexive) {
  TenseRows table;
  table.tense = tense;
  table.name = TenseName(tense);
  const bool aspirateH = HasAspirateH(infinitive);
  const bool pronominal = IsWrittenPronominal(infinitive, reflexive);
  for (int person = 0; person < PersonCount(tense); ++person) {
    TableRow row;
    row.person = person;
    row.answer = Conjugate(infinitive, tense, person, sense);
    if (!IsParticiple(tense) && !IsImperative(tense)) {
      row.pronoun = PersonPronoun(person, tense);
      if (IsSubjunctive(tense) && !row.pronoun.empty())
        row.pronoun.insert(0, row.pronoun[0] == u'i' ? u"qu'" : u"que ");
    }
    std::u16string shown = pronominal ? PronominalAnswer(infinitive, tense, person, sense) : row.answer;
    shown = AgreedAnswer(shown, tense, person);
    if (pronominal && !shown.empty()) {
      // The reflexive pronoun goes before the first word, auxiliary or verb; in the impératif
      // after each form; the participe présent takes "se".
      if (IsImperative(tense)) {
        shown = WithImperativePronoun(shown, person);
      } else if (tense != Tense::PastParticiple) {
        const std::u16string plain = RemoveMarks(shown);
        std::u16string_view first = SplitVersions(plain).front();
        first = SplitForms(first.substr(0, first.find(AuxiliarySeparator))).front();
        const std::u16string pronoun =
            IsParticiple(tense) ? ReflexivePronoun(Person::Il, first, aspirateH)
                                : ReflexivePronoun(row.person, first, aspirateH);
        if (!row.pronoun.empty()) row.pronoun += u' ';
        row.pronoun += pronoun;
      }
    }
    table.hasForms = table.hasForms || !shown.empty();
    row.forms = FormsOf(shown);
    row.line = DescribeAnswer(row.pronoun, shown, aspirateH);
    if (IsImperative(tense)) row.line += u" (" + std::u16string(PersonPronoun(person, tense)) + u")";
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::vector<TenseRows> ConjugationTable(std::u16string_view infinitive, bool sense,
                                        Reflexive reflexive) {
  std::vector<TenseRows> table;
  for (int tense : TableTenses) table.push_back(ConjugationRows(infinitive, tense, sense, reflexive));
  return table;
}

}  // namespace verbatelle
