/*
 * Looks up the HUD on each call, so callers need not check whether one exists.
 */
#include "player/actions/prompt.h"

#include "foundation/loading/main_object.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "platform/ui/graphic.h"

void ShowPrompt(std::string text) {
  const Ref<UIManager> hud = Manager<UIManager>();
  if (!hud) return;
  hud->navigation->SetEnabled(true);
  hud->navigation->text = std::move(text);
}

void HidePrompt() {
  if (const Ref<UIManager> hud = Manager<UIManager>()) hud->navigation->SetEnabled(false);
}

void Announce(const std::string& japanese, const std::string& english) {
  if (const Ref<UIManager> hud = Manager<UIManager>()) {
    hud->AddMsg(TextLocalizer::textSet(japanese, english));
  }
}

// The notes are joined on without a space, so the caller supplies it: " (100G)" gives "Not enough
// money (100G)".
void AnnounceNotEnoughMoney(const std::string& japaneseNote, const std::string& englishNote) {
  Announce("お金が足りない" + japaneseNote, "Not enough money" + englishNote);
}
