// The reformed spellings of 1990 ("orthographe rectifiée"), which schools teach: accepted as
// input and offered as "?" variants after the traditional forms.
//
//   î and û lose the circumflex     il connait, je brule, ça coute, nous trainâmes, qu'il brulât
//   é becomes è before a mute e     je cèderai, tu préfèrerais (futur and conditionnel)
//   words respelled one by one      argüer, règlementer, balloter, piqueniquer, absout, sursoirai
//   whole verbs                     -otter made with the suffix: greloter, dégoter; compounds
//                                   welded: arcbouter, contrindiquer, entredéchirer;
//                                   désambigüiser; recéler, recéper, asséner
//
// A verb asked in its reformed spelling (greloter, assoir) is read as the traditional one, and
// its forms come in the reformed spelling first.
//
// The -eler and -eter verbs that double their consonant already carry their è spelling as a
// variant (feuillette/?feuillète), and "jeter" and "appeler" keep theirs alone; the tense rules
// give those.
#pragma once

#include <string>
#include <string_view>

namespace verbatelle {

// The traditional spelling of an infinitive written the reformed way: "connaitre" → "connaître",
// "bruler" → "brûler", "argüer" → "arguer", "assoir" → "asseoir". Any other infinitive comes
// back as it is. Every reader of an infinitive (the engine, the lexicon) reads it through here.
std::u16string_view TraditionalInfinitive(std::u16string_view infinitive);

// The spelling a verb was asked in. Asked in the reformed spelling ("tirebouchonner"), its forms
// come in that spelling first, the traditional ones as "?" variants: tirebouchonne/?tire-bouchonne.
enum class Spelling { Traditional, Reformed };

// Adds to the answer of a simple tense or a participle the reformed spelling of each of its
// forms, as "?" variants after all the others, leaving out the ones already there. `infinitive`
// is the traditional spelling. Leaves the answer untouched, without allocating, when no form
// has a reformed spelling. The compound tenses need nothing: they embed the participle's answer.
void AddReformedSpellings(std::u16string_view infinitive, int tense, int person,
                          std::u16string& answer, Spelling asked = Spelling::Traditional);

// The same pass for the persons of one tense of one verb, one after the other: what depends on
// the verb alone (whether it is respelled as a whole, or takes è in the futur) is looked at
// once, and each answer is then only scanned for î and û.
class ReformedSpellings {
 public:
  ReformedSpellings(std::u16string_view infinitive, int tense,
                    Spelling asked = Spelling::Traditional);
  // AddReformedSpellings(infinitive, tense, person, answer, asked).
  void AddTo(int person, std::u16string& answer) const;

 private:
  std::u16string_view infinitive_;
  int tense_;
  Spelling asked_;
  bool verbMayChange_;
};

// Whether `variant` is `traditional` written the reformed way, by the changes above or the
// doubled -eler and -eter consonant written è + one (feuillette → feuillète): true for
// "connaît", "connait" and "feuillette", "feuillète"; false for "paie", "paye" and for two equal
// forms.
bool IsReformedSpelling(std::u16string_view traditional, std::u16string_view variant);

}  // namespace verbatelle
