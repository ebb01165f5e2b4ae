#include "game/launch/game_files.h"

#include <gtest/gtest.h>

namespace lestvomat {
namespace {

Surroundings Installed() {
  Surroundings where;
  where.workingDir = "/home/ana/Dokumenti";
  where.executableDir = "/usr/games";
  where.dataFromExecutable = "../share/games/lestvomat";
  where.home = "/home/ana";
  return where;
}

struct Row {
  const char* what;
  Surroundings where;
  std::string bankOption;
  GameFiles expected;
};

TEST(GameFiles, WhereEachFileIs) {
  Surroundings gameFolder = Installed();
  gameFolder.workingDir = "/src/lestvomat/build/game";
  gameFolder.workingDirHoldsBank = true;
  Surroundings moved = Installed();
  moved.executableDir = "/opt/igre/games";
  Surroundings xdg = Installed();
  xdg.xdgDataHome = "/data/ana";
  Surroundings relativeXdg = Installed();
  relativeXdg.xdgDataHome = "podatki";
  Surroundings noHome = Installed();
  noHome.home = "";
  Surroundings relativeHome = Installed();
  relativeHome.home = "ana";

  const GameFiles installed{"/usr/share/games/lestvomat/memory.sys",
                            "/usr/share/games/lestvomat/sounds",
                            "/home/ana/.local/share/lestvomat/highscor.dat"};
  const Row rows[] = {
      {"the game folder, as the build and the tests use it", gameFolder, "",
       {"/src/lestvomat/build/game/memory.sys", "/src/lestvomat/build/game/sounds",
        "/src/lestvomat/build/game/highscor.dat"}},
      {"installed", Installed(), "", installed},
      {"a moved prefix", moved, "",
       {"/opt/igre/share/games/lestvomat/memory.sys", "/opt/igre/share/games/lestvomat/sounds",
        installed.highScores}},
      {"XDG_DATA_HOME", xdg, "",
       {installed.bank, installed.sounds, "/data/ana/lestvomat/highscor.dat"}},
      {"a relative XDG_DATA_HOME is ignored", relativeXdg, "", installed},
      {"no home: nowhere to keep the list", noHome, "", {installed.bank, installed.sounds, ""}},
      {"a relative HOME: nowhere to keep the list", relativeHome, "",
       {installed.bank, installed.sounds, ""}},
      {"--bank, relative", Installed(), "kviz/razred.sys",
       {"/home/ana/Dokumenti/kviz/razred.sys", installed.sounds, installed.highScores}},
      {"--bank, absolute", Installed(), "/srv/kviz.sys",
       {"/srv/kviz.sys", installed.sounds, installed.highScores}},
      {"--bank in the game folder keeps the folder's list", gameFolder, "/srv/kviz.sys",
       {"/srv/kviz.sys", "/src/lestvomat/build/game/sounds",
        "/src/lestvomat/build/game/highscor.dat"}},
  };
  for (const Row& row : rows) {
    Options options;
    options.bank = row.bankOption;
    const GameFiles files = LocateGameFiles(options, row.where);
    EXPECT_EQ(files.bank, row.expected.bank) << row.what;
    EXPECT_EQ(files.sounds, row.expected.sounds) << row.what;
    EXPECT_EQ(files.highScores, row.expected.highScores) << row.what;
  }
}

}  // namespace
}  // namespace lestvomat
