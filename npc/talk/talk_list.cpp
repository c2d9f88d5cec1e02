/*
 * Holds the phrases TalkManager draws from when the player praises, abuses or encourages, and
 * draws fortunes. The tables are constant and shared by everyone, so nothing about a conversation
 * is stored here.
 */
#include "npc/talk/talk_list.h"

#include "foundation/text/text_localizer.h"
#include "platform/core/random.h"

// The phrase is the map's key, so each must be unique within its table: a repeated one would be
// dropped silently along with its reply.
const TalkList::Phrases TalkList::praise{
    {"髪型かわいい！", "嬉しい！"},
    {"今日もかっこいいね", "嬉しい！"},
    {"髪色変えた？", "分かる？明るくしたんだ！"},
    {"今日の服装も素敵だね", "嬉しい！"},
    {"いつもキラキラしてるね！", "照れるな〜"},
    {"いつも優しいね", "照れるな〜"},
    {"センスか\u3099いいね", "ありがとう！"},
    {"髪型変えた？", "分かる？少し短くしたんだ"},
    {"今日も素敵だね", "ありがとう！"},
    {"笑顔かわいいね！", "嬉しい！"},
    {"オシャレだよね", "嬉しい！"},
    {"気配り上手だね", "照れるな〜"},
    {"癒し系だよね〜", "ありがとう！"},
    {"凄いね！尊敬するよ", "嬉しい！ありがとう"},
    {"笑顔が可愛いね", "照れるな〜"},
    {"かわいいしモテるでしょ？", "それほどでも〜"},
    {"ほんとスゴイ!さすがだね！", "嬉しい！ありがとう"},
    {"スゴイ!尊敬しちゃうな〜", "嬉しい！ありがとう"},
    {"笑顔見たら今日も頑張れそう", "そう言って貰えて嬉しいな！"},
    {"瞳がキレイだね！", "嬉しい！ありがとう"},
};

const TalkList::Phrases TalkList::abuse{
    {"ウザ！", "ひどい！"},
    {"シネ！", "悲しい"},
    {"ダサい！", "ひどい！"},
    {"ブス！", "悲しい"},
    {"アホ！", "ひどい！"},
    {"息臭いよ", "ひどい！"},
    {"嘘つき！", "悲しい"},
    {"消えろ", "わ〜ん"},
    {"イソギンチャクみたい", "わ〜ん"},
    {"うんこ野郎！", "わ〜ん"},
    {"ブタ野郎！", ">_<"},
    {"キモ！", ">_<"},
    {"チビ", ">_<"},
};

// With one entry, every draw gives this phrase.
const TalkList::Phrases TalkList::encourage{
    {"大丈夫だよ", ""},
};

std::string Omikuji::OmikujiMain() const {
  static constexpr std::pair<const char*, const char*> kFortunes[] = {
      {"大吉", "great blessing"}, {"吉", "fortune"},     {"中吉", "middle fortune"},
      {"小吉", "small blessing"}, {"凶", "bad fortune"}, {"大凶", "great bad fortune"},
  };
  // One index picks both languages, so they always name the same fortune. The bound comes from the
  // table and follows any row added.
  const auto& [jpn, eng] = kFortunes[Random::Index(std::size(kFortunes))];
  return TextLocalizer::textSet(jpn, eng);
}
