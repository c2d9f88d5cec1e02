/*
 * Picks one of two texts by the system's language.
 */
#include "foundation/text/text_localizer.h"

#include "platform/system/system.h"

std::string TextLocalizer::textSet(std::string jpn, std::string eng) {
  return std::move(System::LanguageIsJapanese() ? jpn : eng);
}
