// Chance for the quiz and screen tests: scripted (the draws a test wrote down, handed out in
// order, with a note of every bound the quiz asked for), or seeded.
#pragma once

#include <algorithm>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/quiz.h"

namespace verbatelle {

// The place of `verb` in the verb pool; throws for a verb the pool does not hold, so a typo in
// a test fails it.
inline int PoolIndex(std::u16string_view verb) {
  const auto& pool = VerbPool();
  const auto found = std::find(pool.begin(), pool.end(), verb);
  if (found == pool.end()) throw std::invalid_argument(ToUtf8(verb) + " is not in the verb pool");
  return static_cast<int>(found - pool.begin());
}

class ScriptedRandom : public RandomSource {
 public:
  std::deque<int> draws;
  // Every bound asked for, in order.
  std::vector<int> bounds;
  // The scripted draws that fell outside their bound; they are handed out all the same.
  std::vector<int> outOfRange;
  int reseeds = 0;
  // Running out of draws throws, so a quiz that keeps drawing fails the test instead of
  // hanging it; a screen test that only watches the screens may let it draw 0 instead.
  bool throwWhenOut = true;

  int RandomBelow(int n) override {
    bounds.push_back(n);
    if (draws.empty()) {
      if (throwWhenOut) throw std::runtime_error("the quiz drew more often than the test scripted");
      return 0;
    }
    const int draw = draws.front();
    draws.pop_front();
    if (draw < 0 || draw >= n) outOfRange.push_back(draw);
    return draw;
  }
  void Reseed() override { ++reseeds; }

  // Scripts one question: the person, the verb's place in the pool, and for a verb in -er the
  // one-in-three draw that lets it through.
  void Ask(std::u16string_view verb, int person) {
    draws.push_back(person);
    draws.push_back(PoolIndex(verb));
    if (verb.ends_with(u"er")) draws.push_back(0);
  }
};

// Draws from a fixed seed: the same rounds on every run.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : engine(seed) {}
  int RandomBelow(int n) override {
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine);
  }
  void Reseed() override {}
  std::mt19937 engine;
};

}  // namespace verbatelle
