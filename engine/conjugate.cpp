// The entry point: filter, normalisation, impersonal rule, derived values, dispatch by tense.
#include "engine/conjugate.h"

#include <array>
#include <cstdint>

#include "engine/reform.h"
#include "engine/verb.h"
#include "engine/word_filter.h"

namespace verbatelle {

namespace {

// Built once, before the first request, and only read afterwards. "flotter" and "glacer" are
// not here: their impersonal sense (il flotte, il glace) sits beside a full conjugation (je
// flotte, nous glaçons).
const VerbSet& ImpersonalVerbs() {
  static const VerbSet verbs = {
      u"bichoter",   u"boumer",     u"brouillasser", u"bruiner",    u"brumasser", u"brumer",
      u"bruire",     u"concerner",  u"crachiner",    u"dracher",    u"ensuivre",  u"falloir",
      u"gouttiner",  u"grêler",     u"grésiller",    u"neigeotter", u"neiger",    u"pleuvasser",
      u"pleuviner",  u"pleuvioter", u"pleuvoir",     u"pleuvoter",  u"pluviner",  u"reneiger",
      u"repleuvoir", u"vaser",      u"venter",       u"verglacer",
  };
  return verbs;
}

// The verbs of either list.
[[gnu::always_inline]] inline const FilteredVerbSet& ListedVerbs() {
  static const FilteredVerbSet verbs = [] {
    VerbSet listed = DefectiveVerbs();
    listed.insert(ImpersonalVerbs().begin(), ImpersonalVerbs().end());
    return FilteredVerbSet(std::move(listed));
  }();
  return verbs;
}

}  // namespace

int PersonCount(int tense) {
  if (IsParticiple(tense)) return 1;
  if (IsImperative(tense)) return 3;
  return HasForms(tense) ? 6 : 0;
}

// The participles take any person code: they have one form.
bool PersonInRange(int tense, int person) {
  if (IsParticiple(tense)) return true;
  return person >= 0 && person < PersonCount(tense);
}

int PersonOfImperative(int person) {
  static constexpr int addressed[3] = {Person::Tu, Person::Nous, Person::Vous};
  return person >= 0 && person <= 2 ? addressed[person] : -1;
}

bool HasForms(int tense) {
  return (tense >= Tense::Present && tense <= Tense::PastImperative) || IsParticiple(tense);
}

bool IsSimpleTense(int tense) {
  return tense >= Tense::Present && tense <= Tense::Imperative && tense % 2 == 0;
}

bool IsParticiple(int tense) {
  return tense == Tense::PresentParticiple || tense == Tense::PastParticiple;
}

bool IsImperative(int tense) {
  return tense == Tense::Imperative || tense == Tense::PastImperative;
}

bool IsSubjunctive(int tense) {
  return tense == Tense::Subjunctive || tense == Tense::PastSubjunctive ||
         tense == Tense::ImperfectSubjunctive || tense == Tense::PluperfectSubjunctive;
}

bool IsBuiltOnAuxiliary(int tense) {
  return tense >= Tense::PresentPerfect && tense <= Tense::PastImperative && tense % 2 == 1;
}

// How a request runs, and why it is quick. The infinitive is read once: its reformed spelling
// read back as the traditional one ("assoir" as "asseoir"), one lookup in the verb lists (most
// verbs are in neither), then the derived values of Verb. The person-level steps follow: the
// filter and the impersonal rule (for listed verbs only), the tense's rules, and the
// reformed-spelling pass. ConjugateTense reads the infinitive once, and asks the
// reformed-spelling pass about the verb once, for every person of a tense; Conjugate takes the
// same steps for a single person. Nothing is kept from one call to the next.
namespace {

// What a request knows of its infinitive before any person.
struct Infinitive {
  [[gnu::always_inline]] explicit Infinitive(std::u16string_view infinitive)
      : asked(infinitive),
        V(TraditionalInfinitive(infinitive)),
        spelling(V.data() == infinitive.data() ? Spelling::Traditional : Spelling::Reformed),
        listed(ListedVerbs().Holds(V)) {}

