/*
 * Leaves a label alone in Japanese; otherwise sets its English text and, if given, font size.
 */
#include "foundation/text/ui_text_localizer.h"

#include "platform/system/system.h"
#include "platform/ui/graphic.h"

void UiTextLocalizer::OnStart() {
  if (System::LanguageIsJapanese()) return;
  Text& label = *Get<Text>();
  label.text = englishText;
  if (englishFontSize != 0) label.fontSize = static_cast<float>(englishFontSize);
}
