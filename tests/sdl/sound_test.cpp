#include "platform/sdl/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

namespace lestvomat::sdl {
namespace {

namespace fs = std::filesystem;

TEST(SoundPath, TheGameNamesBecomeFilesOfTheSoundsFolder) {
  EXPECT_EQ(SoundPath("intro.wav", "/usr/share/games/lestvomat/sounds"),
            "/usr/share/games/lestvomat/sounds/intro.wav");
  EXPECT_EQ(SoundPath("intro.wav", "sounds"), "sounds/intro.wav");
  EXPECT_EQ(SoundPath("nothing.wav", "/w"), "/w/nothing.wav");
}

// 16-bit mono PCM of `ms` milliseconds of a quiet square wave.
void WriteWav(const fs::path& path, int ms) {
  const std::uint32_t rate = 22050, samples = rate * ms / 1000, bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 0x0400 : 0xFC00);
}

// With a sounds folder of its own, not named sounds/ nor in the working
// directory, and SDL's dummy audio device.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    folder_ = fs::temp_directory_path() / ("lestvomat-sound-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "wav");
    WriteWav(folder_ / "wav" / "short.wav", 60);
    std::ofstream(folder_ / "wav" / "broken.wav") << "RIFF, but nothing else";
  }
  void TearDown() override {
    fs::remove_all(folder_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Polls until the channel falls silent; false if it still plays after 5 s.
  static bool FallsSilent() {
    for (int i = 0; i < 500; ++i) {
      if (Mix_Playing(0) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  fs::path folder_;
};

TEST_F(SoundTest, OneSoundAtATimeAndMissingOrBrokenFilesAreSilent) {
  Sound sound(folder_ / "wav");
  ASSERT_TRUE(sound.HasDevice());

  sound.Play("short.wav", true);
  EXPECT_EQ(Mix_Playing(0), 1);
  sound.Play("missing.wav", false);  // halts the loop, plays nothing
  EXPECT_EQ(Mix_Playing(0), 0);

  sound.Play("short.wav", true);
  sound.Play("broken.wav", false);
  EXPECT_EQ(Mix_Playing(0), 0);

  // Played once it ends by itself; looped it keeps going meanwhile.
  sound.Play("short.wav", false);
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_TRUE(FallsSilent());
  sound.Play("short.wav", true);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Mix_Playing(0), 1) << "a looped sound stopped";
}

TEST(SoundWithoutDevice, PlaysNothingAndDoesNotFail) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  Sound sound("sounds");
  EXPECT_FALSE(sound.HasDevice());
  sound.Play("intro.wav", true);
}

}  // namespace
}  // namespace lestvomat::sdl
