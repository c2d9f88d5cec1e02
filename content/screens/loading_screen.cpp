/*
 * Builds the progress screens shown while a scene loads. Both entry points start from
 * BuildProgressScreen and hand its bar and label to different loaders: AddSceneChange to a hidden
 * LoadingScene that a SceneChange refers to, BuildLoadingScreen to the people's loader and then
 * the map's.
 */
#include "content/screens/loading_screen.h"

#include "content/screens/title_art.h"
#include "foundation/loading/scene_change.h"
#include "foundation/records/launch_app.h"
#include "npc/population/npc_data_load.h"

using namespace theme;

namespace {

class Spinner : public Component {
 public:
  // Takes the angle from the clock instead of adding a step each frame, so the speed does not
  // depend on the frame rate.
  void OnFrame() override { Get<Image>()->angle = Time::Now() * 90; }
};

struct ProgressScreen {
  Object& root;
  Slider& bar;
  Text& label;
};

/// A different one at each launch.
Words Tip() {
  const Words tips[] = {
      {"画面をドラッグすると、まわりを見回せます。", "Drag anywhere on the screen to look around."},
      {"ミッションの報酬は、自宅のノートPCの椅子で受け取れます。",
       "Collect mission rewards at the laptop chair in your home."},
      {"連絡先を交換した人は、電話で呼び出せます。",
       "Exchange contacts, and friends come when you phone."},
      {"髪型や服を変えると、警察はあきらめます。",
       "A haircut or new clothes shakes off the police."},
      {"走ったり泳いだりすると、体が鍛えられます。", "Running and swimming make you fitter."},
  };
  // Launch 1 shows the first tip, launch 5 the last and launch 6 the first again. The lower bound
  // matters for a counter of 0: -1 would turn into a huge unsigned number in the remainder.
  return tips[std::max(LaunchApp::counter - 1, 0) % std::size(tips)];
}

ProgressScreen BuildProgressScreen(std::string name) {
  Object& root = AddScreen(std::move(name), Order::kLoading);
  Image& sky = AddScrim(root, "Sky");
  sky.sprite = MorningSky();
  sky.color = kWhite;
  Image& skyline = AddPicture(root, "Skyline", BottomBand(0, 150), Skyline());
  skyline.keepsAspect = false;

  AddPicture(root, "Blossom", At(kCenter, {0, 104}, {64, 64}), SpriteOf(Icon::kBlossom), kAccent)
      .Owner()
      .Add<Spinner>();
  Slider& bar = AddGauge(root, "Progress", At(kCenter, {0, 12}, {380, 16}));
  bar.Get<Image>()->color = kWhite;
  // The label is a child of the bar, placed above it, and so disappears along with it.
  Text& label = AddText(bar.Owner(), "Value", "", TopBand(-34, 28), {17, kInk, kCenter, true});
  AddText(root, "Tip", Tip(), At(kCenter, {0, -26}, {600, 30}), {14, kSoftInk.Shaded(0.8f)});
  return {root, bar, label};
}

}  // namespace

SceneChange& AddSceneChange(Object& owner, const char* sceneName, Words question) {
  const ProgressScreen screen = BuildProgressScreen("Sceneloading");
  screen.root.SetActive(false);
  // The slider that moves the fill sits on the root, next to LoadingScene. The bar gives its fill
  // away, so that two sliders never move the same one.
  screen.root.Add<Slider>().fill = std::exchange(screen.bar.fill, nullptr);
  LoadingScene& loader = screen.root.Add<LoadingScene>();
  loader.sceneName = sceneName;
  loader.loadingValue = screen.label;

  SceneChange& change = owner.Add<SceneChange>();
  change.Sceneloading = screen.root;
  change.messageJpn = question.japanese;
  change.messageEng = question.english;
  return change;
}

void BuildLoadingScreen(NpcDataLoad& people, LoadingSceneAdd& map) {
  const ProgressScreen screen = BuildProgressScreen("LoadingScreen");
  people.slider = screen.bar;
  people.loadingValue = map.loadingValue = screen.label;
  map.sliderObj = screen.bar.Owner();
  // Hangs on the root and not on the bar, so it can be shown while the bar's object is switched
  // off.
  map.loadingObj = AddText(screen.root, "Arriving", {"まちへ出かけよう！", "Off to town!"},
                           At(kCenter, {0, 30}, {400, 40}), {22, kInk, kCenter, true})
                       .Owner();
  map.loadingObj->SetActive(false);
}
