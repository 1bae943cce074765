// Whatever the verb, tense and person, an answer keeps one shape: forms separated by "/", marks
// only where a form starts, a blank and a "|" only where the compound tenses put them, nothing
// for a tense or a person that has no form, and the same answer every time it is asked for.
// Walked over a few thousand made-up infinitives here, and over the quiz's pool by the quiz's
// tests (tests/support/answer_shape.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "tests/support/answer_shape.h"

namespace verbatelle::test {
namespace {

// Every literal of the engine's sources that is a word (kEngineLiterals, listed at build time):
// the infinitives and endings the rules name, so that every rule is reached both by its own
// verb and, with letters put in front, by the verbs it catches by ending.
#include "engine_literals.inc"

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
  for (std::u16string_view word : kEngineLiterals) {
    if (!IsFormWord(word)) continue;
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

TEST(AnswerShape, CheckerRefusesEachMalformedAnswer) {
  // clang-format off
  struct Row { const char16_t* verb; int tense; int person; const char16_t* answer; bool good; };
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
      {u"choir",   1,  0, u"suis chu|!ai chu",         true},  // a rare version
      {u"monter",  1,  0, u"suis monté|",              false},
      {u"ester",   1,  0, u"ai esté",                  false},  // its participle is refused
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(AnswerFault(r.verb, r.tense, r.person, true, r.answer).empty(), r.good)
        << ToUtf8(r.answer) << " for " << ToUtf8(r.verb) << ", tense " << r.tense;
}

TEST(AnswerShape, HoldsOverMadeUpInfinitives) {
  Faults faults;
  for (const std::u16string& verb : MadeUpInfinitives()) CheckVerb(verb, /*twice=*/false, faults);
  faults.Report();
}

}  // namespace
}  // namespace verbatelle::test
