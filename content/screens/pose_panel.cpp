/*
 * Builds a small card of pose commands and lets the HUD's "Pose" button show and hide it. The
 * buttons get a SetupPose component each through AddCommand, so what they have in common is
 * static, such as withPoseNum. AddFamilies fills the grid with buttons that step through a family
 * of poses, and AddDirections with those for who poses and how the group lines up.
 */
#include "content/screens/pose_panel.h"

#include "avatar/pose/setup_pose.h"
#include "content/screens/adverts.h"
#include "content/screens/hud.h"
#include "platform/system/system.h"

namespace {

using namespace theme;
using Command = void (SetupPose::*)();

/// The longest Japanese captions are seven full-width signs in one line.
float CaptionSize() { return System::LanguageIsJapanese() ? 9.5f : 11; }

Button& AddCommand(Object& grid, std::string name, Words caption, Command command,
                   Tone tone = Tone::kPlain) {
  Button& button = AddButton(grid, std::move(name), std::move(caption), {}, tone);
  CaptionOf(button).fontSize = CaptionSize();
  Put(CaptionOf(button).Owner(), Inside(2, 2, 2, 4));
  button.onClick.Bind(button.Owner().Add<SetupPose>(), command);
  return button;
}

/// Its caption is only an arrow in the corner; the second child names the family and the pose.
Button& AddFamily(Object& grid, const SetupPose::Family& family, Command next) {
  // The family's prefix becomes the object's name, while the visible name is a separate text,
  // which leaves the button's own caption free for the arrow.
  Button& button = AddCommand(grid, family.prefix, "▶", next);
  Text& arrow = CaptionOf(button);
  arrow.align = kBottomRight;
  arrow.color = kAccent;
  arrow.fontSize = 9;
  Put(arrow.Owner(), Inside(5));
  AddText(button.Owner(), "Family", {family.japanese, family.english}, Inside(2, 2, 2, 4),
          {.size = CaptionSize()});
  return button;
}

void AddFamilies(Object& grid) {
  AddFamily(grid, SetupPose::kFemaleStand, &SetupPose::FemaleStand);
  AddFamily(grid, SetupPose::kFemaleSit, &SetupPose::FemaleSit);
  AddFamily(grid, SetupPose::kMale, &SetupPose::Male);
  AddFamily(grid, SetupPose::kEverydayLife, &SetupPose::EverydayLife);
  LockBehindAdvert(AddFamily(grid, SetupPose::kNeta, &SetupPose::Neta), "PoseNeta");
  LockBehindAdvert(AddFamily(grid, SetupPose::kDance, &SetupPose::Dance), "PoseDance");
}

void AddDirections(Object& grid) {
  // Resets the static choice before the next line asks for its label, so a newly built panel
  // starts with the player alone.
  SetupPose::withPoseNum = SetupPose::kPlayerOnly;
  AddCommand(grid, "Who", SetupPose::WhoPosesLabel(), &SetupPose::OnNpcWithPose);
  Button& end =
      AddCommand(grid, "End", {"ポーズ終了", "End Pose"}, &SetupPose::PoseEnd, Tone::kAccent);
  // AddCommand has already bound PoseEnd; this second binding makes the same press end the pose of
  // the NPCs as well.
  end.onClick.Bind(end.Get<SetupPose>(), &SetupPose::NpcPoseEnd);
  AddCommand(grid, "Circle", {"円に並ぶ", "Circle"}, &SetupPose::AlignmentRound);
  AddCommand(grid, "LineBehind", {"縦に並ぶ", "Line Up\nBehind"}, &SetupPose::AlignmentLineZ);
  AddCommand(grid, "LineBeside", {"横に並ぶ", "Line Up\nBeside"}, &SetupPose::AlignmentLineX);
}

}  // namespace

void BuildPosePanel(UIManager& hud) {
  Object& screen = AddScreen("PosePanel", Order::kPanel);
  screen.SetActive(false);
  Object& card = AddCard(screen, "Panel", At(kTopLeft, {10, 92}, {324, 176}));
  // Made to hold twelve buttons: four columns need 4 * 74 + 3 * 4 = 308 of the 312 units inside
  // the card, three rows 3 * 50 + 2 * 5 = 160 of 164. The six families, five directions and the
  // close button fill it, so one more needs a larger card.
  Object& grid = AddGrid(card, "Buttons", Inside(6), {74, 50});
  grid.Get<GridLayout>()->spacing = {4, 5};
  AddFamilies(grid);
  AddDirections(grid);

  Button& close = AddCloseButton(grid, {});
  CaptionOf(close).fontSize = CaptionSize();
  // Closing only hides the card; ending a pose is left to the "End" button.
  close.onClick.Bind(screen, &Object::SetActive, false);
  MenuButton(hud, "Pose").onClick.Bind(screen, [](Object& panel) {
    panel.SetActive(!panel.ActiveSelf());
  });
}
