#pragma once

class Object;

inline constexpr char kSplintersKey[] = "Debris/Crate";

/// The crate and the fuel drum.
void RegisterBreakables();

/// Mans the docks: the yakuza and their boss, the gunmen in the warehouses, and what they hide
/// behind or can be blown up with.
void AddHideout(Object& manager);
