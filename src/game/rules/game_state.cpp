#include "game/rules/game_state.h"

#include <utility>

#include "game/rules/ladder.h"

namespace lestvomat {

bool GameState::TakenAway(int answer) const {
  return InUse(Lifeline::Half) && answer != correct && answer != second;
}

bool GameState::AnswerChosen() const {
  return phase == Phase::Suspense || phase == Phase::Right || phase == Phase::GameOver;
}

bool GameState::InQuestion() const {
  if (screen != Screen::Game) return false;
  switch (phase) {
    case Phase::Question: case Phase::Suspense: case Phase::Right: case Phase::GameOver:
    case Phase::LifelineDone: case Phase::Voting:
      return true;
    case Phase::NoGame: case Phase::NewGame: case Phase::Opening:
      return false;
  }
  return false;
}

bool GameState::MayChoose(int answer) const {
  return InQuestion() && Offered(answer) && !AnswerChosen() && !handsOff;
}

bool GameState::NothingToLose() const { return IsSafeLevel(questionNo - 1); }

bool GameState::MayOpen(Screen sub) const {
  const bool isSub = sub == Screen::HighScores || sub == Screen::Rules || sub == Screen::Settings;
  return isSub && screen == Screen::Menu && phase != Phase::NewGame;
}

bool GameState::StartGame() {
  if (!MayStartGame()) return false;
  const Screen shown = screen;
  *this = GameState{};
  screen = shown;
  phase = Phase::NewGame;
  return true;
}

void GameState::BeginOpening() {
  phase = Phase::Opening;
  screen = Screen::Game;
}

void GameState::NextQuestion() {
  ++questionNo;
  for (LifelineUse& use : lifelines) {
    if (use == LifelineUse::InUse) use = LifelineUse::Spent;
  }
  phase = Phase::Question;
  screen = Screen::Game;
  revealed = false;
  chosen = 0;
  handsOff = false;
  votesShown = false;
}

void GameState::Deal(std::string text, const std::array<std::string, 5>& shown, int right, int kept) {
  question = std::move(text);
  answers = shown;
  correct = right;
  second = kept;
}

bool GameState::Reveal() {
  if (phase != Phase::Question || revealed) return false;
  revealed = true;
  return true;
}

bool GameState::Choose(int answer) {
  if (!MayChoose(answer)) return false;
  chosen = answer;
  phase = Phase::Suspense;
  return true;
}

bool GameState::WalkAway() {
  if (!MayWalkAway() || NothingToLose()) return false;
  paid = questionNo - 1;
  phase = Phase::GameOver;
  return true;
}

bool GameState::TakeLifeline(Lifeline l) {
  if (l == Lifeline::Audience || !MayTakeLifeline(l)) return false;
  UseLifeline(l);
  phase = Phase::LifelineDone;
  return true;
}

bool GameState::StartVote(const Votes& cast) {
  if (!MayTakeLifeline(Lifeline::Audience)) return false;
  UseLifeline(Lifeline::Audience);
  votes = cast;
  handsOff = true;
  phase = Phase::Voting;
  return true;
}

void GameState::ShowVotes() {
  votesShown = true;
  phase = Phase::LifelineDone;
}

void GameState::HandBack() { handsOff = false; }

bool GameState::Judge() {
  if (ChosenWins()) {
    phase = Phase::Right;
    return true;
  }
  paid = SafeLevelBelow(questionNo);
  phase = Phase::GameOver;
  return false;
}

void GameState::TakeTopPrize() {
  paid = kTopLevel;
  phase = Phase::GameOver;
}

void GameState::EndGame() {
  revealed = false;
  screen = Screen::GameEnd;
}

void GameState::ShowMenu() { screen = Screen::Menu; }

bool GameState::Open(Screen sub) {
  if (!MayOpen(sub)) return false;
  screen = sub;
  return true;
}

void GameState::UseLifeline(Lifeline l) {
  lifelines[static_cast<std::size_t>(l)] = LifelineUse::InUse;
  lastLifeline = l;
}

}  // namespace lestvomat
