// The default random source: a Mersenne twister seeded from the clock.
#include "quiz/random.h"

#include <chrono>
#include <random>

namespace verbatelle {

namespace {

class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom() { Reseed(); }

  int RandomBelow(int n) override {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(generator_);
  }

  // A fixed seed, set again at each Reseed: every quiz draws the same questions.
  explicit ClockSeededRandom(unsigned fixedSeed) : fixedSeed_(fixedSeed), fixed_(true) { Reseed(); }

  void Reseed() override {
    if (fixed_) {
      generator_.seed(fixedSeed_);
      return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto wide = static_cast<unsigned long long>(ticks);
    std::seed_seq seed{static_cast<unsigned>(wide), static_cast<unsigned>(wide >> 32)};
    generator_.seed(seed);
  }

 private:
  std::mt19937 generator_;
  unsigned fixedSeed_ = 0;
  bool fixed_ = false;
};

}  // namespace

std::unique_ptr<RandomSource> MakeClockSeededRandom() {
  return std::make_unique<ClockSeededRandom>();
}

std::unique_ptr<RandomSource> MakeFixedSeedRandom(unsigned seed) {
  return std::make_unique<ClockSeededRandom>(seed);
}

}  // namespace verbatelle
