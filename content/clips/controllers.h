#pragma once

class Animator;
class Object;

/// Registers every animator controller, and the object that joins two holding hands.
void RegisterClips();

/// Gives a figure an animator that runs the controller of this key.
Animator& AddAnimator(Object& figure, const char* controllerKey);

/// Asset keys. Every gait follows the figure's real speed over the ground, whatever its size.
namespace controllers {

// The player and the townspeople share their states and differ in how they carry themselves. Each
// character type but AOI also has "Player_" and "NPC_" + its name + "_OverrideController".
//
//   layer 0     standing, walking, crouching, swimming, flying, cycling ("IsVehicle"); "Jump",
//               "JumpMove", "GetUp", "RagdollCarry"
//   1 and 4     the actions of NPCs and of the player: "None", each stay pose, each NPC action,
//               "IsBye", "IsPushdown", "IsTobibako", "IsDrive", "IsDakko" (on 1: being carried),
//               "IsHit", "IsHorseMount", "IsHorseRide", "IsHorseDismount"
//   2, 3 and 6  by flags: kicks, swings and "IsAttack"; toilet seats and "IsMorasu"; the rifle
//   7           "IsDakko", "IsCarry"
//   5 and 12    the poses of NPCs and of the player
inline constexpr char kWoman[] = "Base_AOI_B01";
inline constexpr char kMan[] = "Player_TAICHI_OverrideController";

// Police, yakuza and gunmen; all on layer 0. They stand, walk and run by themselves.
//
//   flags       "Armed" (draws the pistol, event EquipeGun, and holsters it, RemoveGun; moving
//               armed is "Pistol Run"), "Aiming" (AimGun), "Cover", "Alert" (fists up)
//   cross-fade  "Attack" (OnDamage), "Shoot" (ShootTarget), "Hit" and "GetUp", which end by
//               themselves, and "Death", which stays
inline constexpr char kEnemy[] = "Enemy";
/// The same for a yakuza, who carries his pipe on his shoulder.
inline constexpr char kThug[] = "Thug";

// The motorbike's rider, under "RiderAnim/".
inline constexpr char kBikerName[] = "Biker";

// The joined hands: a disabled HandHolding with its two targets.
inline constexpr char kHandsTarget[] = "HandsTarget";

// Flags for what is held between blows: a weapon, one in each hand, or one that takes both.
inline constexpr char kArmed[] = "IsArmed";
inline constexpr char kPaired[] = "IsPaired";
inline constexpr char kShouldering[] = "IsShouldering";
// The gun that is held rests on top of the shoulder.
inline constexpr char kLauncher[] = "IsLauncher";

}  // namespace controllers
