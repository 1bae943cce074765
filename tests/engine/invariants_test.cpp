// Whatever the verb, tense and person, an answer keeps one shape: forms separated by "/", marks
// only where a form starts, a blank and a "|" only where the compound tenses put them, nothing
// for a tense or a person that has no form, and the same answer every time it is asked for.
// Walked over the quiz's whole pool and a few thousand made-up infinitives.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/quiz.h"

namespace verbatelle::test {
namespace {

// Every code from just below the tenses to just past the named ones, and the extremes.
std::vector<int> TenseCodes() {
  std::vector<int> codes{INT_MIN, INT_MAX};
  for (int t = -2; t <= 23; ++t) codes.push_back(t);
  return codes;
}

std::vector<int> PersonCodes() {
  std::vector<int> codes{INT_MIN, INT_MAX};
  for (int p = -1; p <= 7; ++p) codes.push_back(p);
  return codes;
}

// The infinitives and endings that the engine's rules name, so that every rule is reached
// both by its own verb and, with letters put in front, by the verbs it catches by ending.
// clang-format off
constexpr std::u16string_view kNamedByTheRules[] = {
    u"aborder", u"aboutir", u"absoudre", u"abstraire", u"accoucher", u"accourir", u"accroire",
    u"accroître", u"acheter", u"adirer", u"advenir", u"aindre", u"aire", u"aller", u"alunir",
    u"amerrir", u"amuïr", u"andre", u"apparaître", u"apparoir", u"appeler", u"arriver", u"asseoir",
    u"asservir", u"assoir", u"assortir", u"atterrir", u"attre", u"augmenter", u"aur", u"avenir",
    u"avoir", u"avorter", u"ayer", u"aître", u"baisser", u"battre", u"bichoter", u"boire",
    u"bouillir", u"boumer", u"braire", u"briefer", u"brouillasser", u"bruiner", u"bruire",
    u"brumasser", u"brumer", u"bégueter", u"celer", u"cer", u"cevoir", u"chaloir", u"changer",
    u"choir", u"circoncire", u"circonvenir", u"ciseler", u"clore", u"clure", u"commencer",
    u"comparoir", u"concerner", u"confire", u"connaître", u"contrevenir", u"convenir", u"corseter",
    u"coudre", u"courbaturer", u"courir", u"courre", u"crachiner", u"crever", u"crocheter",
    u"croire", u"croître", u"cueillir", u"descendre", u"devoir", u"diminuer", u"dire",
    u"disconvenir", u"disparaître", u"dissoudre", u"divorcer", u"dormir", u"douer", u"dracher",
    u"dre", u"déborder", u"débriefer", u"déceler", u"déchoir", u"déclore", u"décroître", u"décéder",
    u"défaillir", u"dégénérer", u"démanteler", u"déménager", u"dénicher", u"départir",
    u"dépourvoir", u"eindre", u"eler", u"embellir", u"empirer", u"encasteler", u"enchérir",
    u"enclore", u"endre", u"enfuir", u"enlaidir", u"ensuivre", u"entrer", u"entrevoir", u"envoyer",
    u"er", u"erdre", u"err", u"ester", u"eter", u"expirer", u"extraire", u"faillir", u"faire",
    u"falloir", u"faudr", u"fer", u"ficher", u"fileter", u"fleurir", u"flor", u"florir", u"flotter",
    u"forclore", u"forfaire", u"foutre", u"frir", u"frire", u"fuir", u"fureter", u"férir", u"geler",
    u"ger", u"glacer", u"gouttiner", u"grandir", u"grossir", u"grésiller", u"grêler", u"gésir",
    u"haleter", u"harceler", u"haïr", u"huir", u"iendr", u"ier", u"impartir", u"inclure",
    u"incomber", u"indre", u"interviewer", u"ir", u"ire", u"issir", u"ivre", u"ière", u"iér",
    u"jaillir", u"jeter", u"ler", u"lire", u"llir", u"luire", u"maigrir", u"marteler", u"maudire",
    u"mentir", u"messeoir", u"mettre", u"meure", u"modeler", u"monter", u"moudre", u"mourir",
    u"mourr", u"mouvoir", u"naître", u"ncer", u"neigeotter", u"neiger", u"nuire", u"occire",
    u"occlure", u"offrir", u"oindre", u"oir", u"oire", u"ompre", u"ondre", u"ordre", u"ore",
    u"outre", u"ouvrir", u"ouïr", u"oyer", u"oître", u"paraître", u"partir", u"passer", u"paître",
    u"peler", u"plaire", u"pleuvasser", u"pleuviner", u"pleuvioter", u"pleuvoir", u"pleuvoter",
    u"pluviner", u"poindre", u"pourr", u"pourvoir", u"pouvoir", u"pre", u"prendre", u"préacheter",
    u"prévaloir", u"prévenir", u"prévoir", u"quérir", u"r", u"racheter", u"raire", u"ravoir",
    u"receler", u"reclure", u"recroître", u"redescendre", u"redire", u"reluire", u"remonter",
    u"renaître", u"reneiger", u"rentrer", u"repasser", u"repaître", u"repentir", u"repleuvoir",
    u"ressortir", u"ressusciter", u"rester", u"retourner", u"revaloir", u"revoir", u"rire",
    u"répartir", u"résoudre", u"résulter", u"saillir", u"saur", u"savoir", u"scrire", u"sentir",
    u"seoir", u"ser", u"servir", u"sortir", u"soudre", u"souffrir", u"sourdre", u"sourire",
    u"stupéfaire", u"subvenir", u"suffire", u"suivre", u"surseoir", u"taire", u"tenir", u"ter",
    u"tir", u"tistre", u"titre", u"tomber", u"traire", u"trépasser", u"ttre", u"udr", u"uire",
    u"uivre", u"urger", u"uyer", u"vaincre", u"valoir", u"vaser", u"venir", u"venter", u"verglacer",
    u"vieillir", u"vivre", u"voir", u"voudr", u"vouloir", u"vrir", u"vêtir", u"yer", u"èler",
    u"èter", u"écarteler", u"échapper", u"échoir", u"échouer", u"éclater", u"éclore", u"écrire",
    u"être", u"ître", u"ïr",
};
// clang-format on

// A fixed sequence of draws: the made-up infinitives are the same on every run.
class Draws {
 public:
  std::uint32_t Below(std::uint32_t n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ % n);
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Each named word alone, then with up to five random letters in front ("zuéprendre", "qcevoir",
// "bayer"). Fewer in an unoptimised build, where the sanitizers run this test too.
std::vector<std::u16string> MadeUpInfinitives() {
#ifdef NDEBUG
  constexpr int kPerWord = 9;
#else
  constexpr int kPerWord = 1;
#endif
  constexpr std::u16string_view letters = u"abcdefghijklmnopqrstuvwxyzàâçèéêëîïôûü";
  Draws draws;
  std::vector<std::u16string> verbs{u"", u"a", u"e", u"r", u"é", u"ï", u"y"};
  for (std::u16string_view word : kNamedByTheRules) {
    verbs.emplace_back(word);
    for (int k = 0; k < kPerWord; ++k) {
      std::u16string verb;
      for (std::uint32_t n = 1 + draws.Below(5); n > 0; --n)
        verb += letters[draws.Below(letters.size())];
      verbs.push_back(verb.append(word));
    }
  }
  return verbs;
}

// The faults found, grouped by kind and tense, with the first few requests that show each.
class Faults {
 public:
  void Add(std::u16string_view verb, int tense, int person, bool sense,
           std::u16string_view answer, const std::string& fault) {
    Group& group = groups_[fault + ", tense " + std::to_string(tense)];
    if (++group.count <= 3)
      group.examples += "\n  (\"" + ToUtf8(verb) + "\", " + std::to_string(tense) + ", " +
                        std::to_string(person) + ", " + (sense ? "true" : "false") + ") -> \"" +
                        ToUtf8(answer) + "\"";
  }

  void Report() const {
    for (const auto& [kind, group] : groups_)
      ADD_FAILURE() << kind << " (" << group.count << " requests)" << group.examples;
  }

 private:
  struct Group {
    long count = 0;
    std::string examples;
  };
  std::map<std::string, Group> groups_;
};

// Checks every request of one verb: the shape of each answer, that only the verbs with a second
// sense answer differently without their usual sense, that a whole tense at once gives each
// person's answer, and, when `twice`, that asking again after all the others, last first,
// changes nothing.
void CheckVerb(std::u16string_view verb, bool twice, Faults& faults) {
  static const std::vector<int> tenses = TenseCodes(), persons = PersonCodes();
  std::vector<std::u16string> answers;
  answers.reserve(tenses.size() * persons.size() * 2);
  for (int tense : tenses) {
    for (bool sense : {true, false}) {
      const std::vector<std::u16string> whole = ConjugateTense(verb, tense, sense);
      if (whole.size() != static_cast<std::size_t>(PersonCount(tense)))
        faults.Add(verb, tense, -1, sense, u"", "the whole tense has " +
                   std::to_string(whole.size()) + " persons");
      for (std::size_t person = 0; person < whole.size(); ++person)
        if (whole[person] != Conjugate(verb, tense, static_cast<int>(person), sense))
          faults.Add(verb, tense, static_cast<int>(person), sense, whole[person],
                     "the whole tense differs from the person asked alone");
    }
    for (int person : persons) {
      for (bool sense : {true, false}) {
        std::u16string answer = Conjugate(verb, tense, person, sense);
        if (std::string fault = AnswerFault(verb, tense, person, sense, answer); !fault.empty())
          faults.Add(verb, tense, person, sense, answer, fault);
        if (!sense && !HasSecondSense(verb) && answer != answers.back())
          faults.Add(verb, tense, person, sense, answer,
                     "the second sense differs from the usual sense \"" + ToUtf8(answers.back()) +
                         "\" of a verb that has only one");
        answers.push_back(std::move(answer));
      }
    }
  }
  if (!twice) return;
  std::size_t k = answers.size();
  for (auto tense = tenses.rbegin(); tense != tenses.rend(); ++tense)
    for (auto person = persons.rbegin(); person != persons.rend(); ++person)
      for (bool sense : {false, true}) {
        std::u16string again = Conjugate(verb, *tense, *person, sense);
        if (again != answers[--k])
          faults.Add(verb, *tense, *person, sense, again,
                     "asked again, the answer changed from \"" + ToUtf8(answers[k]) + "\"");
      }
}

TEST(AnswerShape, CheckerRefusesEachMalformedAnswer) {
  struct Row { const char16_t* verb; int tense; int person; const char16_t* answer; bool good; };
  // clang-format off
  const Row rows[] = {
      {u"aimer",   0,  0, u"",                         true},
      {u"aimer",   0,  0, u"aime",                     true},
      {u"mouvoir", 19, 0, u"mû/?mu",                   true},
      {u"ouïr",    18, 0, u"!oyant",                   true},
      {u"aimer",   0,  0, u"/aime",                    false},
      {u"aimer",   0,  0, u"aime/",                    false},
      {u"aimer",   0,  0, u"aime//aimes",              false},
      {u"aimer",   0,  0, u"!",                        false},
      {u"aimer",   0,  0, u"ai!me",                    false},
      {u"aimer",   0,  0, u"aime?/aimes",              false},
      {u"aimer",   0,  0, u"aime2",                    false},
      {u"aimer",   0,  0, u"ai me",                    false},
      {u"aimer",   0,  0, u"ai|me",                    false},
      {u"aimer",   16, 0, u"aimer",                    false},
      {u"aimer",   -1, 0, u"aime",                     false},
      {u"aimer",   0,  6, u"aime",                     false},
      {u"aimer",   14, 3, u"aime",                     false},
      {u"aimer",   19, 9, u"aimé",                     true},
      {u"aimer",   1,  0, u"ai aimé",                  true},
      {u"ficher",  1,  0, u"ai fiché/fichu",           true},
      {u"ouïr",    1,  0, u"!ai ouï",                  true},
      {u"monter",  1,  0, u"suis monté|ai monté",      true},
      {u"aimer",   1,  0, u"ai  aimé",                 false},
      {u"aimer",   1,  0, u"aiaimé",                   false},
      {u"aimer",   1,  0, u" aimé",                    false},
      {u"aimer",   1,  0, u"ai aimée",                 false},
      {u"aimer",   1,  0, u"ai !aimé",                 false},
      {u"aimer",   1,  0, u"suis aimé|ai aimé",        false},
      {u"monter",  1,  0, u"ai monté",                 false},
      {u"monter",  1,  0, u"suis monté|ai monté|ai monté", false},
      {u"monter",  1,  0, u"suis monté|!ai monté",     false},
      {u"monter",  1,  0, u"suis monté|",              false},
      {u"ester",   1,  0, u"ai esté",                  false},  // its participle is refused
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(AnswerFault(r.verb, r.tense, r.person, true, r.answer).empty(), r.good)
        << ToUtf8(r.answer) << " for " << ToUtf8(r.verb) << ", tense " << r.tense;
}

TEST(AnswerShape, HoldsOverTheWholeVerbPool) {
  Faults faults;
  for (std::u16string_view verb : VerbPool()) CheckVerb(verb, /*twice=*/true, faults);
  faults.Report();
}

TEST(AnswerShape, HoldsOverMadeUpInfinitives) {
  Faults faults;
  for (const std::u16string& verb : MadeUpInfinitives()) CheckVerb(verb, /*twice=*/false, faults);
  faults.Report();
}

}  // namespace
}  // namespace verbatelle::test
