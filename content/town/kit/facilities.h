#pragma once

#include "content/screens/theme.h"
#include "content/town/kit/stay_points.h"

class StayActionEvent;

/// What makes a piece of furniture do something. Sites face the way that the user does.
namespace town {

/// The seat of a chair or a stool seen from above, in the sitter's frame: x to the right, y ahead.
inline constexpr Vec2 kChairCorner{-0.22f, -0.24f}, kChairOpposite{0.22f, 0.22f};

/// A pad from which the articles are bought to take away.
void AddShopPoint(const Site& site, std::vector<std::string> articles);
/// Whoever sits down at the stay point is offered the articles to eat there.
void OfferMenu(Object& seat, std::vector<std::string> articles);

/// Where somebody who is carried in the arms can be set down in this pose.
Object& AddPutSet(const Site& sitter, Stay pose = Stay::IsSit);

/// Gives a stay point a bar on the screen, which takes this many frames to fill.
StayActionEvent& AddStayEvent(Object& spot, theme::Words caption, int frames);
/// The place behind a till, where it can be emptied.
void AddTillPoint(const Site& site, int leastYen, int mostYen);

/// Makes the box between two corners solid for as long as nobody uses the stay point inside it: a
/// bed, a bath.
Object& SolidUnlessUsed(const Site& site, Object& spot, Vec3 corner, Vec3 opposite);

/// A seat's body between two corners, which gives way to whoever sits on it. It is taller than a
/// stride, or a player walking into it would climb it.
void SolidSeat(const Site& sitter, Object& spot, Vec2 corner = kChairCorner,
               Vec2 opposite = kChairOpposite);

/// Shows `thing` only while somebody uses the stay point.
void ShowWhileUsed(Object& thing, Object& spot);

}  // namespace town
