// The shape every answer of the engine keeps, checked over all the requests of one verb: forms
// separated by "/", marks only where a form starts, a blank and a "|" only where the compound
// tenses put them, nothing for a tense or a person that has no form, the same answer every time
// it is asked for. The engine's tests walk made-up infinitives with it, the quiz's the pool.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"

namespace verbatelle::test {

// Every code from just below the tenses to just past the named ones, and the extremes.
inline std::vector<int> TenseCodes() {
  std::vector<int> codes{INT_MIN, INT_MAX};
  for (int t = -2; t <= 23; ++t) codes.push_back(t);
  return codes;
}

inline std::vector<int> PersonCodes() {
  std::vector<int> codes{INT_MIN, INT_MAX};
  for (int p = -1; p <= 7; ++p) codes.push_back(p);
  return codes;
}

// The faults found, grouped by kind and tense, with the first few requests that show each.
class Faults {
 public:
  void Add(std::u16string_view verb, int tense, int person, bool sense, std::u16string_view answer,
           const std::string& fault) {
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
inline void CheckVerb(std::u16string_view verb, bool twice, Faults& faults) {
  static const std::vector<int> tenses = TenseCodes(), persons = PersonCodes();
  std::vector<std::u16string> answers;
  answers.reserve(tenses.size() * persons.size() * 2);
  for (int tense : tenses) {
    for (bool sense : {true, false}) {
      const std::vector<std::u16string> whole = ConjugateTense(verb, tense, sense);
      if (whole.size() != static_cast<std::size_t>(PersonCount(tense)))
        faults.Add(verb, tense, -1, sense, u"",
                   "the whole tense has " + std::to_string(whole.size()) + " persons");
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

}  // namespace verbatelle::test
