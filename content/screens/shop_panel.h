#pragma once

class UIManager;

/// The keys of the cells that a ShopManager fills the panel with: to take away, and to eat seated.
inline constexpr const char* kShopCell = "UI/ShopCell";
inline constexpr const char* kEatInCell = "UI/EatInCell";

void RegisterShopCells();

void AddShopPanel(UIManager& hud);
