/*
 * Pins down the conventions other code builds on: the handedness and order of rotations, how
 * numbers are written and read, what becomes of broken UTF-8, and date arithmetic. Each test
 * compares plain function results and needs no scene.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/system/system.h"

namespace {

TEST(Space, IsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
  // The last two cases fix the order: z takes right to up, x takes up to forward, and y takes
  // forward to right.
  const std::tuple<Vec3, Vec3, Vec3> cases[] = {{{0, 90, 0}, kForward, kRight},
                                                {{90, 0, 0}, kForward, kDown},
                                                {{0, 0, 90}, kRight, kUp},
                                                {{90, 0, 90}, kRight, kForward},
                                                {{90, 90, 90}, kRight, kRight}};
  for (const auto& [angles, from, to] : cases) {
    EXPECT_LT(Distance(Euler(angles) * from, to), 1e-5f) << angles.x << angles.y << angles.z;
  }
  EXPECT_LT(AngleBetween(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
}

TEST(Space, AnglesReadBackBetweenZeroAnd360) {
  // At a pitch of 90, y and z turn about the same axis; the whole turn is reported as y.
  const std::pair<Vec3, Vec3> cases[] = {
      {{-10, -90, 20}, {350, 270, 20}}, {{0, 360, 0}, {0, 0, 0}}, {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& [set, read] : cases) EXPECT_LT(Distance(EulerAnglesOf(Euler(set)), read), 0.05f);
}

TEST(Texts, NumbersPrintAndParsePlainly) {
  EXPECT_EQ(FloatText(3), "3");
  EXPECT_EQ(FloatText(0.1f + 0.2f), "0.3");
  EXPECT_EQ(FloatText(1234.56789f), "1234.568");
  EXPECT_EQ(FixedText(45.5f, 0), "46");
  // A negative number that rounds to zero loses its sign.
  EXPECT_EQ(FixedText(-0.01f, 1), "0.0");
  EXPECT_EQ(ParseFloat(" +1.5e1\r"), 15.0f);
  for (const char* bad : {"", "1,5", "1.5x", "nan", "+-1", "1e99"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Texts, BrokenUtf8IsReplacedAndTheRestSurvives) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé町😀")), "aé町😀");
  EXPECT_EQ(DecodeUtf8("\xE7\x94z\xC0\x80\xFF"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(Dates, CrossTheEndsOfMonthsAndYears) {
  EXPECT_EQ((Date{2023, 12, 31}.PlusDays(1)), (Date{2024, 1, 1}));
  // February has no 31st, so the day is cut back to the month's last.
  EXPECT_EQ((Date{2024, 1, 31}.PlusMonths(1)), (Date{2024, 2, 29}));
}

}  // namespace
