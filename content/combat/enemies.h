#pragma once

#include <string>

class Object;

/// Officers, yakuza, their boss, gunmen, civilians and the police car.
void RegisterEnemies();

/// The police force on the scene's manager, and the officers who walk a beat.
void AddPolice(Object& manager);
void AddCivilians(Object& manager);

inline constexpr int kOfficerLooks = 6;
inline constexpr int kYakuzaLooks = 10;
std::string YakuzaKey(int look = 0);
inline constexpr char kBossKey[] = "Enemy/Boss";
inline constexpr char kGunmanKey[] = "Enemy/Gunman";
