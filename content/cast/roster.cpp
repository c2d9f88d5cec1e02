/*
 * Keeps the town's people in fixed tables and answers questions about them: their looks, wares,
 * time table and first place in the morning. A person's pid is not stored but follows from the
 * place in the table, counted from kFirstStudent, kFirstTeacher or kFirstShopkeeper. MorningSpot
 * and Commutes work from that number alone, so moving a row changes where its person starts and
 * whether they come by train. The spans handed out look straight into the tables, which last as
 * long as the program.
 */
#include "content/cast/roster.h"

#include <map>

#include "platform/core/enum_names.h"

namespace cast {
namespace {

// The models that come with spare outfits cost more, so most people wear the ones without.
constexpr Model kAoi = Model::NPC_AOI_NonSkin;
constexpr Model kSatomi = Model::NPC_SATOMI_NonSkin;
constexpr Model kTaichi = Model::NPC_TAICHI_NonSkin;
// These two have no _NonSkin form here. BuildNpcModel gives spare outfits only to models up to
// NPC_TAICHI, so they come without them as well.
constexpr Model kYui = Model::NPC_YUI;
constexpr Model kToru = Model::NPC_TORU;

// Gives the last field of a Person a readable name in the rows. Eyes and glasses stand before it
// and must be written out even when they are 0, as in "0, 0, kBrave"; a row that ends earlier
// leaves its person not brave.
constexpr bool kBrave = true;

using enum Club;

// The classes alternate and the clubs are mixed, so that a low student cap still fills them all.
constexpr Student kStudents[] = {
    {{"春川 ひより", "Hiyori Harukawa", kAoi, 0, 0xF2A0B8, 1}, kDance},
    {{"風間 そうた", "Sota Kazama", kTaichi, 6, 0x4A4058, 0, 0, kBrave}, kTrack},
    {{"槙野 しおり", "Shiori Makino", kSatomi, 1, 0x44507C, 2, 1}, kRooftop},
    {{"日向 あかね", "Akane Hinata", kAoi, 2, 0xD9694A, 3, 0, kBrave}, kSwimming},
    {{"森本 けい", "Kei Morimoto", kTaichi, 7, 0x7A5A40, 1, 2}},
    {{"白石 まゆ", "Mayu Shiraishi", kSatomi, 6, 0xE8DCC8, 4}, kDance},
    {{"岩瀬 ごう", "Go Iwase", kTaichi, 8, 0x38343C, 2, 0, kBrave}, kTraining},
    {{"小鳥遊 すず", "Suzu Takanashi", kAoi, 7, 0xE8B85A, 5}},
    {{"水野 りん", "Rin Mizuno", kSatomi, 8, 0x6AA8D0, 0}, kSwimming},
    {{"藤代 ゆう", "Yu Fujishiro", kToru, 9, 0x8A78B8, 1}, kRooftop},
    {{"桃井 ののか", "Nonoka Momoi", kAoi, 9, 0xF8C0C8, 2}},
    {{"早瀬 かける", "Kakeru Hayase", kTaichi, 10, 0xC87A3C, 3}, kTrack},
    {{"栗原 こはる", "Koharu Kurihara", kYui, 10, 0x9A6844, 0}, kDance},
    {{"黒沢 れい", "Rei Kurosawa", kSatomi, 11, 0x302C3C, 5, 0, kBrave}},
    {{"青柳 みなと", "Minato Aoyagi", kTaichi, 11, 0x4C6C9C, 4}, kSwimming},
    {{"若葉 ちさと", "Chisato Wakaba", kAoi, 12, 0x78B888, 0, 3}, kRooftop},
    {{"夏目 あおば", "Aoba Natsume", kSatomi, 13, 0xB88450, 1}, kTrack},
    {{"熊谷 だいご", "Daigo Kumagai", kTaichi, 12, 0x5C4434, 5, 0, kBrave}, kTraining},
    {{"星野 きらら", "Kirara Hoshino", kAoi, 14, 0xF4D878, 4}, kDance},
    {{"紫藤 あやめ", "Ayame Shido", kSatomi, 15, 0x9470C0, 3}},
    {{"柊 なおと", "Naoto Hiiragi", kTaichi, 13, 0xB8BCC8, 0, 4}},
    {{"雨宮 つむぎ", "Tsumugi Amamiya", kAoi, 16, 0x7888B0, 1, 1}, kRooftop},
    {{"朝倉 はると", "Haruto Asakura", kTaichi, 14, 0xE0B060, 1}, kDance},
    {{"椿 かんな", "Kanna Tsubaki", kSatomi, 17, 0xB04050, 2, 0, kBrave}, kTraining},
    {{"菜花 みのり", "Minori Nabana", kAoi, 18, 0xC8A068, 3}},
    {{"海老名 なぎさ", "Nagisa Ebina", kSatomi, 19, 0x58B0B0, 4}, kSwimming},
    {{"赤城 れん", "Ren Akagi", kTaichi, 15, 0xB8483C, 2, 0, kBrave}, kTrack},
    {{"綿貫 もも", "Momo Watanuki", kYui, 20, 0xF0A890, 2}},
    {{"氷室 さえ", "Sae Himuro", kSatomi, 21, 0xC8DCF0, 0, 2}},
    {{"野々村 いつき", "Itsuki Nonomura", kTaichi, 16, 0x587858, 3, 1}, kRooftop},
    {{"花村 ことね", "Kotone Hanamura", kAoi, 22, 0x845848, 5}, kDance},
    {{"鳴海 しゅん", "Shun Narumi", kToru, 17, 0x3C4860, 2}},
    {{"杏野 ゆず", "Yuzu Anno", kAoi, 23, 0xF09848, 0}, kTrack},
    {{"葉山 すみれ", "Sumire Hayama", kSatomi, 24, 0x685090, 1}},
    {{"土屋 まさる", "Masaru Tsuchiya", kTaichi, 18, 0x68503C, 4, 5}, kTraining},
    {{"雪村 ましろ", "Mashiro Yukimura", kAoi, 25, 0xF0ECF4, 2}},
    {{"神楽 みこと", "Mikoto Kagura", kSatomi, 26, 0x3C3040, 3, 0, kBrave}, kDance},
    {{"浅葱 そら", "Sora Asagi", kTaichi, 19, 0x78B8D8, 5}},
    {{"胡桃 ひなた", "Hinata Kurumi", kAoi, 27, 0xA87858, 4, 4}, kRooftop},
    {{"千歳 えま", "Ema Chitose", kYui, 28, 0xE8C890, 3}, kDance},
    {{"狩野 じん", "Jin Kano", kTaichi, 20, 0x2C2C38, 0, 0, kBrave}, kTraining},
    {{"茜屋 いろは", "Iroha Akaneya", kSatomi, 29, 0xD87888, 5}},
    {{"麦田 こうへい", "Kohei Mugita", kTaichi, 21, 0xD0B888, 1}},
    {{"柚木 さやか", "Sayaka Yunoki", kAoi, 30, 0x506858, 1}, kTrack},
};

// The tutors of the two classes, the coach and the principal.
constexpr Person kTeachers[] = {
    {"文月 さおり", "Saori Fumizuki", kSatomi, 31, 0x584038, 2, 2, kBrave},
    {"数井 まこと", "Makoto Kazui", kTaichi, 22, 0x3C3C48, 3, 1, kBrave},
    {"大林 たけし", "Takeshi Obayashi", Model::NPC_TAICHI, 8, 0x483428, 5, 0, kBrave},
    {"松風 ちづる", "Chizuru Matsukaze", kAoi, 32, 0xB8B4C0, 4, 3, kBrave},
};

// The shop name is also the key for ArticlesOf, so a seller's must match a menu there letter for
// letter. Posts are worked out from the town plan and follow a shop that is moved in it. The
// keeper of the Shrine needs the full NPC_AOI: BuildNpcModel adds Omikuji to that model alone, and
// anyone else given it would get one too.
const Shopkeeper kShopkeepers[] = {
    {{"七瀬 まどか", "Madoka Nanase", kAoi, 33, 0x8C6048, 1},
     "ConvenienceStore",
     plan::kConvenienceStore.Clerk(),
     WorkWear::kStore,
     "いらっしゃいませ！",
     "Welcome!"},
    {{"番場 りく", "Riku Bamba", kTaichi, 10, 0xD89848, 2},
     "BurgerShop",
     plan::kBurgerShop.Clerk(),
     WorkWear::kBurger,
     "ポテトもいかがですか？",
     "Fries with that?"},
    {{"豆田 かおり", "Kaori Mameda", kSatomi, 34, 0x684434, 0, 1},
     "Cafe",
     plan::kCafe.Clerk(),
     WorkWear::kCafe,
     "淹れたてですよ",
     "Freshly brewed!"},
    {{"麺屋 げんぞう", "Genzo Menya", kTaichi, 12, 0x302C30, 5, 0, kBrave},
     "RamenBar",
     plan::kRamenBar.Clerk(),
     WorkWear::kRamen,
     "へい、らっしゃい！",
     "Come on in!"},
    {{"米倉 ふみ", "Fumi Yonekura", kSatomi, 35, 0x787078, 3},
     "Diner",
     plan::kDiner.Clerk(),
     WorkWear::kDiner,
     "たくさん食べてってね",
     "Eat your fill, dear"},
    {{"薬師 さとる", "Satoru Yakushi", kTaichi, 23, 0x586478, 1, 2},
     "DrugStore",
     plan::kDrugStore.Clerk(),
     WorkWear::kDrugStore,
     "元気が出ますよ",
     "Need a pick-me-up?"},
    {{"多幸 はちこ", "Hachiko Tako", kAoi, 4, 0xC85840, 3, 0, kBrave},
     "TakoyakiStall",
     plan::kTakoyakiStall.front.ToWorld(plan::Spot{{0, 0, 1.25f}, 180}),
     WorkWear::kTakoyaki,
     "焼きたてやで！",
     "Hot off the pan!"},
    {{"魚住 ぎんじ", "Ginji Uozumi", kTaichi, 18, 0xA8ACB4, 4, 0, kBrave},
     "SushiBar",
     plan::kSushiBar.Clerk(),
     WorkWear::kSushi,
     "今日はいいネタ入ってるよ",
     "The fish is good today"},
    {{"綾瀬 きぬ", "Kinu Ayase", Model::NPC_SATOMI, 5, 0xE8C0D8, 5},
     "Boutique",
     plan::kBoutique.Clerk(),
     WorkWear::kBoutique,
     "",
     ""},
    {{"切原 まや", "Maya Kirihara", kSatomi, 3, 0x60C0B0, 4},
     "HairSalon",
     plan::kHairSalon.Clerk(),
     WorkWear::kSalon,
     "",
     ""},
    {{"御籤 ほのか", "Honoka Mikuji", Model::NPC_AOI, 1, 0x2C2838, 2},
     "Shrine",
     plan::kFortuneTeller,
     WorkWear::kStore,
     "",
     ""},
    {{"謎の商人", "Mysterious Merchant", Model::NPC_GOROU, 0, 0xFFFFFF, 0, 0, kBrave},
     "Alley",
     plan::kMerchant,
     WorkWear::kStore,
     "いいブツがあるぜ…",
     "I have just the thing..."},
};

}  // namespace

// Several models share a character type, with or without spare outfits, so callers can ask about
// the type and ignore the clothes.
NetworkPlayer::CharaType CharaTypeOf(Model model) {
  using enum NetworkPlayer::CharaType;
  // Read by position, so the order must be that of NpcModelKey. A model added in the middle of the
  // enum needs its type at the same place here, or those after it get the wrong one; one past the
  // end makes at() throw.
  constexpr std::array kTypes{AOI, SATOMI, TAICHI, AOI, SATOMI, TAICHI, TORU, YUI, GOROU};
  return kTypes.at(IndexOf(model));
}

// Asks the character type, so both forms of a model get the same answer. A type not listed here
// counts as a man, which matters when a new one is added.
bool IsWoman(const Person& person) {
  using enum NetworkPlayer::CharaType;
  const NetworkPlayer::CharaType type = CharaTypeOf(person.model);
  return type == AOI || type == SATOMI || type == YUI;
}

// The 44 rows take pids 1 to 44. The teachers begin at 51, so the table can grow to 50 rows before
// the numbers collide.
std::span<const Student> Students() { return kStudents; }

// The order matters beyond the pids: kCoach and kPrincipal point at the third and fourth rows, 53
// and 54.
std::span<const Person> Teachers() { return kTeachers; }

std::span<const Shopkeeper> Shopkeepers() { return kShopkeepers; }

// Gives a copy, which the caller may change without touching the menu.
std::vector<std::string> ArticlesOf(std::string_view shop) {
  // Built once, on the first call. The keys are views of string literals, so they stay valid for
  // as long as the map does.
  static const std::map<std::string_view, std::vector<std::string>> kMenus{
      {"ConvenienceStore",
       {"Onigiri", "Sandwich", "SakeBento", "CupNoodle", "PotatoChips", "Cola", "Milk",
        "CanOfBeer"}},
      {"BurgerShop", {"CheeseBurger", "TeriyakiBurger", "Poteto", "Taco", "Cola"}},
      {"Cafe", {"Coffee", "CoffeeSet", "Croissant", "Donut", "StrawberryCake", "CheeseCake"}},
      {"RamenBar", {"Ramen", "Chowder"}},
      {"Diner", {"TempuraMeal", "RiceBallMeal", "LambChops", "RoastedPork"}},
      {"DrugStore", {"ProteinGold", "SpeedMonster", "StrongDouble", "Milk"}},
      {"TakoyakiStall", {"OctopusBall", "Cola"}},
      {"SushiBar", {"RiceBallMeal", "TempuraMeal", "CanOfBeer"}},
      {"Alley", {"RifleBullet", "ShotGunBullet", "RocketLauncherBullet"}},
  };
  // Shops that sell no articles, such as HairSalon and Shrine, have no key and end up with an
  // empty list instead of an error.
  const auto menu = kMenus.find(shop);
  return menu != kMenus.end() ? menu->second : std::vector<std::string>();
}

// A table has one way of moving for each hour, so the clubs that do laps need their own.
const char* TimeTableOf(const Student& student) {
  // Students without a club share the "Students" table with the dance, training and rooftop clubs.
  if (student.club == kTrack) return "TrackClub";
  return student.club == kSwimming ? "SwimmingClub" : "Students";
}

// Depends on the pid alone, so a person gets the same place every morning. The remainders spread
// people out only for pids that are not negative.
plan::Spot MorningSpot(int pid) {
  // Runs from -2 to 2: pid 7 gives 7 % 5 - 2 = 0, the middle, and pid 9 gives 2.
  const auto across = static_cast<float>(pid % 5 - 2);
  // Commuters stand in a grid of five by four around the station's centre. Pid 9 is 2 across and 9
  // % 4 - 1.5 = -0.5 along; the pattern repeats after 20 pids.
  if (Commutes(pid)) return {plan::kStation.Center() + Vec3(across, 0, pid % 4 - 1.5f), 0};
  // Along the lane between the houses, the earliest risers farthest from the college.
  const plan::Area lane = plan::kWestLane;
  // The cast keeps the division from being done in whole numbers, which would put nearly everyone
  // at the south end. Pid 22 gets 22 / 44 = 0.5, halfway, and pid 44 exactly the north end.
  // Teachers don't come this far, as Commutes holds for them. Adding a student shifts everybody on
  // the lane a little.
  const float along =
      Lerp(lane.south + 30, lane.north - 6, static_cast<float>(pid) / std::size(kStudents));
  // The factor narrows the spread to 1.4 on either side of the lane's middle: pid 8 has across 1
  // and stands 0.7 off it.
  return {{lane.Center().x + across * 0.7f, 0, along}, 0};
}

}  // namespace cast
