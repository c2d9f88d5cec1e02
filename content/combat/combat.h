#pragma once

class Object;

/// Registers the effects, the ammunition, the enemies and what can be broken.
void RegisterCombat();

/// The pools of effects and marks, and which layers weapons meet. Any scene with fighters needs it.
void AddCombatScenery();

/// That, and all who fight in the town or only wander it. The manager already has its HUD.
void AddTownCombat(Object& manager);
