// The default random source: a Mersenne twister seeded from the clock.
#include <chrono>
#include <random>

#include "quiz.h"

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

  void Reseed() override {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto wide = static_cast<unsigned long long>(ticks);
    std::seed_seq seed{static_cast<unsigned>(wide), static_cast<unsigned>(wide >> 32)};
    generator_.seed(seed);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace

std::unique_ptr<RandomSource> MakeClockSeededRandom() {
  return std::make_unique<ClockSeededRandom>();
}

}  // namespace verbatelle
