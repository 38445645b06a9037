// rvhost: the host program. Loads the module files named on its command line in order through the
// dynamic linker (each receives the initialisation message), reports what loaded and what did not, and
// unloads the loaded modules in reverse order.
//
// The command line is kept to options followed by module files, so that later steps (drawings,
// pictures) can be added as further options without changing what exists.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "rvtext.h"
#include "rxdlinkr.h"

namespace {

enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

struct Options {
  bool quiet = false;
  bool help = false;
  std::vector<std::u16string> modules;
};

void printUsage(FILE* out, const char* program) {
  std::fprintf(out,
               "Usage: %s [options] module...\n"
               "Loads each module file in order (sending it the initialisation message), reports what\n"
               "loaded, then unloads the loaded modules in reverse order (a module that keeps itself\n"
               "locked stays loaded).\n"
               "A module named without folder is looked for in the current folder and beside this program.\n"
               "\n"
               "Options:\n"
               "  -q, --quiet   report failures only\n"
               "  -h, --help    show this text\n"
               "\n"
               "Exit status: 0 when every module loaded (and unloaded unless locked), 1 when one did not, 2 for a usage error.\n",
               program);
}

// Parses the command line; false (with a message on stderr) for an unknown option or no module.
bool parseArguments(int argc, char** argv, Options& options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "-q" || arg == "--quiet")) {
      options.quiet = true;
    } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
      options.help = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
      return false;
    } else {
      options.modules.push_back(rv::fromUtf8(arg));
    }
  }
  if (!options.help && options.modules.empty()) {
    std::fprintf(stderr, "%s: no module file named\n", argv[0]);
    return false;
  }
  return true;
}

std::string utf8(const std::u16string& s) { return rv::toUtf8(s); }

// Loads the modules in order; returns those that loaded.
std::vector<std::u16string> loadModules(AcRxDynamicLinker& linker, const Options& options, bool& allOk) {
  std::vector<std::u16string> loaded;
  for (const std::u16string& module : options.modules) {
    if (!linker.loadModule(module.c_str(), false)) {
      std::fflush(stdout);
      std::fprintf(stderr, "not loaded: %s\n", utf8(linker.lastError()).c_str());
      allOk = false;
      continue;
    }
    loaded.push_back(module);
    if (!options.quiet) {
      std::printf("loaded:     %s%s%s\n", utf8(module).c_str(), linker.isAppMDIAware(module.c_str()) ? " (MDI-aware)" : "",
                  linker.isApplicationLocked(module.c_str()) ? " (locked)" : "");
    }
  }
  return loaded;
}

void unloadModules(AcRxDynamicLinker& linker, const Options& options, const std::vector<std::u16string>& loaded,
                   bool& allOk) {
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    // A module that keeps itself locked stays until the host ends, as on the host; that is no failure.
    if (linker.isApplicationLocked(it->c_str())) {
      if (!options.quiet) std::printf("kept:       %s (locked)\n", utf8(*it).c_str());
      continue;
    }
    if (!linker.unloadModule(it->c_str(), false)) {
      std::fflush(stdout);
      std::fprintf(stderr, "not unloaded: %s\n", utf8(linker.lastError()).c_str());
      allOk = false;
      continue;
    }
    if (!options.quiet) std::printf("unloaded:   %s\n", utf8(*it).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArguments(argc, argv, options)) {
    printUsage(stderr, argv[0]);
    return kExitUsage;
  }
  if (options.help) {
    printUsage(stdout, argv[0]);
    return kExitOk;
  }
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  bool allOk = true;
  std::vector<std::u16string> loaded = loadModules(*linker, options, allOk);
  std::fflush(stdout);
  unloadModules(*linker, options, loaded, allOk);
  return allOk ? kExitOk : kExitFailed;
}
