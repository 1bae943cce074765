// The per-form state the adaptive drill reads: one row per verb × tense × person, a pure
// function of the answers given to that form, kept current answer by answer and rebuilt from the
// log whenever the model that computes it changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "learning/memory.h"
#include "quiz/clock.h"

namespace verbatelle {

// What the memory model remembers of one form.
struct KeptMemory {
  double stability = 0;
  double difficulty = 0;
  TimePoint lastReview;
  int reviews = 0;
  int lapses = 0;
  bool operator==(const KeptMemory&) const = default;
};

struct FormState {
  std::u16string verb;
  int tense = 0;
  int person = 0;
  KeptMemory memory;
  bool operator==(const FormState&) const = default;
};

// How one answer changes a form's memory: `before` is empty for a form never asked. A pass
// counts as not remembered.
using RememberFunction =
    std::function<KeptMemory(const std::optional<KeptMemory>& before, bool right, TimePoint at)>;

struct FormStateModel {
  // Names the model in the store; a store whose states another model computed rebuilds them
  // from the log when it opens.
  std::string name;
  RememberFunction remember;
};

// Counts reviews and lapses and notes the last review; stability and difficulty stay 0. The
// store's model until the memory model computes them.
FormStateModel CountingModel();

// The memory model's stability and difficulty (FSRS-6, learning/memory.h), kept answer by answer so
// that « Ma révision » reads every form's state without replaying the log. `lapses` counts every
// miss, the first answer's included, so that a form never missed is known to have been answered
// right the first time.
FormStateModel MemoryModel();

// The memory model's state of a kept form. The time of the first answer is not kept: the last
// answer's stands for it.
MemoryState MemoryOf(const KeptMemory& kept);
// Every kept form's state, as « Ma révision » reads them.
MemoryStates MemoryStatesOf(const std::vector<FormState>& states);

}  // namespace verbatelle
