#include "game/launch/options.h"

namespace lestvomat {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  Options& o = line.options;
  const auto fail = [&line](std::string text) {
    line.error = std::move(text);
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--window" || arg == "-w") {
      o.window = true;
    } else if (arg == "--bank" || arg.starts_with("--bank=")) {
      std::string file;
      if (arg == "--bank") {
        if (i + 1 >= args.size()) return fail("možnost »--bank« potrebuje ime datoteke");
        file = args[++i];
      } else {
        file = arg.substr(7);
      }
      if (file.empty()) return fail("možnost »--bank« potrebuje ime datoteke");
      o.bank = file;
    } else if (arg.starts_with("-")) {
      return fail("neznana možnost »" + arg + "«");
    } else {
      return fail("odvečen argument »" + arg + "«");
    }
  }
  return line;
}

std::string UsageText() {
  return "Uporaba: lestvomat [MOŽNOST]...\n"
         "Kviz v slovenščini: petnajst vprašanj od 50 € do 100.000 €.\n"
         "\n"
         "  -w, --window          igra v oknu 800 × 600, ki mu lahko spreminjate\n"
         "                        velikost; način zaslona ostane, kakršen je\n"
         "      --bank DATOTEKA   vprašanja iz druge prevedene banke namesto iz\n"
         "                        memory.sys (prevede jo lestvomat-bankc)\n"
         "  -h, --help            izpiše to pomoč\n"
         "      --version         izpiše različico igre\n"
         "\n"
         "Brez --window igra teče čez ves zaslon pri ločljivosti 800 × 600, razen\n"
         "kadar ste v nastavitvah izbrali okno; --window velja le za ta zagon.\n"
         "\n"
         "Tipke:\n"
         "  A–D ali 1–4           izbere odgovor\n"
         "  P, G, I               pol pol, glas ljudstva, inverzija\n"
         "  Esc                   odstop med vprašanjem; nazaj iz seznama,\n"
         "                        pravil in nastavitev\n"
         "  ↑, ↓, Enter           izbira vrstice v meniju in v nastavitvah\n"
         "  Alt+Enter, F11        preklop med celim zaslonom in oknom\n"
         "\n" +
         WhereFilesAreText();
}

std::string VersionText() { return "lestvomat " LESTVOMAT_VERSION "\n"; }

}  // namespace lestvomat
