/*
 * Holds the look and the layout arithmetic that the screens are built from. Place helpers turn
 * margins into anchors, pivot, position and size; AddGroup puts them on a new child, and the
 * richer builders add images, text or controls to such a group. Sprites are drawn in code, mostly
 * white so that an image's colour can tint them, and are shared by name through Stretching. Some
 * builders depend on what others leave behind: CaptionOf, for one, finds the child that MakeButton
 * names \"Text\". Small components at the top handle what has to happen later, when an object is
 * shown or the screen's height changes.
 */
#include "content/screens/theme.h"

#include <map>

#include "foundation/text/text_localizer.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/drawing.h"

namespace theme {
namespace {

constexpr float kSharpness = 4;  // texture pixels per canvas unit
constexpr float kHeading = 50;
constexpr float kMargin = 14;
constexpr float kScrollBar = 10;
constexpr int kButtonRadius = 11;
constexpr float kLip = 2.5f;  // the darker edge under a button
constexpr float kBadge = 18;
constexpr float kBadgeOut = 4;  // how far a lock badge stands out over its button's corner
constexpr float kTopBar = 90;   // the town's status card and menu, from the top of the screen
constexpr float kFoot = 36;     // clear of a one-line message at the foot of the screen

/// A stretching sprite with a border of this many units, drawn in units on its square.
std::shared_ptr<Sprite> Stretching(const std::string& name, int border,
                                   const std::function<void(Drawing&, Vec2)>& draw) {
  // The cache holds weak pointers: a sprite lives as long as something uses it and is drawn again
  // if wanted after that. The name alone is the key, so two looks under one name would both get
  // whichever was drawn first. That is why Rounded puts the radius into its name.
  static std::map<std::string, std::weak_ptr<Sprite>> inUse;
  std::shared_ptr<Sprite> sprite = inUse[name].lock();
  if (sprite) return sprite;
  // Two borders and a strip of 2 units between them to stretch. A border of 14 gives a side of 30
  // units, or 120 pixels.
  const float side = 2 * border + 2;
  const int pixels = static_cast<int>(side * kSharpness);
  Drawing drawing(pixels, pixels);
  draw(drawing.Scale(kSharpness), Vec2(side));
  // The sprite wants its border in pixels, hence the factor; the last value is the number of
  // pixels to a unit.
  sprite = std::make_shared<Sprite>(Sprite{drawing.ToTexture(), border * kSharpness, kSharpness});
  inUse[name] = sprite;
  return sprite;
}

std::shared_ptr<Sprite> ButtonBody() {
  return Stretching("Body", kButtonRadius + 3, [](Drawing& d, Vec2 size) {
    d.Fill(Path::Rect({0.3f, 0.3f}, size - 0.6f, kButtonRadius), Color::Hex(0xD2C8D6));
    // On the 30 unit square the face runs from 1.2 to 26.7 and the edge behind it from 0.3 to
    // 29.7. That leaves 0.9 of edge above and 3 below, which makes the lip.
    d.Fill(Path::Rect({1.2f, 1.2f}, size - Vec2(2.4f, 2 + kLip), kButtonRadius - 1), kWhite);
  });
}

/// Laid over a plain button, so that a strong tint shows as a pastel with a clear rim.
std::shared_ptr<Sprite> ButtonGlaze() {
  return Stretching("Glaze", kButtonRadius + 3, [](Drawing& d, Vec2 size) {
    d.Fill(Path::Rect({0.3f, 0.3f}, size - 0.6f, kButtonRadius), Color::Hex(0xC4BCDC, 0.5f));
    const Path face = Path::Rect({1.2f, 1.2f}, size - Vec2(2.4f, 2 + kLip), kButtonRadius - 1);
    // The face is only partly opaque, so the rim's colour is erased from under it first; otherwise
    // it would show through and muddy the tint.
    d.Erase(face).Fill(face, kWhite.WithAlpha(0.76f));
  });
}

std::shared_ptr<Sprite> CardWithShadow() {
  return Stretching("Card", 26, [](Drawing& d, Vec2 size) {
    // Nine faint layers, each half a unit further in than the last, add up to a soft edge. Where
    // all of them overlap the ink reaches about 27 percent. The extra 1.5 shifts the shadow
    // downwards.
    for (float inset = 0.5f; inset < 5; inset += 0.5f) {
      const Path shadow =
          Path::Rect({inset, inset + 1.5f}, size - Vec2(2 * inset, 2 * inset + 1), 21 - inset);
      d.Fill(shadow, kInk.WithAlpha(0.035f));
    }
    // This leaves 4 units at the sides, 3 above and 5 below for the shadow. AddCard lets its paper
    // stand out by the same amounts, so the two must change together.
    d.Fill(Path::Rect({4, 3}, size - Vec2(8, 8), 16), kWhite);
  });
}

Image& AddSprite(Object& object, std::shared_ptr<Sprite> sprite, Color color) {
  Image& image = object.Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

class Appearance : public Component {
 public:
  Event<> onShown;

  void OnEnabled() override { onShown.Invoke(); }
};

/// Gives the content of a new scroll view.
Object& AddScrollView(Object& parent, std::string name, Place place) {
  Object& view = AddGroup(parent, std::move(name), place);
  // An invisible image over the whole view catches drags that start between the items.
  AddSprite(view, nullptr, kWhite.WithAlpha(0)).catchesPointer = true;
  Object& content =
      AddGroup(view, "Content", {kTopLeft, kTopRight, kTopLeft, {}, {-kScrollBar, 0}});
  const Place edge{kBottomRight, kTopRight, kRightSide, {}, {5, 0}};
  Image& thumb = AddPlate(view, "Thumb", edge, kAccent.WithAlpha(0.55f), 3);
  thumb.Owner().SetActive(false);

  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = content.Get<Widget>();
  scroll.thumb = thumb.Get<Widget>();
  return content;
}

/// Keeps a window out from under the town's top bar, and shortens it where the screen is too short
/// for both.
class ClearOfTopBar : public Component {
 public:
  float height = 0;  // at most

  // Works on a panel centred in its screen, and sets size and position anew after each frame. For
  // a height of 336 on a screen 400 high, the size becomes min(336, 400 - 90 - 36) = 274 and the
  // position 200 - 90 - 137 = -27, so the top edge lies right under the bar. On a screen 600 high
  // the panel keeps its 336 and stays in the middle.
  void OnAfterFrame() override {
    const float screen = Owner().GetInParents<Canvas>()->Area().Size().y;
    Widget& widget = *Get<Widget>();
    widget.size.y = std::min(height, screen - kTopBar - kFoot);
    widget.position.y = std::min(0.0f, screen / 2 - kTopBar - widget.size.y / 2);
  }
};

}  // namespace

// The language is read at the moment of the call. AddText stores the resulting string, not the
// pair.
std::string Words::Chosen() const { return TextLocalizer::textSet(japanese, english); }

// A positive inset points into the parent from the right or top edge as well, because the sign
// flips for anchors beyond 0.75. At(kTopRight, {14, 7}, ...) gives the position (-14, -7). From
// the centre the inset keeps its sign, so positive means right and up.
Place At(Vec2 anchor, Vec2 inset, Vec2 size) {
  const Vec2 inwards(anchor.x > 0.75f ? -1 : 1, anchor.y > 0.75f ? -1 : 1);
  return {anchor, anchor, anchor, inset * inwards, size};
}

// On stretching anchors a size is the difference from the parent's. Inside(20, 30, 20, 70) gives
// the position (20, 70) and the size (-40, -100), which in a parent of 340 by 176 is a box of 300
// by 76. Negative margins let the box stand out over its parent.
Place Inside(float left, float top, float right, float bottom) {
  return {.pivot = kBottomLeft, .position = {left, bottom}, .size = {-left - right, -top - bottom}};
}

// Heights count upwards, so the distance from the top goes in as a negative position.
Place TopBand(float top, float height, float sides) {
  return {kTopLeft, kTopRight, kTop, {0, -top}, {-2 * sides, height}};
}

Place BottomBand(float bottom, float height, float sides) {
  return {kBottomLeft, kBottomRight, kBottom, {0, bottom}, {-2 * sides, height}};
}

// Starts 8 below the heading's 50 units, so with no arguments added the margins are 14, 58, 14 and
// 14.
Place Body(float above, float below) {
  return Inside(kMargin, kHeading + 8 + above, kMargin, kMargin + below);
}

// The object must have its Widget already; AddGroup adds one right before calling this.
void Put(Object& object, const Place& place) {
  Widget& widget = *object.Get<Widget>();
  widget.anchorMin = place.anchorMin;
  widget.anchorMax = place.anchorMax;
  widget.pivot = place.pivot;
  widget.position = place.position;
  widget.size = place.size;
}

std::shared_ptr<Sprite> Rounded(int radius) {
  return Stretching(fmt::format("Rounded{}", radius), radius, [=](Drawing& d, Vec2 size) {
    d.Fill(Path::Rect({0.25f, 0.25f}, size - 0.5f, radius - 0.25f), kWhite);
  });
}

Object& AddScreen(std::string name, Order order) {
  Object& screen = Object::Create(std::move(name));
  Canvas& canvas = screen.Add<Canvas>();
  canvas.order = static_cast<int>(order);
  return screen;
}

Object& AddGroup(Object& parent, std::string name, Place place) {
  Object& group = parent.AddChild(std::move(name));
  Put(group.Add<Widget>().Owner(), place);
  return group;
}

Image& AddPlate(Object& parent, std::string name, Place place, Color color, int radius) {
  return AddSprite(AddGroup(parent, std::move(name), place), Rounded(radius), color);
}

Object& AddCard(Object& parent, std::string name, Place place) {
  Object& card = AddGroup(parent, std::move(name), place);
  // The paper is a child larger than the card, so margins inside the card are measured from the
  // visible sheet and not from the shadow.
  Object& paper = AddGroup(card, "Paper", Inside(-4, -3, -4, -5));
  AddSprite(paper, CardWithShadow(), kPaper).catchesPointer = true;
  return card;
}

Image& AddPicture(Object& parent, std::string name, Place place, std::shared_ptr<Sprite> sprite,
                  Color color) {
  Image& image = AddSprite(AddGroup(parent, std::move(name), place), std::move(sprite), color);
  image.keepsAspect = true;
  return image;
}

Image& AddScrim(Object& parent, std::string name) {
  Object& scrim = AddGroup(parent, std::move(name));
  scrim.Add<CoversControls>();
  Image& image = AddSprite(scrim, nullptr, kGlass.WithAlpha(0.45f));
  // Without this, presses beside the window would go through to what lies behind the scrim.
  image.catchesPointer = true;
  return image;
}

void AddLookPad(Object& parent) {
  Object& pad = AddGroup(parent, "Look");
  AddSprite(pad, nullptr, kWhite.WithAlpha(0)).catchesPointer = true;
  pad.Add<TouchLookPad>();
}

Text& AddText(Object& parent, std::string name, Words words, Place place, Type type) {
  Text& text = AddGroup(parent, std::move(name), place).Add<Text>();
  text.text = words.Chosen();
  text.fontSize = type.size;
  text.color = type.color;
  text.align = type.align;
  text.bold = type.bold;
  return text;
}

Text& AddNotice(Object& parent, std::string name, Words words, Place place, float size,
                Vec2 align) {
  Text& text = AddText(parent, std::move(name), words, place, {size, kWhite, align});
  text.plate = Rounded(12);
  text.plateColor = kGlass.WithAlpha(0.72f);
  text.platePadding = {12, 5};
  return text;
}

Button& AddButton(Object& parent, std::string name, Words caption, Place place, Tone tone) {
  return MakeButton(AddGroup(parent, std::move(name), place), std::move(caption), tone);
}

// The object must have a Widget from before, as the caption is laid out inside it. A plain button
// ends up with two images, the tintable body and the glaze over it.
Button& MakeButton(Object& object, Words caption, Tone tone) {
  if (tone == Tone::kGlass) {
    AddSprite(object, Rounded(kButtonRadius), kGlass);
  } else {
    AddSprite(object, ButtonBody(), tone == Tone::kAccent ? kAccent : kWhite);
  }
  // Done before the glaze is added, while the body is the only image that Get can find.
  object.Get<Image>()->catchesPointer = true;
  if (tone == Tone::kPlain) AddSprite(object, ButtonGlaze(), kWhite);

  const Type type{.color = tone == Tone::kPlain ? kInk : kWhite, .bold = tone == Tone::kAccent};
  // The larger margin below keeps the caption centred on the face rather than on the face and its
  // lip. The child's name is what CaptionOf looks for.
  AddText(object, "Text", caption, Inside(5, 2, 5, 2 + kLip), type);
  return object.Add<Button>();
}

// Works for buttons that went through MakeButton; there is no check for a missing caption.
Text& CaptionOf(const Button& button) { return *button.Owner().Child("Text")->Get<Text>(); }

Image& AddIcon(Button& button, std::shared_ptr<Sprite> sprite, bool above) {
  Text& caption = CaptionOf(button);
  // The caption gives way to the picture. Beside it, the text starts at 32, just past the
  // picture's end at 11 + 20 = 31; below it, the text fills 4 to 18 and the picture starts at 19.
  Put(caption.Owner(), above ? BottomBand(4, 14, 2) : Inside(32, 2, 8, 2 + kLip));
  const Place place = above ? Inside(4, 5, 4, 19) : At(kLeftSide, {11, 1}, {20, 20});
  return AddPicture(button.Owner(), "Icon", place, std::move(sprite));
}

Object& AddLockBadge(Button& button) {
  // It stands out over the corner, so that a one-line caption in the middle stays clear of it.
  const Place corner = At(kTopRight, {-kBadgeOut, -kBadgeOut}, {kBadge, kBadge});
  Object& badge = AddPlate(button.Owner(), "Lock", corner, kInk, 9).Owner();
  AddPicture(badge, "Icon", Inside(3), SpriteOf(Icon::kLock), kGold);
  return badge;
}

void KeepUnderLockBadge(Text& caption) {
  Widget& box = *caption.Get<Widget>();
  // For a box made by Inside, position.y is the bottom margin and size.y is minus both margins, so
  // this sum gives back the top one.
  const float top = -(box.position.y + box.size.y);  // of a box that stretches with the button
  const float clear = kBadge - kBadgeOut + 1;
  // Only a box that stretches with the button's height is shortened. A plain caption starts 2 from
  // the top and needs 18 - 4 + 1 = 15, so its size.y goes from -6.5 to -19.5. One placed in a band
  // at the bottom is left alone.
  if (box.anchorMin.y == 0 && box.anchorMax.y == 1 && box.pivot.y == 0 && top < clear) {
    box.size.y -= clear - top;
  }
}

Button& AddCloseButton(Object& parent, Place place) {
  Button& close = AddButton(parent, "Close", {"閉じる", "Close"}, place);
  Image& cross = AddIcon(close, SpriteOf(Icon::kClose));
  cross.color = kAccent;
  cross.Get<Widget>()->size = {16, 16};
  close.shortcut = Key::kBack;
  return close;
}

Slider& AddGauge(Object& parent, std::string name, Place place, Color color) {
  Object& track = AddPlate(parent, std::move(name), place, kGlass, 12).Owner();
  // The fill lies in a group 2 units inside the track, so even when full it leaves a rim showing.
  Image& fill = AddPlate(AddGroup(track, "Room", Inside(2)), "Fill", {}, color, 12);
  Slider& gauge = track.Add<Slider>();
  gauge.fill = fill.Get<Widget>();
  gauge.SetValue(0);
  return gauge;
}

Slider& AddSlider(Object& parent, std::string name, Place place, Color color) {
  Object& object = AddGroup(parent, std::move(name), place);
  // An invisible strip takes the pointer over the full height and 10 units past both ends. The
  // groove is only 8 high and the handle, 22 wide, stands out at the ends by half its width.
  Image& reach = AddPlate(object, "Reach", Inside(-10, 0, -10, 0), kWhite.WithAlpha(0));
  reach.catchesPointer = true;
  const Place groove{kLeftSide, kRightSide, kCenter, {}, {0, 8}};
  AddPlate(object, "Track", groove, kSoftInk.WithAlpha(0.35f), 4);

  Slider& slider = object.Add<Slider>();
  slider.draggable = true;
  slider.fill = AddPlate(object, "Fill", groove, color, 4).Get<Widget>();
  slider.handle = AddPlate(object, "Handle", At(kCenter, {}, {22, 22}), color, 11).Get<Widget>();
  AddPlate(slider.handle->Owner(), "Dot", Inside(3), kWhite, 8);
  // Comes last, when the slider has both the fill and the handle to place.
  slider.SetValue(0);
  return slider;
}

InputField& AddInputField(Object& parent, std::string name, Words hint, Place place) {
  // The coloured plate is the outline: the paper over it is 1.5 smaller on each side and lets only
  // the rim show.
  Image& frame = AddPlate(parent, std::move(name), place, kAccent.WithAlpha(0.6f));
  frame.catchesPointer = true;
  Object& object = frame.Owner();
  AddPlate(object, "Paper", Inside(1.5f), kWhite, 9);

  const Place line = Inside(10, 2, 10, 2);
  InputField& field = object.Add<InputField>();
  field.label = AddText(object, "Text", "", line, {.size = 15, .align = kLeftSide});
  field.label->wraps = false;
  // The hint and the typed text share one rectangle, so the hint sits where typing begins.
  field.placeholder = AddText(object, "Hint", hint, line, {13, kSoftInk, kLeftSide});
  return field;
}

Object& AddGrid(Object& parent, std::string name, Place place, Vec2 cellSize) {
  Object& grid = AddGroup(parent, std::move(name), place);
  grid.Add<GridLayout>().cellSize = cellSize;
  return grid;
}

Object& AddRow(Object& parent, std::string name, float bottom, Vec2 cellSize) {
  // The band is as high as one cell, and singleRow keeps the cells from wrapping out of it.
  Object& row = AddGrid(parent, std::move(name), BottomBand(bottom, cellSize.y, kMargin), cellSize);
  row.Get<GridLayout>()->spacing = {12, 12};
  row.Get<GridLayout>()->singleRow = true;
  return row;
}

Object& AddGridList(Object& parent, std::string name, Place place, Vec2 cellSize) {
  // Returns the content and not the view, so that what the caller adds becomes part of what
  // scrolls.
  Object& content = AddScrollView(parent, std::move(name), place);
  content.Add<GridLayout>().cellSize = cellSize;
  return content;
}

Object& AddTemplateShelf(Object& parent) {
  Object& shelf = parent.AddChild("Templates");
  // The shelf is switched off rather than the templates on it, so a template's own active flag
  // stays on.
  shelf.SetActive(false);
  return shelf;
}

Text& AddTextList(Object& parent, std::string name, Place place, float size) {
  // The text sits on the scrolled content itself, and growsDown lets it lengthen with its lines.
  Text& text = AddScrollView(parent, std::move(name), place).Add<Text>();
  text.fontSize = size;
  text.color = kInk;
  text.align = kTopLeft;
  text.growsDown = true;
  return text;
}

// The event fires each time the object is enabled, not just the first time, so a handler must bear
// being run again. Each call adds a component with an event of its own, so handlers bound through
// different calls don't share one.
Event<>& WhenShown(Object& object) { return object.Add<Appearance>().onShown; }

void AddHeading(Object& panel, Words heading, Icon icon, float width) {
  Object& disc =
      AddPlate(panel, "Emblem", At(kTopLeft, {kMargin, 9}, {32, 32}), kAccent, 16).Owner();
  AddPicture(disc, "Icon", Inside(6), SpriteOf(icon));
  // The heading starts at 54: the margin of 14, the emblem's 32 and a gap of 8.
  AddText(panel, "Heading", heading, At(kTopLeft, {54, 9}, {width, 32}),
          {19, kInk, kLeftSide, true});
  AddPlate(panel, "Rule", TopBand(kHeading - 1, 2, kMargin), kAccent.WithAlpha(0.3f), 1);
}

Window AddWindow(std::string name, Words heading, Icon icon, Vec2 size) {
  Object& root = AddScreen(std::move(name), Order::kWindow);
  // The window is built hidden, and the caller keeps the root in order to show it.
  root.SetActive(false);
  AddScrim(root, "BGImage");
  Object& panel = AddCard(root, "Panel", At(kCenter, {}, size));

  AddHeading(panel, heading, icon);
  return {root, panel, AddCloseButton(panel, At(kTopRight, {kMargin, 7}, {92, 37}))};
}

void KeepClearOfTopBar(const Window& window) {
  // Reads the height once, here. From then on the component sets the panel's height itself, so a
  // later change to the widget's size.y would be overwritten.
  window.panel.Add<ClearOfTopBar>().height = window.panel.Get<Widget>()->size.y;
}

}  // namespace theme
