#include "game/rules/game_state.h"

namespace lestvomat {

void GameState::StartGame() {
  *this = GameState{};
}

void GameState::NextQuestion() {
  ++questionNo;
  for (LifelineUse& use : lifelines) {
    if (use == LifelineUse::InUse) use = LifelineUse::Spent;
  }
  revealed = false;
  chosen = 0;
  votesShown = false;
}

void GameState::UseLifeline(Lifeline l) {
  lifelines[static_cast<std::size_t>(l)] = LifelineUse::InUse;
  lastLifeline = l;
}

bool GameState::TakenAway(int answer) const {
  return InUse(Lifeline::Half) && answer != correct && answer != second;
}

bool GameState::AnswerChosen() const {
  return phase == Phase::Suspense || phase == Phase::Right || phase == Phase::GameOver;
}

}  // namespace lestvomat
