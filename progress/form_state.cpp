#include "progress/form_state.h"

namespace verbatelle {

FormStateModel CountingModel() {
  return {"counting-1", [](const std::optional<FormMemory>& before, bool right, TimePoint at) {
            FormMemory after = before.value_or(FormMemory{});
            after.lastReview = at;
            ++after.reviews;
            if (!right) ++after.lapses;
            return after;
          }};
}

}  // namespace verbatelle
