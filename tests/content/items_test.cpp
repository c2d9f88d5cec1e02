/*
 * Checks that the item table, the object templates and the icons agree, then draws the icons on
 * one sheet for looking at. Each row leads by its key to a template and by its id to a sprite.
 * Shapes that are not loaded as sprites are turned into icons here and join the same sheet.
 */
#include "content/items/items.h"

#include <gtest/gtest.h>

#include "content/items/item_shapes.h"
#include "content/items/shape_icon.h"
#include "foundation/records/item_data.h"
#include "platform/assets/assets.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "player/items/item.h"
#include "player/items/item_effect.h"
#include "tests/support/studio.h"

namespace {

/// Icons side by side on a pale ground.
Texture SheetOf(const std::vector<std::shared_ptr<Sprite>>& icons, int columns) {
  // The first icon sets the cell size, so the list may not be empty and all icons must be squares
  // of that size.
  const int size = icons.front()->texture->width;
  // Rounds the rows up: 17 icons in 8 columns give (17 + 7) / 8 = 3.
  Texture sheet{columns * size, (static_cast<int>(icons.size()) + columns - 1) / columns * size};
  sheet.pixels.assign(sheet.width * sheet.height, Color::Hex(0xC9DCE8));
  for (int n = 0; n < std::ssize(icons); ++n) {
    for (int i = 0; i < size * size; ++i) {
      const Color32 pixel = icons[n]->texture->pixels[i];
      // In 8 columns, icon 10 lands in column 2 of row 1, counted from 0.
      const int x = n % columns * size + i % size, y = n / columns * size + i / size;
      // Half-transparent pixels replace the ground without blending.
      if (pixel.a != 0) sheet.pixels[y * sheet.width + x] = pixel;
    }
  }
  return sheet;
}

TEST(Items, EveryRowHasAnObjectAndAnIconAndAllFoodHasAnEffect) {
  Stage stage;
  RegisterItems();
  std::vector<std::shared_ptr<Sprite>> icons;
  for (const ItemData& row : ItemData::BuiltIn()) {
    const Ref<Object> object = Assets::Template(row.AssetKey());
    ASSERT_TRUE(object) << row.itemId;
    const Item& item = *object->Get<Item>();
    EXPECT_EQ(item.itemData->itemId, row.itemId);
    // Works both ways: a melee row needs a weapon, and any other row must have none.
    EXPECT_EQ(static_cast<bool>(item.meleeWeapon),
              row.itemType == ItemData::ItemType::MELEE_WEAPON);
    if (row.itemCategory == ItemData::ItemCategory::CONSUMABLE) {
      const ItemEffect& effect = *object->Get<ItemEffect>();
      EXPECT_TRUE(effect.recovery > 0 || effect.actionInstant) << row.itemId;
    }
    // Stops at a missing icon, since SheetOf reads the texture of each one.
    ASSERT_TRUE(icons.emplace_back(Assets::Load<Sprite>("SPRITE_" + row.itemId))) << row.itemId;
  }
  for (const std::string name : {"BeamGun", "DoubleWeapon", "Kobushi"}) {
    ASSERT_TRUE(icons.emplace_back(Assets::Load<Sprite>("SPRITE_" + name))) << name;
  }
  std::vector<Shape> others{arms::Shovel().Yawed(90), goods::SchoolBag(Color::Hex(0x303F6E)),
                            goods::Ball()};
  for (int kind = 0; kind < goods::kSushiKinds; ++kind) others.push_back(goods::SushiDish(kind));
  for (const Shape& shape : others) icons.push_back(IconOf(shape.Yawed(30).Turned({-30, 0, 0})));
  SaveShot(SheetOf(icons, 8), "all_items");
}

}  // namespace
