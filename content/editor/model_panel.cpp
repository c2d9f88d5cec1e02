/*
 * Builds the controls of the avatar editor for one preview model: rows of selectors, tabs over a
 * scrolling list of options, and colour menus that open on top. The model's NetworkPlayer decides
 * by sex and model kind which controls exist. Buttons get a PartsChange that acts through one
 * shared ModelChange, and a ModelLock that says whether the part may be used. The build order
 * matters, because the height of the selector rows places the list, and the colour menus can be
 * handed to the buttons only once they exist.
 */
#include "content/editor/model_panel.h"

#include "avatar/editor/color_sliders.h"
#include "avatar/editor/parts_change.h"
#include "avatar/parts/placement_file.h"
#include "content/editor/part_pictures.h"
#include "content/palette.h"
#include "interface/adverts/advert_lock.h"

using namespace theme;
using enum Parts;

namespace {

constexpr int kColumns = 4;
constexpr float kMargin = 10, kGap = 5;
constexpr float kRowHeight = 42, kTabHeight = 34;
constexpr Vec2 kOptionSize{62, 62};

/// One of `columns` equal cells across the panel.
Place Cell(int column, int columns, float top, float height) {
  // Offset of a cell's left edge from its anchor at i / columns of the panel's width. With four
  // columns, cell 0 starts at 10 and ends 1.25 past the first quarter, while cell 1 starts 6.25
  // past it, a gap of 5. The last cell ends 10 short of the right side. Widths thus come out equal
  // at any panel size.
  const auto edge = [&](int i) { return kMargin + (kGap - 2 * kMargin) * i / columns; };
  const float left = edge(column), right = edge(column + 1) - kGap;
  return {{1.0f * column / columns, 1},
          {(column + 1.0f) / columns, 1},
          kTopLeft,
          {left, -top},
          {right - left, height}};
}

/// Shows the option buttons of some kinds only.
void ShowTab(Button& tab, Ref<Object> list, std::vector<Parts> kinds) {
  // Relies on every child of the list carrying a PartsChange, as those made by AddOptions do.
  for (Object* option : list->Children()) {
    option->SetActive(std::ranges::count(kinds, option->Get<PartsChange>()->parts) > 0);
  }
  // Back to the top, or a short tab could open scrolled past its end.
  list->Get<Widget>()->position = {};
  // The tabs are the children of one bar, so the siblings of the pressed tab are repainted with
  // it. They need an Image and a child named "Text".
  for (Object* other : tab.Owner().Parent()->Children()) {
    const bool chosen = other == &tab.Owner();
    other->Get<Image>()->color = chosen ? kAccent : kWell;
    other->Child("Text")->Get<Text>()->color = chosen ? kWhite : kInk;
  }
}

/// Selectors stand in rows at the top; under them are tabs, and the list of options.
class PanelBuilder {
 public:
  // The model must already carry its NetworkPlayer. The builder only keeps references and lives
  // for one Build; what has to last is held by the components.
  PanelBuilder(Object& panel, Object& model, PartPictures& pictures)
      : panel_(panel), model_(model), identity_(*model.Get<NetworkPlayer>()), pictures_(pictures) {}

  ModelChange& Build();

 private:
  bool IsWoman() const { return identity_.sex == NetworkPlayer::Sex::FEMALE; }
  // Height at which the selectors end, with a started row counted as full. Eight cells give two
  // rows and 10 + 2 * 47 + 5 = 109; a ninth would give three rows and 156. Right only after the
  // last cell has been added.
  float ListTop() const {
    const int rows = (cells_ + kColumns - 1) / kColumns;
    return kMargin + rows * (kRowHeight + kGap) + kGap;
  }
  Button& AddCellButton(std::string name, Words caption);
  PartsChange& AddChange(Button& button, Parts kind, void (PartsChange::*press)(),
                         std::string lockKey = "");
  PartsChange& AddSelector(Parts kind, Words caption,
                           void (PartsChange::*press)() = &PartsChange::OnButton);
  void AddSelectors();
  void AddOptions(Parts kind, int count, int free,
                  void (PartsChange::*press)() = &PartsChange::OnButtonOP);
  void AddOptionList();
  template <class Sliders>
  Sliders& AddColorMenu(std::string name, Button& opener);

