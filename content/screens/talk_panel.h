#pragma once

class UIManager;

/// The talk commands and the list of presents, with the manager that carries them out.
void AddTalkPanel(UIManager& hud);

/// The address book and the speed dial.
void AddPhonePanel(UIManager& hud);
