// msiexec.exe: the Windows Installer's command-line front end, over the installer of this machine. It
// takes the options that installers of prerequisites pass: /i, /a or /x with a package (for /x also an
// installed product's code), /q, /qn, /qb, /qr, /qf or /passive, /norestart and /forcerestart, /l or
// /log (with any letters after /l) followed by a log file, and PROPERTY=Value pairs. It ends with the
// installer's result as its exit code; a command line it does not understand ends with 1639.
#include <string>
#include <vector>

#include "../src/rvprocessline.h"
#include "rvinstaller.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

bool isOption(const std::string& argument, const char* name) {
  return argument.size() > 1 && (argument[0] == '/' || argument[0] == '-') &&
         lstrcmpiA(argument.c_str() + 1, name) == 0;
}

bool startsWithOption(const std::string& argument, char letter) {
  return argument.size() > 1 && (argument[0] == '/' || argument[0] == '-') && (argument[1] | 0x20) == letter;
}

struct MsiexecRun {
  char action = 0;  // 'i', 'a' or 'x'; 0 until an action is given
  std::string package;
  int uiLevel = INSTALLUILEVEL_FULL;
  std::string logFile;
  std::vector<std::string> properties;
};

bool parseRun(const std::vector<std::string>& arguments, MsiexecRun& run) {
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (isOption(a, "i") || isOption(a, "package") || isOption(a, "a") || isOption(a, "x") ||
        isOption(a, "uninstall")) {
      if (run.action != 0 || i + 1 == arguments.size()) return false;
      run.action = isOption(a, "a") ? 'a' : (isOption(a, "x") || isOption(a, "uninstall")) ? 'x' : 'i';
      run.package = arguments[++i];
    } else if (isOption(a, "q") || isOption(a, "qn")) {
      run.uiLevel = INSTALLUILEVEL_NONE;
    } else if (isOption(a, "qb")) {
      run.uiLevel = INSTALLUILEVEL_BASIC;
    } else if (isOption(a, "qr")) {
      run.uiLevel = INSTALLUILEVEL_REDUCED;
    } else if (isOption(a, "qf")) {
      run.uiLevel = INSTALLUILEVEL_FULL;
    } else if (isOption(a, "passive")) {
      run.uiLevel = INSTALLUILEVEL_BASIC | INSTALLUILEVEL_PROGRESSONLY;
    } else if (isOption(a, "norestart")) {
      run.properties.push_back("REBOOT=ReallySuppress");
    } else if (isOption(a, "forcerestart")) {
      run.properties.push_back("REBOOT=Force");
    } else if (startsWithOption(a, 'l')) {
      if (i + 1 == arguments.size()) return false;
      run.logFile = arguments[++i];
    } else if (a.find('=') != std::string::npos && a[0] != '/' && a[0] != '-') {
      run.properties.push_back(a);
    } else {
      return false;
    }
  }
  return run.action != 0;
}

UINT runInstaller(MsiexecRun& run) {
  rvInstaller::setInternalUI(static_cast<INSTALLUILEVEL>(run.uiLevel), nullptr);
  if (!run.logFile.empty()) rvInstaller::enableLog(0x1FDF, run.logFile.c_str(), 0);
  std::string package = run.package;
  if (run.action == 'x') {
    // A product's code names the package it was installed from.
    rvInstaller::Product installed;
    if (rvInstaller::findProduct(package, installed)) package = rv::toCp1251(rv::fromUtf8(installed.source));
    run.properties.push_back("REMOVE=ALL");
  } else if (run.action == 'a') {
    run.properties.push_back("ACTION=ADMIN");
  }
  std::vector<std::string> words{""};
  words.insert(words.end(), run.properties.begin(), run.properties.end());
  std::string properties = rvProcessLine::joinArguments(words);
  if (!properties.empty() && properties[0] == ' ') properties.erase(0, 1);
  return rvInstaller::installProduct(package.c_str(), properties.c_str());
}

}  // namespace

int main() {
  MsiexecRun run;
  const std::vector<std::string> arguments = rvProcessLine::splitCommandLine(GetCommandLineA());
  ExitProcess(parseRun(arguments, run) ? runInstaller(run) : ERROR_INVALID_COMMAND_LINE);
}