  Object& panel_;
  Object& model_;
  const NetworkPlayer& identity_;
  PartPictures& pictures_;
  Ref<ModelChange> modelChange_;
  Ref<Object> list_;
  // Every PartsChange made so far, kept so that Build can give them the colour menus at the end.
  std::vector<Ref<PartsChange>> buttons_;
  // Cells handed out so far; also the position of the next one, counted row by row.
  int cells_ = 0;
};

// Sets modelChange_ before anything else, because AddChange copies it into each button. On a
// uniform model it sits on the "Body" button, which also calls it; on the others it sits on the
// panel and has no button of its own.
ModelChange& PanelBuilder::Build() {
  if (identity_.IsUniformModel()) {
    Button& body = AddCellButton("Body", {"服", "Clothes"});
    modelChange_ = body.Owner().Add<ModelChange>();
    body.onClick.Bind(modelChange_, &ModelChange::OnButtonAoi);
    AddModelLock(body);
  } else {
    modelChange_ = panel_.Add<ModelChange>();
  }
  modelChange_->models = model_;
  AddSelectors();
  Button& hairColor = AddCellButton("HairColor", {"髪の色", "Hair colour"});
  // Stays empty on models without a uniform, and so does the menu for its pieces.
  Ref<Button> pieceColor;
  if (identity_.IsUniformModel()) {
    // The sliders have nothing to colour until the uniform is worn.
    pieceColor =
        AddSelector(EDITABLE_UNIFORM, {"服を染める", "Dye your own"}, &PartsChange::OnEditable)
            .Get<Button>();
  }
  // Comes after the last cell button, since the list is placed by the number of cells.
  AddOptionList();

  ColorChange& hair = AddColorMenu<ColorChange>("HairColorMenu", hairColor);
  AddText(*hair.menu, "Heading", {"髪の色", "Hair colour"},
          At(kTopLeft, {kMargin + 4, kMargin}, {160, 40}), {17, kInk, kLeftSide, true});
  Ref<EditableColor> pieces;
  if (pieceColor) {
    pieces = AddColorMenu<EditableColor>("PieceColorMenu", *pieceColor);
    pieces->selectName =
        AddText(*pieces->menu, "Heading", "", At(kTopLeft, {kMargin + 4, kMargin}, {110, 40}),
                {17, kInk, kLeftSide, true});
    AddButton(*pieces->menu, "NextPiece", {"次の部分", "Next piece"},
              At(kTopRight, {110, kMargin}, {110, 40}))
        .onClick.Bind(pieces, &EditableColor::SelectModel);
    // Opening one colour menu hides the other, as both cards take the same place.
    hairColor.onClick.Bind(pieces->menu, &Object::SetActive, false);
    pieceColor->onClick.Bind(hair.menu, &Object::SetActive, false);
  }
  // Only now do both menus exist. Without a uniform, editableColor gets an empty reference.
  for (const Ref<PartsChange>& button : buttons_) {
    button->hairColor = hair;
    button->editableColor = pieces;
  }
  return *modelChange_;
}

// Takes the next free cell. The ninth call finds cells_ at 8, which is row 2, column 0, and so a
// top of 10 + 2 * 47 = 104.
Button& PanelBuilder::AddCellButton(std::string name, Words caption) {
  const int row = cells_ / kColumns, column = cells_ % kColumns;
  ++cells_;
  Button& button =
      AddButton(panel_, std::move(name), caption,
                Cell(column, kColumns, kMargin + row * (kRowHeight + kGap), kRowHeight));
  CaptionOf(button).fontSize = 13;
  return button;
}

// Puts the part's change and its lock on the same object as the button. An empty lockKey leaves
// the part open. The press is bound before AddModelLock binds its own handler to the same click.
PartsChange& PanelBuilder::AddChange(Button& button, Parts kind, void (PartsChange::*press)(),
                                     std::string lockKey) {
  auto& change = button.Owner().Add<PartsChange>();
  change.parts = kind;
  change.modelChange = modelChange_;
  button.onClick.Bind(change, press);
  AddModelLock(button, std::move(lockKey));
  buttons_.push_back(change);
  return change;
}

PartsChange& PanelBuilder::AddSelector(Parts kind, Words caption, void (PartsChange::*press)()) {
  return AddChange(AddCellButton(NameOf(kind), caption), kind, press);
}

// The three kinds of model have different parts, so each has its own set; glasses and hairstyle
// are common to them.
void PanelBuilder::AddSelectors() {
  if (identity_.IsUniformModel()) {
    AddSelector(UNIFORM, {"服の色", "Colourway"});
    AddSelector(EYE, {"目", "Eyes"});
  } else if (identity_.IsVrmModel()) {
    AddSelector(VRM_FACE, {"顔", "Face"});
    AddSelector(VRM_ANIME_FACE, {"デフォルメ顔", "Comic face"});
    AddSelector(VRM_SKIN, {"肌", "Skin"});
  } else {
    AddSelector(AI_UNIFORM, {"トップス", "Top"});
    AddSelector(AI_SKIRT, {"スカート", "Skirt"}).opNum = 1;
    AddSelector(AI_BOTTOMS, {"ズボン", "Trousers"});
    AddSelector(AI_SHOES, {"靴", "Shoes"});
    AddSelector(AI_BIKINI, {"スポーツ\nウェア上", "Sports top"});
    AddSelector(AI_PANTS, {"スポーツ\nウェア下", "Sports shorts"});
    AddSelector(AI_FACE, {"顔", "Face"});
    AddSelector(AI_EYE, {"目", "Eyes"});
    AddSelector(AI_SKIN, {"肌", "Skin"});
  }
  AddSelector(GLASSES, {"メガネ", "Glasses"});
  if (identity_.IsUniformModel() && IsWoman()) {
    // Goes around AddSelector, which would name the button after its kind; AOI_OPTION is also the
    // kind of a series in the list below.
    AddChange(AddCellButton("SkirtLength", {"スカート丈", "Skirt length"}), AOI_OPTION,
              &PartsChange::OnSkirtLong);
  }
  AddSelector(IsWoman() ? FEMALE_HAIR : MALE_HAIR, {"髪型", "Hairstyle"});
}

/// Those from `free` on are locked, each under a key of its own.
void PanelBuilder::AddOptions(Parts kind, int count, int free, void (PartsChange::*press)()) {
  // With a count of 6 and 4 free, numbers 0 to 3 get an empty key and are open, while 4 and 5 get
  // keys. For hair the kind is looked up per number, and the name, picture and key all follow that
  // kind.
  for (int number = 0; number < count; ++number) {
    const Parts series = IsHair(kind) ? HairOptionKind(identity_.sex, number) : kind;
    Button& button = AddButton(*list_, PartKey(series, number), "");
    button.GetImage()->color = kUnselectedOption;
    AddPicture(button.Owner(), "Picture", Inside(3, 3, 3, 6),
               pictures_.Of(identity_.charaType, series, number));
    const std::string key = number < free ? "" : SeriesKey(identity_.charaType, series, number);
    AddChange(button, series, press, key).opNum = number;
  }
}

// Fills the list for this sex and model kind first, then adds the tabs that filter it.
void PanelBuilder::AddOptionList() {
  const NetworkPlayer::CharaType type = identity_.charaType;
  Object& area = AddGroup(panel_, "OptionScroll",
                          Inside(kMargin, ListTop() + kTabHeight + kGap + 2, kMargin, kMargin));
  list_ = AddGridList(area, "Viewport", {}, kOptionSize);
  const Parts hair = IsWoman() ? FEMALE_HAIR_OP : MALE_HAIR_OP;
  const int hairCount = PlacementFile(type, hair).Count();
  // The number of hairstyles comes from the placement file, and the last four are locked: of 12,
  // numbers 0 to 7 would be free.
  AddOptions(hair, hairCount, hairCount - 4);
  AddOptions(HAT_OP, 6, 4);
  AddOptions(MASK_OP, 6, 5);
  AddOptions(OPTION, 6, 4);
  if (identity_.IsUniformModel()) {
    AddOptions(AOI_OPTION, 6, 5, &PartsChange::OnButtonAoiOp);
    AddOptions(SKINNING_OP, 6, 4, &PartsChange::OnButtonSkinning);
  } else if (identity_.IsVrmModel()) {
    AddOptions(IsWoman() ? YUI_VRM_CLOTH : TORU_VRM_CLOTH, 4, 3, &PartsChange::OnButtonVRM);
  } else {
    AddOptions(AI_UNIFORM_OP, 4, 3);
    AddOptions(AI_SHOES_OP, 4, 3);
  }

  // Kinds of both sexes and all models can stand together here, because a tab only shows or hides
  // buttons that were made. A kind missing from this table would never be shown.
  const std::pair<Words, std::vector<Parts>> tabs[] = {
      {{"ヘアサロン", "Salon"}, {FEMALE_HAIR_OP, MALE_HAIR_OP}},
      {{"衣装", "Outfits"},
       {AOI_OPTION, SKINNING_OP, YUI_VRM_CLOTH, TORU_VRM_CLOTH, AI_UNIFORM_OP, AI_SHOES_OP}},
      {{"小物", "Accessories"}, {HAT_OP, MASK_OP, OPTION}}};
  Object& bar = AddGroup(panel_, "Tabs");
  std::vector<Ref<Button>> buttons;
  for (const auto& [caption, kinds] : tabs) {
    const Place place = Cell(buttons.size(), std::size(tabs), ListTop(), kTabHeight);
    Image& plate = AddPlate(bar, caption.english, place, kWell, kTabHeight / 2);
    // The plate serves as the button, so it has to receive the pointer itself.
    plate.catchesPointer = true;
    AddText(plate.Owner(), "Text", caption, {}, {.bold = true});
    buttons.push_back(plate.Owner().Add<Button>());
    buttons.back()->onClick.Bind(buttons.back(), ShowTab, list_, kinds);
  }
  // Chooses the first tab at once; until then the options of all tabs are visible together.
  ShowTab(*buttons.front(), list_, tabs[0].second);
}

/// A card over the lower part of the list, so that the first options stay in reach.
template <class Sliders>
Sliders& PanelBuilder::AddColorMenu(std::string name, Button& opener) {
  Object& menu = AddCard(panel_, std::move(name), BottomBand(6, 178, 6));
  // Hidden until the opener is pressed. The opener and the close button call the same OnMenu.
  menu.SetActive(false);
  auto& sliders = menu.Add<Sliders>();
  sliders.menu = menu;
  opener.onClick.Bind(sliders, &Sliders::OnMenu);
  AddCloseButton(menu, At(kTopRight, {kMargin, kMargin}, {94, 40}))
      .onClick.Bind(sliders, &Sliders::OnMenu);

  float top = 58;
  // The bands start at 58, 96 and 134, so the last ends at 168, within the card's 178. The slider
  // is moved 22 to the left to make room for the number at the right. It is bound after SetMax, so
  // that setting the range cannot call OnColor.
  const auto addChannel = [&](const char* channel, Color color, Ref<Slider>& slider,
                              Ref<Text>& value) {
    Place place = TopBand(top, 34, kMargin + 32);
    place.position.x -= 22;
    slider = AddSlider(menu, channel, place, color);
    slider->SetMax(Sliders::kFull);
    slider->onChanged.Bind(sliders, &Sliders::OnColor);
    value = AddText(menu, "Value", "", At(kTopRight, {kMargin, top}, {40, 34}));
    top += 38;
  };
  addChannel("Red", palette::kRed, sliders.red, sliders.rVal);
  addChannel("Green", palette::kGreen, sliders.green, sliders.gVal);
  addChannel("Blue", palette::kBlue, sliders.blue, sliders.bVal);
  return sliders;
}

}  // namespace

ModelLock& AddModelLock(Button& button, std::string preferenceKey) {
  auto& lock = button.Owner().Add<ModelLock>();
  // Without a key the lock is opened here and gets no badge, message or advert handler. With one,
  // the key becomes its modelID and a press also goes to OnAdTry.
  if (preferenceKey.empty()) {
    lock.unLock = 1;
    return lock;
  }
  lock.modelID = std::move(preferenceKey);
  lock.lockImage = AddLockBadge(button);
  lock.messageJpn = "広告を見て、このパーツを使えるようにしますか？";
  lock.messageEng = "Watch an advert to unlock this part?";
  button.onClick.Bind(lock, &ModelLock::OnAdTry);
  return lock;
}

ModelChange& BuildModelPanel(Object& panel, Object& model, PartPictures& pictures) {
  return PanelBuilder(panel, model, pictures).Build();
}
