#pragma once

#include <string>
#include <string_view>

class NpcBehaviour;
class Object;
class Playtest;

namespace cast {
struct Shopkeeper;
}

const cast::Shopkeeper& KeeperOf(std::string_view shop);
/// Waits until the keeper of this shop has come to work.
NpcBehaviour& WaitForKeeper(Playtest& game, std::string_view shop);
/// Walks up to the counter and opens the shop's panel.
void StepUpToCounter(Playtest& game, std::string_view shop);
/// Taps an article on the open shop panel.
void TapArticle(Playtest& game, const std::string& itemId);
/// Eats or drinks something from the item panel, to the last bite.
void Consume(Playtest& game, const std::string& itemId);
/// Picks a topping up from the side counter of the sushi bar.
void TakeTopping(Playtest& game, const Object& topping);
