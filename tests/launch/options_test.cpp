#include "game/launch/options.h"

#include <gtest/gtest.h>

namespace lestvomat {
namespace {

struct Good {
  std::vector<std::string> args;
  bool help, version, window;
  std::string bank;
};

TEST(CommandLine, GoodLines) {
  const Good rows[] = {
      {{}, false, false, false, ""},
      {{"--help"}, true, false, false, ""},
      {{"-h"}, true, false, false, ""},
      {{"--version"}, false, true, false, ""},
      {{"--window"}, false, false, true, ""},
      {{"-w"}, false, false, true, ""},
      {{"--bank", "kviz.sys"}, false, false, false, "kviz.sys"},
      {{"--bank=/tmp/a b.sys"}, false, false, false, "/tmp/a b.sys"},
      // A file name that looks like an option is still the file.
      {{"--bank", "-w"}, false, false, false, "-w"},
      {{"-w", "--bank", "x.sys", "--bank", "y.sys"}, false, false, true, "y.sys"},
  };
  for (const Good& row : rows) {
    const CommandLine line = ParseCommandLine(row.args);
    SCOPED_TRACE(::testing::PrintToString(row.args));
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options.help, row.help);
    EXPECT_EQ(line.options.version, row.version);
    EXPECT_EQ(line.options.window, row.window);
    EXPECT_EQ(line.options.bank, row.bank);
  }
}

TEST(CommandLine, BadLinesSayWhatIsWrong) {
  const std::pair<std::vector<std::string>, std::string> rows[] = {
      {{"--fullscreen"}, "neznana možnost »--fullscreen«"},
      {{"-w", "-x"}, "neznana možnost »-x«"},
      {{"--windowed"}, "neznana možnost »--windowed«"},
      {{"--bank"}, "možnost »--bank« potrebuje ime datoteke"},
      {{"--bank="}, "možnost »--bank« potrebuje ime datoteke"},
      {{"memory.sys"}, "odvečen argument »memory.sys«"},
  };
  for (const auto& [args, error] : rows) {
    EXPECT_EQ(ParseCommandLine(args).error, error) << ::testing::PrintToString(args);
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheBuild) {
  const std::string usage = UsageText();
  for (const char* option : {"--window", "-w", "--bank DATOTEKA", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(usage.starts_with("Uporaba: lestvomat"));
  EXPECT_EQ(VersionText(), "lestvomat " LESTVOMAT_TEST_VERSION "\n");
}

}  // namespace
}  // namespace lestvomat
