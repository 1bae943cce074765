#include "conjugator/conjugation_table.h"

#include <algorithm>

#include "conjugator/lexicon.h"
#include "conjugator/reflexive.h"
#include "engine/conjugate.h"
#include "engine/reform.h"

namespace verbatelle {

namespace {

// Nous, vous and ils; in the impératif, nous and vous.
bool HasPluralSubject(int tense, int person) {
  const int subject = IsImperative(tense) ? PersonOfImperative(person) : person;
  return subject == Person::Nous || subject == Person::Vous || subject == Person::Ils;
}

// A participle made plural: allé → allés, mort → morts, chu → chus; éclos and the like stay as
// they are; dû, mû, crû lose their circumflex (dus).
std::u16string Plural(std::u16string_view participle) {
  return AgreeParticiple(participle).masculinePlural;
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

// The pronoun of a pronominal verb before its first word: "me", "m'", "nous"; with "en": "m'en",
// "nous en". Empty when the table writes the verb without one.
std::u16string ReflexiveBefore(int person, std::u16string_view firstWord, bool aspirateH,
                               Reflexive reflexive) {
  return ReflexivePronoun(person, firstWord, aspirateH, reflexive == Reflexive::AlwaysWithEn);
}

// The participle's forms in words: "reçu, reçue, reçus, reçues"; "fiché, fichée, fichés, fichées
// ou fichu, fichue, fichus, fichues"; an alternative says only what it adds: "mû, mue, mus, mues
// ou mu (variante)".
std::u16string AgreedParticipleLine(std::u16string_view answer) {
  std::u16string line;
  std::vector<std::u16string> said;
  std::vector<std::u16string_view> before;
  for (const MarkedForm& form : ReadForms(answer)) {
    const ParticipleForms agreed = AgreeParticiple(form.text);
    std::u16string part;
    for (const std::u16string* text :
         {&agreed.masculine, &agreed.feminine, &agreed.masculinePlural, &agreed.femininePlural}) {
      if (std::find(said.begin(), said.end(), *text) != said.end()) continue;
      said.push_back(*text);
      if (!part.empty()) part += u", ";
      part += *text;
    }
    if (part.empty()) continue;
    if (!line.empty()) line += u" ou ";
    line.append(part).append(FormMarkInWords(form, before));
    before.push_back(form.text);
  }
  return line;
}

// The infinitif passé ("avoir reçu") or the participe passé composé ("ayant reçu"): the
// auxiliary's infinitive or participle, a blank, the participle; both versions for a verb that
// takes both auxiliaries, "être" for a pronominal verb, no form where the verb has no compound
// tense.
std::u16string CompoundWithoutPerson(std::u16string_view infinitive, bool sense, bool pronominal,
                                     bool participle) {
  const std::u16string passeCompose =
      pronominal ? PronominalAnswer(infinitive, Tense::PresentPerfect, Person::Il, sense)
                 : Conjugate(infinitive, Tense::PresentPerfect, Person::Il, sense);
  const std::u16string past = Conjugate(infinitive, Tense::PastParticiple, 0, sense);
  if (passeCompose.empty() || past.empty()) return {};
  const std::u16string etre = (participle ? u"étant " : u"être ") + past;
  const std::u16string avoir = (participle ? u"ayant " : u"avoir ") + past;
  std::u16string answer(MarkText(passeCompose[0] == RareMark ? Mark::Rare : Mark::None));
  if (pronominal) return answer + etre;
  switch (AuxiliaryOf(infinitive, sense)) {
    case Auxiliary::Avoir: return answer + avoir;
    case Auxiliary::Etre: return answer + etre;
    case Auxiliary::Both: {
      // A version the passé composé marks rare is rare here too: être chu ou avoir chu (rare).
      const std::vector<std::u16string_view> versions = SplitVersions(passeCompose);
      const bool rareAvoir =
          versions.size() == 2 && !versions[1].empty() && versions[1].front() == RareMark;
      return answer +
             JoinVersions(etre,
                          std::u16string(MarkText(rareAvoir ? Mark::Rare : Mark::None)) + avoir);
    }
  }
  return {};
}

}  // namespace

ParticipleForms AgreeParticiple(std::u16string_view participle) {
  ParticipleForms agreed{std::u16string(participle), {}, {}, {}};
  if (participle.empty()) return agreed;
  // dû, crû, mû keep their circumflex in the masculine singular alone: due, dus, dues.
  std::u16string base(participle);
  if (base.back() == u'û') base.back() = u'u';
  if (base.ends_with(u"ous")) {  // absous, absoute; dissous, dissoute
    const std::u16string stem = base.substr(0, base.size() - 1);
    agreed.feminine = stem + u"te";
    agreed.masculinePlural = base;
    agreed.femininePlural = stem + u"tes";
    return agreed;
  }
  agreed.feminine = base + u"e";
  agreed.masculinePlural = base.back() == u's' || base.back() == u'x' ? base : base + u"s";
  agreed.femininePlural = base + u"es";
  return agreed;
}

bool HasInvariableParticiple(std::u16string_view infinitive) {
  // "été" and "pu", and the verbs without a direct object or whose object is introduced by
  // « à »: nothing for the participle to agree with (elles ont ri, elle a ressemblé à sa mère,
  // la nuit a succédé au jour, elles ont survécu à l'hiver).
  static constexpr std::u16string_view verbs[] = {
      u"être",   u"pouvoir", u"rire",       u"sourire",   u"nuire",    u"entre-nuire",
      u"luire",  u"reluire", u"plaire",     u"complaire", u"déplaire", u"suffire",
      u"mentir", u"bruire",  u"ressembler", u"succéder",  u"survivre"};
  for (std::u16string_view verb : verbs)
    if (infinitive == verb) return true;
  // The impersonal verbs have no object (il a neigé, il a fallu), but for those whose
  // participle qualifies a noun: les personnes concernées, des vignes grêlées, une route
  // verglacée, les troubles qui se sont ensuivis.
  static constexpr std::u16string_view agreeing[] = {u"concerner", u"grêler", u"verglacer",
                                                     u"ensuivre"};
  for (std::u16string_view verb : agreeing)
    if (infinitive == verb) return false;
  return IsImpersonal(infinitive);
}

bool HasAspirateH(std::u16string_view infinitive) {
  static constexpr std::u16string_view verbs[] = {
      u"haïr",   u"hacher",   u"haler",    u"hâler",      u"haleter",   u"hanter",
      u"happer", u"harasser", u"harceler", u"harnacher",  u"harponner", u"hasarder",
      u"hâter",  u"hausser",  u"héler",    u"hennir",     u"hérisser",  u"heurter",
      u"hisser", u"hocher",   u"honnir",   u"houspiller", u"huer",      u"hurler"};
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
        text +=
            before.empty() ? WithPronoun(pronoun, form.text, aspirateH) : std::u16string(form.text);
        text += FormMarkInWords(form, before);
        before.push_back(form.text);
      }
    } else {
      // A compound tense: auxiliary with its pronoun, then the participle's forms; a rare
      // version says so after them: "j'ai chu (rare)".
      const MarkedForm auxiliary = ReadMark(version.substr(0, blank));
      text += WithPronoun(pronoun, auxiliary.text, false);
      text.append(u" ").append(Alternatives(version.substr(blank + 1)));
      text.append(MarkInWords(auxiliary.mark));
    }
  }
  return text.append(MarkInWords(whole));
}

