// One frame of each screen, drawn by the SDL layer's own Scene, Painter and
// Fonts with the built-in pictures, into SDL's software renderer on an
// 800 x 600 surface (no display needed). The window is brought to each
// screen by its own handlers, through the fake platform's manual clock.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "bench_fixture.h"
#include "game/scores/highscore_file.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/scene.h"
#include "support/fake_platform.h"
#include "support/scene.h"
#include "window/form1.h"

namespace lestvomat::bench {
namespace {

using support::Click;
using support::FakePlatform;
using support::RunTimer;

struct Canvas {
  sdl::SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888)};
  sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  sdl::Fonts fonts;
  sdl::Painter painter{renderer.get(), fonts};
  sdl::Scene scene{painter};
  int pictures = sdl::LoadPictures(scene);
};

// The game's window in a folder of its own, loaded and run to a screen.
struct Game {
  TempFolder folder;
  FakePlatform fake;
  std::unique_ptr<Form1> form;

  Game() {
    WriteLongBank(folder.path());
    HighScoreList list;
    const char* names[] = {"Špela Žagar", "Črt Kovač", "Ana", "Matevž", "Lučka",
                           "Jože Novak", "Tina", "Žiga", "Urška", "Bor"};
    for (int k = 0; k < 10; ++k) {
      list[k] = {Utf8ToCp1250(names[k]), static_cast<std::int16_t>(240 + 31 * k),
                 static_cast<std::int16_t>(15 - k)};
    }
    WriteHighScores(folder.path() / "highscor.dat", list);
    form = std::make_unique<Form1>(fake, folder.path());
    if (!form->Form_Load()) throw std::runtime_error("Form_Load failed");
  }
  void Tick(Timer& timer, double seconds, const std::function<void()>& tick) {
    RunTimer(fake, timer, seconds, tick);
  }
  void Intro(double seconds) { Tick(form->IntroTimer, seconds, [this] { form->IntroTimer_Timer(); }); }
  void Menu() {
    form->MouseDown(400, 300);  // a press ends the intro
    Intro(0.04);
    form->MouseUp(400, 300);
  }
  void UntilWaiting() { Tick(form->GameTimer, 60, [this] { form->GameTimer_Timer(); }); }
  void Question() {
    Menu();
    Click(*form, form->Menu1);
    UntilWaiting();
  }
};

struct Screen {
  const char* name;
  std::function<void(Game&)> reach;
  std::function<bool(const Form1&)> there;  // guards against timing the wrong screen
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"Intro", [](Game& g) { g.Intro(8); }, [](const Form1& f) { return f.Logo3.visible; }},
      {"MainMenu", [](Game& g) { g.Menu(); },
       [](const Form1& f) { return f.Menu1.visible && f.Menu1.left == 0; }},
      {"Rules", [](Game& g) { g.Menu(); Click(*g.form, g.form->Menu3); },
       [](const Form1& f) { return f.Instructions.visible; }},
      {"Settings", [](Game& g) { g.Menu(); Click(*g.form, g.form->Menu4); },
       [](const Form1& f) { return f.Opt1Button.visible; }},
      {"ListOfTheBest", [](Game& g) { g.Menu(); Click(*g.form, g.form->Menu2); },
       [](const Form1& f) { return f.High(10).visible; }},
      {"QuestionWithLadder", [](Game& g) { g.Question(); },
       [](const Form1& f) { return f.Question.visible && f.Label1(1).visible; }},
      {"VoteBoard",
       [](Game& g) {
         g.Question();
         Click(*g.form, g.form->GllYes);
         g.UntilWaiting();
       },
       [](const Form1& f) { return f.GllBoard.visible && f.GllPer.visible; }},
  };
  return screens;
}

void DrawFrame(benchmark::State& state, const Screen& screen) {
  static Canvas canvas;
  if (canvas.pictures == 0) {
    state.SkipWithError("no built-in pictures decoded");
    return;
  }
  Game game;
  screen.reach(game);
  if (!screen.there(*game.form)) {
    state.SkipWithError("the window did not reach the screen");
    return;
  }
  for (auto _ : state) {
    canvas.scene.Draw(game.form->ZOrder());
    SDL_RenderPresent(canvas.renderer.get());
  }
}

}  // namespace
}  // namespace lestvomat::bench

int main(int argc, char** argv) {
  using namespace lestvomat::bench;
  for (const Screen& s : Screens()) {
    benchmark::RegisterBenchmark((std::string("BM_DrawFrame/") + s.name).c_str(),
                                 [&s](benchmark::State& state) { DrawFrame(state, s); })
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
