// Form1's side of the question bank: opening memory.sys at start-up and
// drawing one question per level.
#include <algorithm>
#include <cmath>
#include <system_error>

#include "game/bank/asked.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/files/atomic_file.h"
#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

// The game's own bank by its old name; one given with --bank by its path.
std::string BankName(const std::filesystem::path& path) {
  return path.filename() == "memory.sys" ? std::string("memory.sys") : Utf8ToCp1250(path.string());
}

const std::string kCutShort = "Datoteka z vprašanji "_w;
const std::string kDamaged = " je prekratka ali poškodovana."_w;

}  // namespace

bool Form1::OpenBank() {
  CharCode = BuildCharCode(CharCodeList);

  const std::filesystem::path& path = files_.bank;
  const std::string name = BankName(path);
  const auto fail = [this, &name](const std::string& before, const std::string& after) {
    platform().FatalError("Napaka!"_w, before + name + after, BoxIcon::Stop);
    return false;
  };
  const std::string cannotOpen = "Datoteke z vprašanji "_w;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return fail(kCutShort, " je mapa, ne datoteka.");
  }
  // Opening a pipe named memory.sys would wait for a writer that never
  // comes: only a regular file is opened.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return fail(cannotOpen, " ni mogoče odpreti."_w);
  }
  bank_.close();
  bank_.clear();
  bank_.open(path, std::ios::in | std::ios::binary);
  if (!bank_.is_open()) {
    return fail(cannotOpen, " ni mogoče odpreti."_w);
  }

  std::string header(kBankHeaderSize, '\0');
  bank_.read(header.data(), static_cast<std::streamsize>(header.size()));
  header.resize(static_cast<std::size_t>(bank_.gcount()));
  if (header.size() >= 2 && !HasBankSignature(header)) {
    platform().FatalError("Napaka!"_w, "Gonilnik za pomnilnik je poškodovan!."_w, BoxIcon::None);
    return false;
  }
  if (header.size() < kBankHeaderSize) return fail(kCutShort, kDamaged);

  const BankIndex index = ParseBankIndex(header);
  // A level that cannot be read whole would show empty questions, and
  // judge them, in the middle of a game.
  if (!AllLevelsReadable(bank_, index, CharCode)) return fail(kCutShort, kDamaged);
  LevelCount = index.count;
  LevelOffset = index.offset;
  RecallAskedQuestions(header);
  return true;
}

void Form1::RecallAskedQuestions(const std::string& header) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(files_.bank, ec);
  asked_ = NoneAsked(BankFingerprint(header, ec ? 0 : size), LevelCount);
  askedFile_.clear();
  if (files_.highScores.empty()) return;
  askedFile_ = files_.highScores.parent_path() / "asked.txt";
  RemoveLeftoverTemporaries(askedFile_);
  // Far more than the largest bank's file; anything longer is not ours.
  constexpr std::size_t kLimit = 1 << 14;
  if (const auto text = ReadSmallFile(askedFile_, kLimit)) {
    asked_ = ParseAsked(*text, asked_.bank, LevelCount);
  }
}

bool Form1::LoadQue(int level) {
  Randomize();
  // A count byte below 100 would give a negative count; the first record is
  // the harmless reading of such a damaged bank.
  const int dealt = DealRecord(asked_.asked[static_cast<std::size_t>(level)], Rnd());
  const int record = std::max(0, dealt);
  // Kept at once, so a game left half-way still counts; a failure to keep
  // it only means the question may come again sooner.
  if (dealt >= 0 && !askedFile_.empty()) ReplaceFile(askedFile_, AskedText(asked_));

  BitBuffer.clear();
  const std::optional<BankRecord> read = ReadQuestion(bank_, LevelOffset[level], CharCode, record, BitBuffer);
  if (!read) {
    // The file changed under the running game: no blank question is shown
    // and judged; the game ends as a damaged bank ends it at start-up.
    GameTimer.enabled = false;
    platform_.FatalError("Napaka!"_w, kCutShort + BankName(files_.bank) + kDamaged, BoxIcon::Stop);
    platform_.CloseWindow();
    return false;
  }
  const BankRecord& question = *read;

  Randomize();
  std::array<std::int16_t, 5> perm{};  // 1..4
  const auto draw = [this] { return static_cast<std::int16_t>(std::floor(Rnd() * 4) + 1); };
  for (int i = 1; i <= 4; ++i) {
    do {
      perm[i] = draw();
    } while (std::find(perm.begin() + 1, perm.begin() + i, perm[i]) != perm.begin() + i);
  }

  std::array<std::string, 5> shown;
  int right = 0, kept = 0;
  for (int i = 1; i <= 4; ++i) {
    shown[static_cast<std::size_t>(i)] = question.answers[static_cast<std::size_t>(perm[i] - 1)];
    if (perm[i] == 1) right = i;
    if (perm[i] == 2) kept = i;
  }
  Game.Deal(question.question, shown, right, kept);
  return true;
}

}  // namespace lestvomat
