/*
 * Builds the scene where a model is picked and dressed: a turntable holds one inactive figure per
 * entry of kPlayerModels, and the right half of the screen one card of controls for each.
 * BuildAvatarScene first makes the shared pieces (preview loader, leave button, zoom camera,
 * ModelType), then loops over the models and links each ModelChange to them. It is a coroutine
 * that yields its progress between models, so the figures are not all built in one go.
 */
#include "avatar/editor/avatar_save.h"
#include "avatar/editor/editor_camera.h"
#include "avatar/editor/model_change.h"
#include "avatar/editor/preview_loader.h"
#include "avatar/look/shader_change.h"
#include "content/clips/controllers.h"
#include "content/editor/fitting_room.h"
#include "content/editor/model_panel.h"
#include "content/editor/part_pictures.h"
#include "content/people/figure.h"
#include "content/scenes/scenes.h"
#include "content/screens/adverts.h"
#include "content/screens/hud.h"
#include "content/screens/loading_screen.h"
#include "foundation/loading/scene_change.h"
#include "interface/screen/screenshots.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"

using namespace theme;

namespace {

constexpr Vec3 kOverallView{0, 1.27f, 5.4f};
constexpr float kCloseDistance = 1.75f;

// Both pictures share the lens, the handle and the level bar; the upright bar across it is what
// turns the minus into a plus.
std::shared_ptr<Sprite> Magnifier(bool plus) {
  Drawing drawing(96, 96);
  drawing.Stroke(Path::Circle({40, 40}, 29), kInk, 9)
      .Stroke(Path::Line({{63, 63}, {86, 86}}), kInk, 13);
  drawing.Stroke(Path::Line({{27, 40}, {53, 40}}), kAccent, 9);
  if (plus) drawing.Stroke(Path::Line({{40, 27}, {40, 53}}), kAccent, 9);
  return std::make_shared<Sprite>(Sprite{drawing.ToTexture()});
}

// Call this before the models are built: the SwitchCamera it returns gets no close-ups here, and
// BuildAvatarScene fills them in. The rig starts at kOverallView, the same value as defaultPos,
// and the icon starts as the plus, so view and button agree from the beginning.
SwitchCamera& BuildCamera(Object& screen) {
  Object& rig = Object::Create("CameraRig");
  rig.SetPose(kOverallView, Euler(4, 180, 0));
  Object& lens = rig.AddChild("Camera");
  lens.SetTag("MainCamera");
  lens.Add<Camera>().fieldOfView = 22;
  lens.Add<AudioListener>();
  lens.Add<CameraZoom>().perspectiveZoomSpeed = 0.05f;
  lens.Add<LeftHalfFraming>();

  Button& button = AddButton(screen, "Zoom", "", At(kBottomLeft, {10, 10}, {52, 48}));
  auto& zoom = button.Owner().Add<SwitchCamera>();
  zoom.cameraA = rig;
  zoom.defaultPos = kOverallView;
  zoom.plus = Magnifier(true);
  zoom.minus = Magnifier(false);
  zoom.zoomImage = AddPicture(button.Owner(), "Icon", Inside(10, 8, 10, 11), zoom.plus);
  button.onClick.Bind(zoom, &SwitchCamera::OnButton);
  return zoom;
}

void AddLeaveButton(Object& screen) {
  Button& button = AddButton(screen, "Leave", {"終了", "Done"},
                             At(kBottomRight, {10, 10}, {120, 44}), Tone::kAccent);
  AddSceneChange(button.Owner(), kTitleScene);
  auto& save = button.Owner().Add<AvatarSave>();
  save.messageJpn = "このアバターを保存しますか？";
  save.messageEng = "Save this avatar?";
  save.failureNotice = AddNotice(screen, "SaveFailed", {"セーブに失敗しました", "Save failed"},
                                 {{0, 0.5f}, {0.5f, 0.5f}, kCenter, {}, {0, 40}}, 20)
                           .Owner();
  save.failureNotice->SetActive(false);
  button.onClick.Bind(save, &AvatarSave::OnTry);
}

Object& AddPreview(Object& pivot, const PlayerModel& model) {
  Object& figure = pivot.AddChild(std::string(model.name));
  figure.SetActive(false);
  BuildFigure(figure, model.type);
  // BuildFigure has to run first: the sex is read from the NetworkPlayer on the built figure and
  // decides between the two animator controllers.
  const bool woman = figure.Get<NetworkPlayer>()->sex == NetworkPlayer::Sex::FEMALE;
  AddAnimator(figure, woman ? controllers::kWoman : controllers::kMan);
  auto& worn = figure.Add<AvatarValue>();
  worn.hairNum = model.hair;
  worn.vrmAnimeFaceNum = kNoPart;
  figure.Get<PartsConfig>()->avatarValue = worn;
  return figure;
}

}  // namespace

SceneBuild BuildAvatarScene() {
  Object& manager = Object::Create("AvatarManager");
  manager.Add<AvatarStart>();
  manager.Add<ShaderChange>();
  manager.Add<TakeScreenshot>();
  auto& loader = manager.Add<PreviewLoader>();
  BuildAdsManager();
  BuildFittingRoom();
  Object& pivot = Object::Create("Turntable");
  pivot.Add<CameraAxis>().Speed = 0.5f;

  // The leave button comes first: it resets the look before any model notes its own.
  Object& screen = AddScreen("AvatarScreen", Order::kPanel);
  AddLeaveButton(screen);
  AddWriteFailureLine({{0.25f, 0}, {0.25f, 0}, kBottom, {0, 12}, {300, 40}});  // under the figure
  SwitchCamera& zoom = BuildCamera(screen);
  Button& modelButton = AddButton(screen, "Model", {"モデル", "Model"},
                                  {kBottom, kBottom, kBottomLeft, {0, 10}, {150, 44}});
  AddIcon(modelButton, SpriteOf(Icon::kPerson)).color = kAccent;
  auto& modelType = modelButton.Owner().Add<ModelType>();
  modelButton.onClick.Bind(modelType, &ModelType::OnButton);
  AddModelLock(modelButton);
  loader.assetLodingPlane = AddPicture(screen, "Loading", At(kTopLeft, {14, 14}, {24, 24}),
                                       SpriteOf(Icon::kShirt), kAccent)
                                .Owner();

  // Kept outside the loop so that one object serves the panels of every model; as a local of the
  // coroutine it lives on across each co_yield.
  PartPictures pictures;
  for (size_t i = 0; i < kPlayerModels.size(); ++i) {
    // Yielded before the model is built: with 4 models the values would be 0, 0.25, 0.5 and 0.75,
    // never 1. The leading 1.0f keeps the division out of integers, which would give 0 each time.
    co_yield 1.0f * i / kPlayerModels.size();
    Object& figure = AddPreview(pivot, kPlayerModels[i]);
    Object& panel = AddCard(screen, "Panel_" + figure.Name(),
                            {kBottom, kTopRight, kBottomLeft, {0, 62}, {-10, -72}});
    panel.SetActive(i == 0);
    ModelChange& change = BuildModelPanel(panel, figure, pictures);
    change.modelType = modelType;
    change.loader = loader;
    // Index i means the same model in modelChange, configUI and zoom.pos, so these three lists
    // have to grow together.
    modelType.modelChange.push_back(change);
    modelType.configUI.push_back(panel);
    // A head at y = 1.40 puts the close-up at height 1.56 and at a depth of 1.75, against 5.4 for
    // the overall view.
    zoom.pos.push_back({0, figure.Descendant("Head")->Position().y + 0.16f, kCloseDistance});
  }
}
