// The tenses the quiz offers, in the order the start screen lists them, with their captions.
#pragma once

#include <array>
#include <string_view>

namespace verbatelle {

struct QuizTense {
  int tense;                     // a tense code of conjugate.h
  std::u16string_view caption;   // the start screen's item text
};

// Présent, imparfait, passé simple, futur, subjonctif présent, imparfait du subjonctif,
// conditionnel, impératif: the simple tenses with persons.
const std::array<QuizTense, 8>& QuizTenses();

}  // namespace verbatelle
