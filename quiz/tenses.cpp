/*
 * Gives the start screen its eight tense items and captions from one static table, whose order is
 * checked at build time against the engine's SimpleTenses.
 */
#include "quiz/tenses.h"

#include "engine/conjugate.h"

namespace verbatelle {

const std::array<QuizTense, 8>& QuizTenses() {
  static constexpr std::array<QuizTense, 8> tenses = {{
      {Tense::Present, u"Présent de l'indicatif"},
      {Tense::Imperfect, u"Imparfait de l'indicatif"},
      {Tense::SimplePast, u"Passé simple"},
      {Tense::Future, u"Futur simple de l'indicatif"},
      {Tense::Subjunctive, u"Subjonctif présent"},
      {Tense::ImperfectSubjunctive, u"Imparfait du subjonctif"},
      {Tense::Conditional, u"Conditionnel présent"},
      {Tense::Imperative, u"Impératif présent"},
  }};
  // The build fails when any entry's tense differs from SimpleTenses at the same index, so
  // reordering either list means reordering the other.
  static_assert(
      [] {
        for (std::size_t i = 0; i < tenses.size(); ++i)
          if (tenses[i].tense != SimpleTenses[i]) return false;
        return true;
      }(),
      "the start screen lists the engine's simple tenses, in their order");
  return tenses;
}

}  // namespace verbatelle
