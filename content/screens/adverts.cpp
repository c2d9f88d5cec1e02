/*
 * Supplies adverts for four shops of the town, and the scene objects that ask for adverts.
 * ChooseTownAdverts registers BuildCard and BuildStrip with a LocalAdvertService; both take a
 * showing number, from which ShopFor picks the shop, and PictureOf draws its dish at the size
 * needed. BuildAdsManager makes the video and banner components, and LockBehindAdvert ties a
 * button to a reward.
 */
#include "content/screens/adverts.h"

#include "content/screens/links.h"
#include "interface/adverts/advert_lock.h"
#include "interface/adverts/monetization.h"
#include "platform/kits/adverts/local_advert_service.h"
#include "platform/render/drawing.h"

using namespace theme;

namespace {

// The pictures are drawn on a square of 100 units.
constexpr Color kBroth = Color::Hex(0xF3C46B);
constexpr Color kLacquer = Color::Hex(0xD8453E);
constexpr Color kLeaf = Color::Hex(0x6DBB5A);
constexpr Color kCrust = Color::Hex(0xE3A052);
constexpr Color kCocoa = Color::Hex(0x7A4A34);

// The outline goes on after the fill, which would otherwise cover its inner half.
void Inked(Drawing& d, const Path& path, Color color) {
  d.Fill(path, color).Stroke(path, kInk, 1.6f);
}

// Three wisps, 20 units tall, with `top` as their upper end: for 14 they rise from 34 to 14.
void DrawSteam(Drawing& d, float top) {
  for (const float x : {38.0f, 50.0f, 62.0f}) {
    d.Stroke(Path::Curve({{x, top + 20}, {x - 3, top + 13}, {x + 3, top + 7}, {x, top}}),
             kSoftInk.WithAlpha(0.5f), 2.2f);
  }
}

// Painted from back to front. The broth reaches from 50 - 34 = 16 to 50 + 34 = 84, the two ends of
// the bowl's rim, and so closes the open bowl; the toppings have to come after it.
void DrawRamen(Drawing& d) {
  DrawSteam(d, 14);
  Inked(d, Path::Rect({38, 78}, {24, 7}, 2), kLacquer);
  Inked(d, Path().MoveTo({16, 50}).CurveTo({20, 92}, {80, 92}, {84, 50}).Close(), kLacquer);
  Inked(d, Path::Ellipse({50, 50}, {34, 11}), kBroth);
  Inked(d, Path::Rect({26, 36}, {12, 15}, 1), Color::Hex(0x3E5A48));
  Inked(d, Path::Ellipse({62, 49}, {9, 5}), kWhite);
  d.Fill(Path::Ellipse({62, 49}, {4.5f, 2.6f}), Color::Hex(0xF59A2F));
  Inked(d, Path::Ellipse({44, 53}, {7, 4}), kWhite);
  d.Stroke(Path::Ellipse({44, 53}, {3, 1.5f}), kAccent, 1.2f);
  d.Stroke(Path::Arc({50, 32}, 40, 55, 125), kWhite, 2);
}

void DrawBurger(Drawing& d) {
  Inked(d, Path::Rect({20, 66}, {60, 13}, 6), kCrust);
  Inked(d, Path::Rect({17, 57}, {66, 11}, 5), kCocoa);
  Inked(d, Path::Polygon({{20, 55}, {80, 55}, {72, 59}, {56, 66}, {40, 59}}), kGold);
  // Seven leaves, at 23, 32 and so on to 77. They are 13 wide on a step of 9, so neighbours
  // overlap by 4 and leave no gap.
  for (float x = 23; x < 80; x += 9) Inked(d, Path::Ellipse({x, 52}, {6.5f, 4}), kLeaf);
  Inked(d, Path().MoveTo({18, 50}).CurveTo({18, 12}, {82, 12}, {82, 50}).Close(), kCrust);
  for (const Vec2 seed : {Vec2(36, 36), Vec2(50, 30), Vec2(63, 36), Vec2(48, 41)}) {
    d.Fill(Path::Ellipse(seed, {2.4f, 1.3f}), kWhite);
  }
}

void DrawCoffee(Drawing& d) {
  DrawSteam(d, 12);
  Inked(d, Path::Ellipse({50, 77}, {34, 7}), kWhite);
  // The handle is a ring stroked twice: white 3.8 wide over ink 7 wide leaves (7 - 3.8) / 2 = 1.6
  // of ink on either side, the width that Inked uses. The cup is drawn next and hides where the
  // ring joins it.
  d.Stroke(Path::Circle({74, 54}, 9), kInk, 7).Stroke(Path::Circle({74, 54}, 9), kWhite, 3.8f);
  Inked(d, Path().MoveTo({25, 42}).CurveTo({24, 89}, {76, 89}, {75, 42}).Close(), kWhite);
  Inked(d, Path::Ellipse({50, 42}, {25, 6}), kCocoa);
  d.Fill(Path::Heart({50, 61}, 7), kAccent);
}

void DrawSushi(Drawing& d) {
  Inked(d, Path::Ellipse({50, 68}, {40, 12}), Color::Hex(0x8CC3E8));
  // Two pieces of the same shape, 35 units apart; x shifts a whole piece, since the points within
  // it are offsets from x.
  for (const auto& [x, fish] : {std::pair(17.0f, kLacquer), {52.0f, Color::Hex(0xF79463)}}) {
    Inked(d, Path::Rect({x + 2, 48}, {27, 20}, 8), kWhite);
    Inked(d, Path::Blob({{x - 1, 52}, {x + 6, 40}, {x + 25, 40}, {x + 32, 52}, {x + 15, 50}}),
          fish);
    for (const float cut : {9.0f, 16.0f, 23.0f}) {
      d.Stroke(Path::Line({{x + cut, 41.5f}, {x + cut - 3, 48}}), kWhite.WithAlpha(0.6f), 1.3f);
    }
  }
}

struct Shop {
  Words name;
  Words slogan;
  Color color;
  void (*draw)(Drawing&);
};

// The shops take turns: showing 5 gives 5 % 4 = 1, the café. The table is static, so the returned
// reference stays valid after the call.
const Shop& ShopFor(int showing) {
  static const Shop kShops[] = {
      {{"らーめん屋", "The Ramen Bar"},
       {"講義のあとは、あつあつの一杯。", "A steaming bowl after class."},
       Color::Hex(0xEE6A5B),
       DrawRamen},
      {{"街角カフェ", "The Corner Café"},
       {"ふたりで、ひとやすみ。", "Take a little break for two."},
       Color::Hex(0x58B39B),
       DrawCoffee},
      {{"バーガーショップ", "The Burger Shop"},
       {"両手いっぱいのしあわせ。", "Happiness you hold with both hands."},
       Color::Hex(0xF09A3E),
       DrawBurger},
      {{"回転ずし", "Conveyor Sushi"},
       {"おいしいものは、まわってくる。", "Good things come round."},
       Color::Hex(0x5B94DB),
       DrawSushi},
  };
  return kShops[showing % std::size(kShops)];
}

std::shared_ptr<Sprite> PictureOf(const Shop& shop, int pixels) {
  Drawing drawing(pixels, pixels);
  // The scale has to be set before the dish is drawn in its 100 units. For 512 pixels it is 5.12,
  // which gives the paper disc of radius 49 about 251 pixels; for the strip's 96 it is 0.96.
  drawing.Scale(pixels / 100.0f).Fill(Path::Circle({50, 50}, 49), kPaper);
  shop.draw(drawing);
  return std::make_shared<Sprite>(Sprite{drawing.ToTexture()});
}

AdvertCard& BuildCard(int showing) {
  const Shop& shop = ShopFor(showing);
  Object& screen = AddScreen("Advert", Order::kAdvert);
  AddScrim(screen).color = kInk;
  AdvertCard& card = screen.Add<AdvertCard>();

  Image& poster = AddPlate(screen, "Poster", At(kCenter, {0, 18}, {620, 290}), shop.color, 22);
  poster.catchesPointer = true;
  Object& sheet = poster.Owner();
  sheet.Add<Button>().onClick.Bind(card, &AdvertCard::Click);
  AddPicture(sheet, "Blossom", At(kTopRight, {18, 16}, {70, 70}), SpriteOf(Icon::kBlossom),
             kWhite.WithAlpha(0.25f));
  AddPicture(sheet, "Dish", At(kLeftSide, {28, 0}, {230, 230}), PictureOf(shop, 512));
  AddText(sheet, "Name", shop.name, Inside(280, 70, 24, 150), {36, kWhite, kLeftSide, true});
  AddText(sheet, "Slogan", shop.slogan, Inside(280, 145, 24, 85), {19, kWhite, kTopLeft});
  AddNotice(sheet, "Where",
            {"広告 ・ 商店街で営業中", "Advert  -  open now in the shopping street"},
            Inside(292, 220, 36, 36), 13, kLeftSide);

  // The gauge and the skip button share a row exactly as wide as the poster's 620: the gauge runs
  // from -310 to 180, the button from 200 to 310.
  card.progress = AddGauge(screen, "Progress", At(kCenter, {-65, -162}, {490, 12}), kWhite);
  Button& skip =
      AddButton(screen, "Skip", {"スキップ", "Skip"}, At(kCenter, {255, -162}, {110, 42}));
  skip.shortcut = Key::kBack;
  skip.onClick.Bind(card, &AdvertCard::Skip);
  return card;
}

Button& BuildStrip(int showing) {
  const Shop& shop = ShopFor(showing);
  Object& screen = AddScreen("Banner", Order::kGameOver);
  Image& strip = AddPlate(screen, "Strip", At(kTop, {}, {400, 30}), shop.color, 8);
  strip.catchesPointer = true;
  AddPicture(strip.Owner(), "Dish", At(kLeftSide, {6, 0}, {26, 26}), PictureOf(shop, 96));
  // Joined into one plain string while building, so the strip keeps the words chosen at that
  // moment.
  AddText(strip.Owner(), "Slogan", shop.name.Chosen() + "  -  " + shop.slogan.Chosen(),
          Inside(38, 2, 8, 2), {13, kWhite});
  return strip.Owner().Add<Button>();
}

}  // namespace