  std::u16string_view asked;  // as the caller wrote it
  Word V;                     // what the rules conjugate: the traditional spelling
  Spelling spelling;          // which spelling comes first in the answers
  bool listed;                // named by the defective-verb filter or the impersonal list
};

// True when a listed verb has no form for this person whatever the rules would say: the
// defective-verb filter, then the impersonal rule. An impersonal verb answers only for il and in
// the participles: it has no impératif (no "neigez").
// "pleuvoir" is exempt: its own rows give "ils pleuvent" too (les coups pleuvent).
[[gnu::always_inline]] inline bool FilteredOut(const Infinitive& in, int tense, int person) {
  if (!in.listed) return false;
  if (FilterEmpties(in.V, tense, person)) return true;
  const bool impersonalAnswers =
      (person == Person::Il && !IsImperative(tense)) || IsParticiple(tense);
  // "bruire", "concerner", "s'ensuivre", "grésiller" are said of things, one or several: il
  // bruit, ils bruissent; ces mesures vous concernent; les malheurs qui s'ensuivirent; les braises
  // grésillent.
  const bool thirdPlural = person == Person::Ils && !IsImperative(tense) &&
                           isOneOf(in.V, {u"bruire", u"concerner", u"ensuivre", u"grésiller"});
  return !impersonalAnswers && !thirdPlural && in.V != u"pleuvoir" && IsImpersonal(in.V);
}

// A simple tense or a participle by its rules, over the traditional spelling.
[[gnu::always_inline]] inline std::u16string ByTheRules(Verb& v) {
  switch (v.tense) {
    case Tense::Present: return Present(v);
    case Tense::Imperfect: return Imperfect(v);
    case Tense::SimplePast: return SimplePast(v);
    case Tense::Future:
    case Tense::Conditional: return Future(v);
    case Tense::Subjunctive: return Subjunctive(v);
    case Tense::ImperfectSubjunctive: return ImperfectSubjunctive(v);
    case Tense::Imperative: return Imperative(v);
    case Tense::PresentParticiple: return PresentParticiple(v);
    case Tense::PastParticiple: return PastParticiple(v);
    default: return {};  // the callers have refused the codes without forms
  }
}

}  // namespace

std::u16string Conjugate(std::u16string_view infinitive, int tense, int person, bool sense) {
  const Infinitive in(infinitive);
  // No verb, no form (the rules would answer a bare ending).
  if (in.V.empty() || FilteredOut(in, tense, person) || !PersonInRange(tense, person)) return {};
  // The impératif passé is built on the auxiliary too, though IsCompoundTense leaves it out.
  if (IsBuiltOnAuxiliary(tense)) return CompoundTense(in.V, in.asked, tense, person, sense);
  Verb v(in.V, tense, person, sense);
  std::u16string answer = ByTheRules(v);
  AddReformedSpellings(in.V, tense, person, answer, in.spelling);
  return answer;
}

std::vector<std::u16string> ConjugateTense(std::u16string_view infinitive, int tense, bool sense) {
  std::vector<std::u16string> answers(static_cast<std::size_t>(PersonCount(tense)));
  const Infinitive in(infinitive);
  if (answers.empty() || in.V.empty()) return answers;
  const int persons = static_cast<int>(answers.size());
  if (IsBuiltOnAuxiliary(tense)) {
    for (int person = 0; person < persons; ++person)
      if (!FilteredOut(in, tense, person))
        answers[person] = CompoundTense(in.V, in.asked, tense, person, sense);
    return answers;
  }
  Verb v(in.V, tense, 0, sense);
  const ReformedSpellings reformed(in.V, tense, in.spelling);
  for (int person = 0; person < persons; ++person) {
    if (FilteredOut(in, tense, person)) continue;
    v.ForPerson(person);
    answers[person] = ByTheRules(v);
    reformed.AddTo(person, answers[person]);
  }
  return answers;
}

std::string ConjugateUtf8(std::string_view infinitive, int tense, int person, bool sense) {
  std::u16string verb;
  if (!FromUtf8(infinitive, verb)) return {};
  return ToUtf8(Conjugate(verb, tense, person, sense));
}

std::u16string_view TenseName(int tense) {
  static constexpr std::u16string_view names[Tense::Last + 1] = {
      u"Présent de l'indicatif",
      u"Passé composé",
      u"Imparfait de l'indicatif",
      u"Plus-que-parfait de l'indicatif",
      u"Passé simple",
      u"Passé antérieur",
      u"Futur simple",
      u"Futur antérieur",
      u"Subjonctif présent",
      u"Passé du subjonctif",
      u"Imparfait du subjonctif",
      u"Plus-que-parfait du subjonctif",
      u"Conditionnel présent",
      u"Conditionnel passé",  // two n, like "Conditionnel présent"
      u"Impératif présent",
      u"Impératif passé",
      u"Infinitif présent",
      u"Infinitif passé",
      u"Participe présent",
      u"Participe passé",
      u"Gérondif présent",
      u"Gérondif passé",
  };
  if (tense < Tense::Present || tense > Tense::Last) return {};
  return names[tense];
}

std::u16string_view PersonName(int person, int tense) {
  static constexpr std::u16string_view names[6] = {
      u"Première personne du singulier",  u"Deuxième personne du singulier",
      u"Troisième personne du singulier", u"Première personne du pluriel",
      u"Deuxième personne du pluriel",    u"Troisième personne du pluriel",
  };
  if (tense >= Tense::Infinitive) return {};
  if (IsImperative(tense)) person = PersonOfImperative(person);
  return person >= Person::Je && person <= Person::Ils ? names[person] : std::u16string_view{};
}

std::u16string_view PersonPronoun(int person, int tense) {
  static constexpr std::u16string_view pronouns[6] = {u"je",   u"tu",   u"il",
                                                      u"nous", u"vous", u"ils"};
  if (tense >= Tense::Infinitive) return {};
  if (IsImperative(tense)) person = PersonOfImperative(person);
  return person >= Person::Je && person <= Person::Ils ? pronouns[person] : std::u16string_view{};
}

std::u16string InSentence(std::u16string_view name) {
  std::u16string lowered(name);
  if (!lowered.empty() && lowered[0] >= u'A' && lowered[0] <= u'Z')
    lowered[0] = static_cast<char16_t>(lowered[0] - u'A' + u'a');
  return lowered;
}

int VerbGroup(std::u16string_view infinitive, bool X) {
  const Word V = infinitive;
  if (endsWith(V, u"er") && V != u"aller") return 1;
  // "impartir", "amuïr" and the verbs in -assortir go like "finir": impartissons, amuïssons,
  // assortissons; "entre-haïr" like "haïr": nous nous entre-haïssons.
  if (isOneOf(V, {u"répartir", u"impartir", u"amuïr"}) || endsWith(V, u"haïr") ||
      endsWith(V, u"assortir"))
    return 2;
  if (!endsWith(V, u"ir")) return 3;
  if (endsWith(V, u"oir")) return 3;
  if (endsWith(V, u"tenir") || endsWith(V, u"venir")) return 3;
  if (endsWith(V, u"quérir") || endsWith(V, u"sentir") || endsWith(V, u"mentir") ||
      endsWith(V, u"partir"))
    return 3;
  if (endsWith(V, u"sortir") && !(!X && V == u"ressortir")) return 3;
  if (V == u"repentir") return 3;
  if (endsWith(V, u"vêtir")) return 3;
  if (endsWith(V, u"ouvrir")) return 3;
  if (isOneOf(V, {u"offrir", u"souffrir"})) return 3;
  if (endsWith(V, u"cueillir")) return 3;
  if (X && endsWith(V, u"saillir")) return 3;
  if (V == u"faillir") return 3;
  if (endsWith(V, u"bouillir")) return 3;
  if (endsWith(V, u"dormir") || endsWith(V, u"courir")) return 3;
  if (V == u"mourir") return 3;
  if (endsWith(V, u"servir") && V != u"asservir") return 3;
  if (endsWith(V, u"fuir")) return 3;
  if (isOneOf(V, {u"gésir", u"défaillir"})) return 3;
  return 2;
}

bool IsImpersonal(std::u16string_view V) { return ImpersonalVerbs().count(V) != 0; }

bool HasSecondSense(std::u16string_view infinitive) {
  const Word V = infinitive;
  return V == u"fleurir" || V == u"ressortir" || endsWith(V, u"saillir");
}

// clang-format off
bool IsVowel(char16_t letter) {
  switch (letter) {
    case u'a': case u'e': case u'i': case u'o': case u'u':
    case u'à': case u'â': case u'ä':
    case u'è': case u'é': case u'ê': case u'ë':
    case u'î': case u'ï':
    case u'ô': case u'ö':
    case u'ù': case u'û': case u'ü':
      return true;
    default:
      return false;
  }
}
// clang-format on

bool IsCompoundTense(int tense) {
  return IsBuiltOnAuxiliary(tense) && tense != Tense::PastImperative;
}

}  // namespace verbatelle
