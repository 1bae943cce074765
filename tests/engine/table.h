// Tables of conjugation cases: one row per request, the expected answer string in UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/conjugate.h"

namespace verbatelle::test {

// Person codes, named as the rows read them.
inline constexpr int je = 0, tu = 1, il = 2, nous = 3, vous = 4, ils = 5;
// The impératif's three persons.
inline constexpr int imp_tu = 0, imp_nous = 1, imp_vous = 2;
// The sense flag: the usual sense, or the second sense of "fleurir", "ressortir", "saillir"...
inline constexpr bool usual = true, second = false;

// One row: verb, person, expected answer; a row in the second sense names it before the answer
// ({"fleurir", il, second, "florit"}).
struct Case {
  Case(const char* verb, int person, const char* expected)
      : verb(verb), person(person), sense(usual), expected(expected) {}
  Case(const char* verb, int person, bool sense, const char* expected)
      : verb(verb), person(person), sense(sense), expected(expected) {}
  const char* verb;
  int person;
  bool sense;
  const char* expected;
};

// Checks every row against Conjugate in one tense; a failure names its row.
inline void ExpectTable(int tense, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(ConjugateUtf8(c.verb, tense, c.person, c.sense), c.expected)
        << c.verb << ", person " << c.person << (c.sense ? "" : ", second sense") << ", tense "
        << tense;
  }
}

}  // namespace verbatelle::test
