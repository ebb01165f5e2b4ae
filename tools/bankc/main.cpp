// lestvomat-bankc: builds memory.sys from the question sources, and turns a
// bank back into source text.
//
//   lestvomat-bankc build <questions-dir> -o <memory.sys>
//   lestvomat-bankc decode <memory.sys> -o <text-file>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "bank_source.h"
#include "bank_text.h"

namespace {

namespace fs = std::filesystem;
using lestvomat::bankc::Diagnostic;

// Exit code 2 marks a usage mistake, which keeps it apart from the 1 returned for failed builds,
// decodes or writes.
int Usage() {
  std::cerr << "usage: lestvomat-bankc build <questions-dir> -o <memory.sys>\n"
               "       lestvomat-bankc decode <memory.sys> -o <text-file>\n";
  return 2;
}

// Written beside the target and renamed over it, so a failed run never
// leaves half a file where the game or the build looks for a whole one.
bool WriteFile(const fs::path& path, const std::string& bytes) {
  // The temporary file sits beside the target, with ".part" appended to the full name, so the
  // rename stays within one folder.
  const fs::path temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking after close catches failures that only show when the buffered bytes are flushed, as
    // well as failed opens and writes.
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  // A failed rename also removes the leftover ".part" file.
  if (ec) fs::remove(temp, ec);
  return !ec;
}

int Build(const fs::path& folder, const fs::path& output) {
  std::vector<Diagnostic> errors;
  const auto files = lestvomat::bankc::ReadQuestionFolder(folder, errors);
  // Read errors, such as an unreadable file, stop the run before compiling, so no output is
  // attempted with part of the folder missing.
  if (errors.empty()) {
    auto result = lestvomat::bankc::CompileBank(files);
    // Warnings are printed whether or not the compile also reports errors. A warning with no file
    // is labelled with the tool's name.
    for (const Diagnostic& warning : result.warnings) {
      const std::string where = warning.file.empty()
                                    ? "lestvomat-bankc"
                                    : warning.file + ":" + std::to_string(warning.line);
      std::cerr << where << ": warning: " << warning.message << "\n";
    }
    errors = std::move(result.errors);
    if (errors.empty()) {
      std::cout << lestvomat::bankc::SpreadReport(result.spread)
                << "room left in the 16-bit start positions: " << result.room << " bytes\n";
      // The spread report and the remaining index room are printed before writing, so they appear
      // even when the write then fails.
      if (!WriteFile(output, result.bytes)) {
        std::cerr << "lestvomat-bankc: cannot write " << output.string() << "\n";
        return 1;
      }
      return 0;
    }
  }
  // Both read errors and compile errors end here, each printed as "file:line: message" or as the
  // bare message.
  for (const Diagnostic& d : errors) std::cerr << d.Format() << "\n";
  std::cerr << "lestvomat-bankc: " << errors.size() << " error(s); " << output.string()
            << " not written\n";
  return 1;
}

int Decode(const fs::path& bank, const fs::path& output) {
  std::ifstream in(bank, std::ios::binary);
  if (!in) {
    std::cerr << "lestvomat-bankc: cannot open " << bank.string() << "\n";
    return 1;
  }
  // The whole bank is read into memory, because BankToText works on the complete byte string.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  const std::string text = lestvomat::bankc::BankToText(bytes, error);
  if (!error.empty()) {
    std::cerr << bank.string() << ": " << error << "\n";
    return 1;
  }
  if (!WriteFile(output, text)) {
    std::cerr << "lestvomat-bankc: cannot write " << output.string() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The call needs exactly four arguments, with "-o" third. Anything else, or an unknown command,
  // prints the usage and returns 2.
  if (argc != 5 || std::string(argv[3]) != "-o") return Usage();
  const std::string command = argv[1];
  if (command == "build") return Build(argv[2], argv[4]);
  if (command == "decode") return Decode(argv[2], argv[4]);
  return Usage();
}
