// Tables of diagnoses for the diagnosis tests: a question, what was typed, the kind found (by its
// stable word) and the sentence, checked against the real engine's forms.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/conjugate.h"
#include "quiz/diagnose.h"

namespace verbatelle {

struct DiagnosisRow {
  std::u16string_view verb;
  int tense;
  int person;
  std::u16string_view typed;
  std::u16string_view kind;  // DiagnosisKindCode: "other-tense", "stem-spelling"...
  std::u16string_view text;
};

inline void ExpectDiagnoses(std::span<const DiagnosisRow> rows,
                            PronominalAsking asking = PronominalAsking::WithPronoun) {
  for (const DiagnosisRow& row : rows) {
    const Diagnosis diagnosis = Diagnose(row.verb, row.tense, row.person, row.typed, true, asking);
    SCOPED_TRACE(ToUtf8(row.verb) + ", " + std::to_string(row.tense) + ", " +
                 std::to_string(row.person) + ", \"" + ToUtf8(row.typed) + "\"");
    EXPECT_EQ(ToUtf8(DiagnosisKindCode(diagnosis.Kind)), ToUtf8(row.kind));
    EXPECT_EQ(ToUtf8(diagnosis.Text), ToUtf8(row.text));
  }
}

}  // namespace verbatelle
