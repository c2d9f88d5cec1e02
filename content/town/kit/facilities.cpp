#include "content/town/kit/facilities.h"

#include "content/scenes/scenes.h"
#include "content/screens/shop_panel.h"
#include "foundation/loading/player_load.h"
#include "interface/shop/shop_manager.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/actions/prop_actions.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/stay_action_event.h"

namespace town {
namespace {

// The near side of a counter or a machine, ahead of whoever is served at it.
constexpr float kCounterReach = 0.42f;

void Sell(Object& spot, std::vector<std::string> articles, const char* cell) {
  auto& shop = spot.Add<ShopManager>();
  shop.itemId = std::move(articles);
  shop.cell = Assets::Template(cell);
}

/// Hands a till's money to a player who has stayed at it until its bar is full.
class TillRobbery : public Component {
 public:
  void Finish() {
    ActionHandler& player = *Player<ActionHandler>();
    if (player.col != Owner() || player.actionMode != ActionManager::ActionMode::STAY) {
      return StartOver();
    }
    const int yen = Get<Register>()->money;
    Get<ActionRegisterSteal>()->RegisterSteal(player);
    Announce(fmt::format("レジから{}円を盗んだ", yen),
             fmt::format("Stole {} yen from the till", yen));
    player.StayActionEnd();
  }

 private:
  void StartOver() {
    StayActionEvent& bar = *Get<StayActionEvent>();
    bar.progress = 0;
    bar.slider->SetValue(0);
  }
};

/// Lets the user of a stay point into its object's box, and closes it once they have walked out.
class GivesWay : public Component {
 public:
  Ref<UseObject> spot;
  Ref<BoxCollider> box;

  void OnAfterFrame() override {
    if (spot->inUse) return box->SetEnabled(false);
    if (!box->Enabled() && !PlayerIsInside()) box->SetEnabled(true);
  }

 private:
  bool PlayerIsInside() const {
    constexpr float kGirth = 0.25f;
    if (!PlayerLoad::player) return false;
    const Vec3 outside =
        glm::abs(Owner().PointToLocal(PlayerLoad::player->Position())) - box->Size() / 2.0f;
    return outside.x < kGirth && outside.z < kGirth;
  }
};

class ShownWhileUsed : public Component {
 public:
  Ref<Object> thing;

  void OnAfterFrame() override { thing->SetActive(Get<UseObject>()->inUse); }
};

}  // namespace

void AddShopPoint(const Site& site, std::vector<std::string> articles) {
  Sell(AddPad(site, "ShopPoint", kSeatRoom.Ahead(kCounterReach), Use::kBuy), std::move(articles),
       kShopCell);
}

void OfferMenu(Object& seat, std::vector<std::string> articles) {
  Sell(seat, std::move(articles), kEatInCell);
}

Object& AddPutSet(const Site& sitter, Stay pose) {
  Object& spot = AddStayPoint(sitter, "NPC_PutSet", {pose}, "Untagged");
  spot.SetLayer(Layer::IgnoreRaycast);
  // The object stays as thin as a pad, since its thickness lifts whoever is set down.
  const float height = 1.6f / spot.Scale().y;
  BoxCollider& reach = *spot.Get<BoxCollider>();
  reach.SetTrigger(true);
  reach.SetSize({0.9f, height, 1.4f});
  reach.SetCenter({0, height / 2, 0.5f});
  return spot;
}

StayActionEvent& AddStayEvent(Object& spot, theme::Words caption, int frames) {
  Object& screen = theme::AddScreen("StayBar", theme::Order::kHud);
  Slider& bar = theme::AddGauge(screen, "Bar", theme::At(theme::kBottom, {0, 120}, {220, 16}));
  theme::AddNotice(bar.Owner(), "Caption", caption, theme::At(theme::kTop, {0, -30}, {300, 24}));
  bar.SetValue(0);
  bar.Owner().SetActive(false);

  auto& event = AddDisabled<StayActionEvent>(spot);
  event.slider = bar;
  event.upValue = 0.9f / frames;
  return event;
}

void AddTillPoint(const Site& site, int leastYen, int mostYen) {
  Object& spot =
      AddStayPoint(site, "Register", {Stay::IsTeach}, "StayPoint", kSeatRoom.Ahead(kCounterReach));
  auto& till = spot.Add<Register>();
  till.moneyM = leastYen;
  till.moneyH = mostYen;
  spot.Add<ActionRegisterSteal>();
  AddStayEvent(spot, {"レジをこじ開けている…", "Forcing the till..."}, 150)
      .action.Bind(spot.Add<TillRobbery>(), &TillRobbery::Finish);
}

Object& SolidUnlessUsed(const Site& site, Object& spot, Vec3 corner, Vec3 opposite) {
  Object& solid = site.Place("Furniture", (corner + opposite) / 2.0f);
  auto& way = solid.Add<GivesWay>();
  way.spot = spot.Get<UseObject>();
  way.box = solid.Add<BoxCollider>(glm::abs(opposite - corner), Vec3());
  return solid;
}

void SolidSeat(const Site& sitter, Object& spot, Vec2 corner, Vec2 opposite) {
  constexpr float kHeight = 0.75f;
  // Walkers are steered as before, so that whoever is sent to the seat still reaches it.
  SolidUnlessUsed(sitter, spot, {corner.x, 0, corner.y}, {opposite.x, kHeight, opposite.y})
      .Add<NavPassable>();
}

void ShowWhileUsed(Object& thing, Object& spot) { spot.Add<ShownWhileUsed>().thing = thing; }

}  // namespace town
