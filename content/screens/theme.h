#pragma once

#include <string>

#include "content/screens/icons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

/// The look of every screen, and the pieces that screens are made of. Sizes are units of the
/// 800 x 450 canvas.
///
///     const theme::Window shop = theme::AddWindow("ShopPanel", {"お店", "Shop"}, Icon::kCoin);
///     shop.close.onClick.Bind(hud, &UIManager::CloseUI);
///     Object& list = theme::AddGridList(shop.panel, "Scroll", theme::Body(), {130, 52});
///     theme::AddButton(list, "Buy", {"買う", "Buy"}).onClick.Bind(cell, &ShopItemCell::OnBuy);
namespace theme {

inline constexpr Color kAccent = Color::Hex(0xF4648C);
inline constexpr Color kInk = Color::Hex(0x3D3858);
inline constexpr Color kSoftInk = Color::Hex(0x7F7A99);
inline constexpr Color kWhite;
inline constexpr Color kPaper = Color::Hex(0xFFF6F0, 0.99f);
inline constexpr Color kWell = Color::Hex(0xEFE1E4);         // a hollow in the paper
inline constexpr Color kGlass = Color::Hex(0x2B2747, 0.6f);  // behind white text over the town
inline constexpr Color kGold = Color::Hex(0xFFD45E);

/// Which screen canvas lies over which.
enum class Order { kControls, kHud, kPanel, kWindow, kGameOver, kAlert, kLoading, kAdvert };

/// A text in both languages, or one for both.
struct Words {
  Words(const char* both = "") : japanese(both), english(both) {}
  Words(std::string both) : japanese(both), english(both) {}
  Words(const char* japanese, const char* english) : japanese(japanese), english(english) {}
  Words(std::string japanese, std::string english) : japanese(japanese), english(english) {}

  std::string Chosen() const;

  std::string japanese;
  std::string english;
};

// Anchors, and alignments of text.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeftSide{0, 0.5f}, kCenter{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where something lies in its parent; by default, all over it. A grid places its own cells.
struct Place {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f};
  Vec2 position;
  Vec2 size;
};

/// At an anchor. `inset` leads away from an edge; along a centred axis it leads right or up.
Place At(Vec2 anchor, Vec2 inset, Vec2 size);
Place Inside(float left, float top, float right, float bottom);
inline Place Inside(float margin) { return Inside(margin, margin, margin, margin); }
/// Strips across the parent.
Place TopBand(float top, float height, float sides = 0);
Place BottomBand(float bottom, float height, float sides = 0);
/// The room under a window's heading, less what is kept free above and below.
Place Body(float above = 0, float below = 0);

/// Moves an object that has a widget.
void Put(Object& object, const Place& place);

struct Type {
  float size = 14;
  Color color = kInk;
  Vec2 align = kCenter;
  bool bold = false;
};

/// A white shape to tint, which stretches to any size.
std::shared_ptr<Sprite> Rounded(int radius);

/// A root object with a screen canvas.
Object& AddScreen(std::string name, Order order);
Object& AddGroup(Object& parent, std::string name, Place place = {});
/// A rounded rectangle. It lets fingers through unless told otherwise.
Image& AddPlate(Object& parent, std::string name, Place place, Color color, int radius = 10);
/// Paper with a shadow, which catches fingers.
Object& AddCard(Object& parent, std::string name, Place place);
Image& AddPicture(Object& parent, std::string name, Place place, std::shared_ptr<Sprite> sprite,
                  Color color = kWhite);
/// Dims all that lies behind it, and keeps fingers and keys from it.
Image& AddScrim(Object& parent, std::string name = "Scrim");

/// An invisible area over all of the parent in which a drag turns the camera.
void AddLookPad(Object& parent);

Text& AddText(Object& parent, std::string name, Words words, Place place = {}, Type type = {});
/// White on dark glass that hugs the lines and goes with them, for text over the town.
Text& AddNotice(Object& parent, std::string name, Words words, Place place, float size = 14,
                Vec2 align = kCenter);

enum class Tone { kPlain, kAccent, kGlass };

/// Its first child, "Text", is its caption. A plain one can be tinted UIManager::kChosen.
Button& AddButton(Object& parent, std::string name, Words caption, Place place = {},
                  Tone tone = Tone::kPlain);
/// The same of an object that has its widget already.
Button& MakeButton(Object& object, Words caption, Tone tone = Tone::kPlain);
Text& CaptionOf(const Button& button);
/// Puts a child "Icon" left of the caption or, with `above`, over it.
Image& AddIcon(Button& button, std::shared_ptr<Sprite> sprite, bool above = false);
/// Puts a child "Lock" on the button's corner.
Object& AddLockBadge(Button& button);
/// Lowers the top of a caption that fills its button to below the lock badge, for captions of
/// several lines that would run under it.
void KeepUnderLockBadge(Text& caption);
/// "Close", which the back key presses too.
Button& AddCloseButton(Object& parent, Place place);

Slider& AddGauge(Object& parent, std::string name, Place place, Color color = kAccent);
/// It runs from 0 to 1. Make it at least 28 units tall.
Slider& AddSlider(Object& parent, std::string name, Place place, Color color = kAccent);
InputField& AddInputField(Object& parent, std::string name, Words hint, Place place);

/// A grid that does not scroll. Cells widen to fill their row.
Object& AddGrid(Object& parent, std::string name, Place place, Vec2 cellSize);
/// One centred row of cells, `bottom` above the parent's lower edge.
Object& AddRow(Object& parent, std::string name, float bottom, Vec2 cellSize);
/// A scroll view called `name`. Gives its child "Content", which has a GridLayout.
Object& AddGridList(Object& parent, std::string name, Place place, Vec2 cellSize);
/// Keeps the cells of a list out of sight until they are copied.
Object& AddTemplateShelf(Object& parent);
/// A scroll view called `name` over one long text.
Text& AddTextList(Object& parent, std::string name, Place place, float size = 14);

/// Raised each time the object comes into view.
Event<>& WhenShown(Object& object);

/// Tints the plain button of its object with the accent for as long as `lit` says so.
class LitWhile : public Component {
 public:
  std::function<bool()> lit;

  void OnAfterFrame() override { Get<Image>()->color = lit() ? kAccent : kWhite; }
};

struct Window {
  Object& root;   // a screen of its own, switched off
  Object& panel;  // its child "Panel"
  Button& close;  // not bound yet
};

void AddHeading(Object& panel, Words heading, Icon icon, float width = 160);

/// A modal card with a heading and a close button.
Window AddWindow(std::string name, Words heading, Icon icon, Vec2 size = {600, 380});
/// For a window over the town: it stays below the status card and the menu, shorter if it must.
void KeepClearOfTopBar(const Window& window);

}  // namespace theme
