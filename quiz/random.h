// Chance, as the drill draws it: a seam a test scripts.
#pragma once

#include <memory>

namespace verbatelle {

// Uniform draws; tests script them.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn integer from 0 to n − 1; 0 when n is 0 or less.
  virtual int RandomBelow(int n) = 0;
  // A fresh seed from the clock; called each time a quiz is started from the start screen.
  virtual void Reseed() = 0;
};

// The standard library's generator, with an unbiased bounded draw.
std::unique_ptr<RandomSource> MakeClockSeededRandom();
// The same generator on a fixed seed, set again at each Reseed, so every quiz asks the same
// questions: for demonstrations and screenshots.
std::unique_ptr<RandomSource> MakeFixedSeedRandom(unsigned seed);

}  // namespace verbatelle
