// The default random source: bounded, roughly uniform draws, and safe bounds.
#include <gtest/gtest.h>

#include <array>

#include "quiz/quiz.h"

namespace verbatelle {
namespace {

TEST(ClockSeededRandomTest, DrawsCoverTheRangeEvenly) {
  auto random = MakeClockSeededRandom();
  std::array<int, 6> counts{};
  for (int i = 0; i < 6000; ++i) {
    const int draw = random->RandomBelow(6);
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 6);
    ++counts[draw];
  }
  // 1000 expected each; the bounds are about seven standard deviations wide.
  for (int value = 0; value < 6; ++value) {
    EXPECT_GT(counts[value], 800) << value;
    EXPECT_LT(counts[value], 1200) << value;
  }
}

TEST(ClockSeededRandomTest, DegenerateBoundsGiveZero) {
  auto random = MakeClockSeededRandom();
  for (int n : {1, 0, -1, -2147483647 - 1}) EXPECT_EQ(random->RandomBelow(n), 0) << n;
  random->Reseed();
  const int draw = random->RandomBelow(2147483647);
  EXPECT_GE(draw, 0);
}

}  // namespace
}  // namespace verbatelle
