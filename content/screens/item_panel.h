#pragma once

class UIManager;

/// The three pages of what the player owns: consumables, weapons with their slots, important items.
void AddItemPanel(UIManager& hud);
