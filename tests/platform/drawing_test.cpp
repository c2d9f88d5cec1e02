/*
 * Draws a shape and some text into small pictures and checks the pixels of the resulting textures.
 */
#include "platform/render/drawing.h"

#include <gtest/gtest.h>

namespace {

TEST(Drawing, KeepsColoursStraightAndLeavesTheRestClear) {
  Drawing drawing(16, 16);
  drawing.Fill(Path::Rect({4, 4}, {8, 8}), Color{1, 0, 0, 0.5f});
  const auto texture = drawing.ToTexture();
  const Color32 inside = texture->pixels[8 * 16 + 8], corner = texture->pixels[0];
  // Half-transparent red still reads as full red, since the colour is not multiplied by its alpha.
  EXPECT_EQ(inside.r, 255);
  EXPECT_NEAR(inside.a, 128, 1);
  EXPECT_EQ(corner.a, 0);
}

TEST(Drawing, TextIsCentredAndShrinksToItsLengthEitherWay) {
  for (const bool vertical : {false, true}) {
    Drawing drawing(128, 128);
    drawing.Text("中華らーめん", {64, 64}, {.size = 40, .vertical = vertical, .maxLength = 100});
    const auto texture = drawing.ToTexture();
    Bounds ink;
    for (int i = 0; i < 128 * 128; ++i) {
      if (texture->pixels[i].a > 0) ink.Include({i % 128, i / 128, 0});
    }
    // Six characters at size 40 would need about 240 and are squeezed into 100. The bool picks the
    // axis, x or y.
    EXPECT_NEAR(ink.Size()[vertical], 97, 4);
    EXPECT_LT(ink.Size()[!vertical], 22);
    EXPECT_LT(Distance(ink.Center(), {64, 64, 0}), 3);
  }
}

}  // namespace
