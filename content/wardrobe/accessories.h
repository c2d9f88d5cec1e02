#pragma once

class Object;

namespace people {

// The first six of each kind are the placed parts of those numbers.
enum class Hat { kCap, kStraw, kBeret, kBeanie, kWitch, kTopHat, kPolice, kFedora, kSedge };
enum class Mask { kWhite, kBlack, kFox, kOgre, kEyePatch, kBandana };
enum class Glasses { kNone, kRound, kSquare, kHalfRim, kShades, kStars };
enum class Trinket { kCatEars, kHairBow, kHeadphones, kBackpack, kWings, kMuffler };

inline constexpr int kAccessoriesOfAKind = 6;

// Each makes `root` the thing, round the middle of the skull or, if it is worn on the body, round
// the chest bone.
void BuildAccessory(Object& root, Hat hat);
void BuildAccessory(Object& root, Mask mask);
void BuildAccessory(Object& root, Glasses glasses);
void BuildAccessory(Object& root, Trinket trinket);

void RegisterAccessories();

}  // namespace people
