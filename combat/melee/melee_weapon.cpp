/*
 * Without a wielder the weapon is not live.
 */
#include "combat/melee/melee_weapon.h"

#include "combat/melee/attack_handler.h"

bool MeleeWeapon::Live() const { return attackHandler && attackHandler->isAttack; }
