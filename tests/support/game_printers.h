// Readable phases and screens in test failures, and a phase compared
// together with the answer chosen in it.
#pragma once

#include <cstddef>
#include <iterator>
#include <ostream>

#include "game/rules/game_state.h"
#include "window/form1.h"

namespace lestvomat {

inline std::ostream& operator<<(std::ostream& out, Phase phase) {
  static constexpr const char* kNames[] = {"NoGame", "NewGame", "Opening",      "Question", "Suspense",
                                           "Right",  "GameOver", "LifelineDone", "Voting"};
  const auto i = static_cast<std::size_t>(phase);
  return i < std::size(kNames) ? out << "Phase::" << kNames[i] : out << "Phase(" << i << ")";
}

inline std::ostream& operator<<(std::ostream& out, Screen screen) {
  static constexpr const char* kNames[] = {"None", "HighScores", "Rules", "Settings"};
  return out << "Screen::" << kNames[static_cast<int>(screen)];
}

namespace support {

struct PhaseAndChoice {
  Phase phase;
  int chosen;
  bool operator==(const PhaseAndChoice&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const PhaseAndChoice& p) {
    return out << p.phase << " with answer " << p.chosen;
  }
};

inline PhaseAndChoice PhaseOf(const GameState& game) { return {game.phase, game.chosen}; }
// The suspense after choosing answer `answer` (1..4).
inline PhaseAndChoice SuspenseOf(int answer) { return {Phase::Suspense, answer}; }

}  // namespace support
}  // namespace lestvomat
