#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/town/town_plan.h"
#include "content/wardrobe/uniforms.h"
#include "npc/population/npc_manager.h"

/// Everybody who lives in the town. They are all adults.
namespace cast {

using Model = NpcManager::NpcModelKey;

/// Who somebody is and what they look like. Numbers are part numbers.
struct Person {
  const char* name;
  const char* nameEng;
  Model model;
  int hairstyle;
  uint32_t hairColor;  // 0xRRGGBB
  int eyes = 0;
  int glasses = 0;
  /// Steps in when they see a crime, instead of running.
  bool brave = false;
};

NetworkPlayer::CharaType CharaTypeOf(Model model);
bool IsWoman(const Person& person);

struct Shopkeeper {
  Person person;
  const char* shop;  // its name among the town's spots
  plan::Spot post;
  WorkWear wear;
  const char* greeting;
  const char* greetingEng;
};

enum class Club { kNone, kTrack, kSwimming, kDance, kTraining, kRooftop };

struct Student {
  Person person;
  Club club = Club::kNone;
};

// A pid is the number of the first of a kind plus the place in that kind's list.
inline constexpr int kFirstStudent = 1;
inline constexpr int kFirstTeacher = 51;
inline constexpr int kFirstShopkeeper = 61;
// After the tutors of the two classes.
inline constexpr int kCoach = kFirstTeacher + 2;
inline constexpr int kPrincipal = kFirstTeacher + 3;

std::span<const Student> Students();
std::span<const Person> Teachers();
std::span<const Shopkeeper> Shopkeepers();

// Those among the shopkeepers who do something other than sell.
inline constexpr std::string_view kHairSalon = "HairSalon";
inline constexpr std::string_view kShrine = "Shrine";

/// The item ids that a shop sells, in the order of its menu; none for an unknown shop.
std::vector<std::string> ArticlesOf(std::string_view shop);

// Names of time tables.
inline constexpr const char* kShopHours = "Shopkeepers";
inline constexpr const char* kStaffHours = "Teachers";
const char* TimeTableOf(const Student& student);

/// Every third student, and every teacher, comes by train.
inline bool Commutes(int pid) { return pid >= kFirstTeacher || pid % 3 == 0; }
/// Where a student or teacher is first seen in the morning.
plan::Spot MorningSpot(int pid);

}  // namespace cast