std::span<const int> ConjugationTableTenses() {
  static const std::vector<int> tenses = [] {
    std::vector<int> list(TableTenses.begin(), TableTenses.end());
    list.insert(std::find(list.begin(), list.end(), Tense::PresentParticiple),
                Tense::PastInfinitive);
    return list;
  }();
  return tenses;
}

bool IsWrittenPronominal(std::u16string_view infinitive, Reflexive reflexive) {
  return reflexive != Reflexive::OnlyPronominalVerbs || IsPronominalOnly(infinitive);
}

std::u16string TableHeading(std::u16string_view infinitive, Reflexive reflexive) {
  if (!IsWrittenPronominal(infinitive, reflexive)) return std::u16string(infinitive);
  return PronominalInfinitive(infinitive, HasAspirateH(infinitive),
                              reflexive == Reflexive::AlwaysWithEn);
}

TenseRows ConjugationRows(std::u16string_view infinitive, int tense, bool sense,
                          Reflexive reflexive) {
  TenseRows table;
  table.tense = tense;
  table.name = TenseName(tense);
  const bool aspirateH = HasAspirateH(infinitive);
  const bool pronominal = IsWrittenPronominal(infinitive, reflexive);
  const bool withEn = reflexive == Reflexive::AlwaysWithEn;
  if (tense == Tense::PastInfinitive || tense == Tense::PastParticiple) {
    // Rows without a person: "avoir reçu"; "reçu, reçue, reçus, reçues" and "ayant reçu".
    auto addRow = [&](std::u16string answer, bool agreed) {
      TableRow row;
      row.person = static_cast<int>(table.rows.size());
      row.answer = answer;
      if (pronominal && !agreed && !answer.empty())
        row.pronoun = ReflexiveBefore(
            Person::Il, tense == Tense::PastInfinitive ? u"être" : u"étant", false, reflexive);
      row.forms = FormsOf(answer);
      table.hasForms = table.hasForms || !answer.empty();
      if (agreed && !answer.empty())
        row.line = HasInvariableParticiple(infinitive)
                       ? DescribeAnswer({}, answer) + u" (invariable)"
                       : AgreedParticipleLine(answer);
      else
        row.line = DescribeAnswer(row.pronoun, answer);
      table.rows.push_back(std::move(row));
    };
    if (tense == Tense::PastParticiple) addRow(Conjugate(infinitive, tense, 0, sense), true);
    addRow(CompoundWithoutPerson(infinitive, sense, pronominal, tense == Tense::PastParticiple),
           false);
    return table;
  }
  for (int person = 0; person < PersonCount(tense); ++person) {
    TableRow row;
    row.person = person;
    row.answer = Conjugate(infinitive, tense, person, sense);
    if (!IsParticiple(tense) && !IsImperative(tense)) {
      row.pronoun = PersonPronoun(person, tense);
      if (IsSubjunctive(tense) && !row.pronoun.empty())
        row.pronoun.insert(0, row.pronoun[0] == u'i' ? u"qu'" : u"que ");
    }
    std::u16string shown =
        pronominal ? PronominalAnswer(infinitive, tense, person, sense) : row.answer;
    // A pronominal participle agrees after "être" unless its « se » is an indirect object: ils
    // se sont lavés, but ils se sont plu.
    if (!pronominal || !HasInvariablePronominalParticiple(infinitive))
      shown = AgreedAnswer(shown, tense, person);
    if (pronominal && !shown.empty()) {
      // The reflexive pronoun goes before the first word, auxiliary or verb; in the impératif
      // after each form; the participe présent takes "se".
      if (IsImperative(tense)) {
        shown = WithImperativePronoun(shown, person, withEn);
      } else {
        const std::u16string plain = RemoveMarks(shown);
        std::u16string_view first = SplitVersions(plain).front();
        first = SplitForms(first.substr(0, first.find(AuxiliarySeparator))).front();
        const std::u16string pronoun = ReflexiveBefore(
            IsParticiple(tense) ? Person::Il : row.person, first, aspirateH, reflexive);
        if (!row.pronoun.empty()) row.pronoun += u' ';
        row.pronoun += pronoun;
      }
    }
    table.hasForms = table.hasForms || !shown.empty();
    row.forms = FormsOf(shown);
    row.line = DescribeAnswer(row.pronoun, shown, aspirateH);
    if (IsImperative(tense))
      row.line += u" (" + std::u16string(PersonPronoun(person, tense)) + u")";
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::vector<TenseRows> ConjugationTable(std::u16string_view infinitive, bool sense,
                                        Reflexive reflexive) {
  std::vector<TenseRows> table;
  for (int tense : ConjugationTableTenses())
    table.push_back(ConjugationRows(infinitive, tense, sense, reflexive));
  return table;
}

}  // namespace verbatelle
