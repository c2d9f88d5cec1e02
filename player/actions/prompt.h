#pragma once

#include <string>

// The HUD's line that says what "Action" would do, and its message queue. Without a HUD these do
// nothing.

void ShowPrompt(std::string text);
void HidePrompt();
/// Queues the text of the pair that is in the player's language.
void Announce(const std::string& japanese, const std::string& english);
void AnnounceNotEnoughMoney(const std::string& japaneseNote = "",
                            const std::string& englishNote = "");
