// The per-form state the adaptive drill reads: one row per verb × tense × person, a pure
// function of the answers given to that form, kept current answer by answer and rebuilt from the
// log whenever the model that computes it changes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "quiz/clock.h"

namespace verbatelle {

// What the memory model remembers of one form.
struct FormMemory {
  double stability = 0;
  double difficulty = 0;
  TimePoint lastReview;
  int reviews = 0;
  int lapses = 0;
  bool operator==(const FormMemory&) const = default;
};

struct FormState {
  std::u16string verb;
  int tense = 0;
  int person = 0;
  FormMemory memory;
  bool operator==(const FormState&) const = default;
};

// How one answer changes a form's memory: `before` is empty for a form never asked. A pass
// counts as not remembered.
using RememberFunction =
    std::function<FormMemory(const std::optional<FormMemory>& before, bool right, TimePoint at)>;

struct FormStateModel {
  // Names the model in the store; a store whose states another model computed rebuilds them
  // from the log when it opens.
  std::string name;
  RememberFunction remember;
};

// Counts reviews and lapses and notes the last review; stability and difficulty stay 0. The
// store's model until the memory model computes them.
FormStateModel CountingModel();

}  // namespace verbatelle
