/*
 * Provides the two ways a form's kept memory changes with one answer, and turns kept memory into
 * the memory model's state. Each model carries a name that the store keeps, and a remember
 * function that is called once for each answer.
 */
#include "progress/form_state.h"

namespace verbatelle {

FormStateModel CountingModel() {
  return {"counting-1", [](const std::optional<KeptMemory>& before, bool right, TimePoint at) {
            KeptMemory after = before.value_or(KeptMemory{});
            after.lastReview = at;
            ++after.reviews;
            if (!right) ++after.lapses;
            return after;
          }};
}

FormStateModel MemoryModel() {
  return {"fsrs-6", [](const std::optional<KeptMemory>& before, bool right, TimePoint at) {
            std::optional<MemoryState> state;
            if (before) state = MemoryOf(*before);
            const MemoryState after = Remember(state, right, at);
            return KeptMemory{.stability = after.stability,
                              .difficulty = after.difficulty,
                              .lastReview = after.lastReview,
                              .reviews = after.reviews,
                              .lapses = (before ? before->lapses : 0) + (right ? 0 : 1)};
          }};
}

MemoryState MemoryOf(const KeptMemory& kept) {
  return {.stability = kept.stability,
          .difficulty = kept.difficulty,
          .lastReview = kept.lastReview,
          .reviews = kept.reviews,
          .lapses = kept.lapses,
          .firstReview = kept.lastReview,
          .firstRight = kept.reviews > 0 && kept.lapses == 0};
}

MemoryStates MemoryStatesOf(const std::vector<FormState>& states) {
  MemoryStates memory;
  memory.reserve(states.size());
  for (const FormState& state : states)
    memory.emplace(FormKey{state.verb, state.tense, state.person}, MemoryOf(state.memory));
  return memory;
}

}  // namespace verbatelle
