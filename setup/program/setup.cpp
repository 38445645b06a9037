// The setup program: its arguments as the one command-line text that Windows hands a program, then the
// main routine.
#include <string>

#include "SetupMain.h"
#include "rvmessagebox.h"
#include "rvtext.h"

namespace {

// Arguments rejoined as a Windows command line is typed: one with blanks is quoted, a property's value
// alone (NAME="a b").
std::string commandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    std::string argument = rv::toCp1251(rv::fromUtf8(argv[i]));
    if (argument.find_first_of(" \t") != std::string::npos) {
      const size_t equal = argument.find('=');
      const bool property = equal != std::string::npos && argument.find_first_of(" \t\"") > equal;
      argument = property ? argument.substr(0, equal + 1) + '"' + argument.substr(equal + 1) + '"' : '"' + argument + '"';
    }
    if (!line.empty()) line += ' ';
    line += argument;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  // What the message boxes say is written to standard error, as there is no screen.
  rvMessageBoxes::setEcho(true);
  return SetupMain(commandLineOf(argc, argv).c_str());
}
