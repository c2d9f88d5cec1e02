#pragma once

class UIManager;

/// All five tabs. The HUD's object has the clock.
void BuildTownSettings(UIManager& hud);
/// The two tabs whose options make sense without a town.
void BuildTitleSettings(UIManager& ui);
