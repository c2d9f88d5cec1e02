#pragma once

#include "content/screens/theme.h"

class UIManager;

/// Gives the game manager its UIManager, with the touch controls, the gauges and texts, and the
/// settings, mission, save and game-over screens. The manager has its clock already. The talk,
/// phone, item and shop panels are added afterwards by those who know what goes on them.
UIManager& BuildHud(Object& gameManager);

/// The button along the top with this English caption.
Button& MenuButton(const UIManager& hud, std::string_view name);

/// A hidden text for the controls of a ride, in the place of the horse's.
Text& AddRideHelp(UIManager& hud, std::string name, theme::Words words);

/// Where the line of news lies: at the foot of the screen, in the middle.
theme::Place TickerPlace();

/// The line of news on a screen without the HUD, for writes that failed with no screen of their own
/// to say so.
void AddWriteFailureLine(const theme::Place& place = TickerPlace());

/// Lifts the line of news at the foot of the screen over the gauges of a screen for as long as
/// that is shown; `top` is their height above the bottom edge.
void KeepMessagesAbove(UIManager& hud, Object& gauges, float top);