void ChooseTownAdverts() {
  // A service set earlier wins, and a second call changes nothing.
  if (AdvertService::current) return;
  auto service = std::make_shared<LocalAdvertService>();
  service->buildCard = BuildCard;
  service->buildStrip = BuildStrip;
  AdvertService::current = service;
}

MonetizationBanner& BuildAdsManager() {
  Object& waiting = AddScreen("AdvertLoading", Order::kAdvert);
  AddScrim(waiting);
  AddNotice(waiting, "Text", {"広告を読み込み中…", "Loading the advert..."}, {}, 16);
  waiting.SetActive(false);

  Object& manager = Object::Create("AdsManager");
  MonetizationVideo& video = manager.Add<MonetizationVideo>();
  video.placementId = "video";
  video.url = links::kChannelPage;
  video.loadingPanel = waiting;

  MonetizationBanner& banner = manager.Add<MonetizationBanner>();
  banner.placementId = "banner";
  banner.bannerPosition = BannerPosition::kTopCenter;
  return banner;
}

ReWardHandler& LockBehindAdvert(Button& button, std::string preferenceKey) {
  ReWardHandler& lock = button.Owner().Add<ReWardHandler>();
  lock.rewardKey = std::move(preferenceKey);
  lock.messageJpn = "広告を見てロックを解除しますか？";
  lock.messageEng = "Watch an advert to unlock this?";
  lock.lockImage = AddLockBadge(button);
  lock.action.Bind(lock, &ReWardHandler::OnRewardWarp);
  // Comes behind the button's own work, which was bound before this call and so runs ahead of it.
  button.onClick.Bind(lock, &ReWardHandler::OnAdTry);
  return lock;
}
