// The setup program: COM and the common controls initialised, the main routine run with the command-line
// text that follows the program's name, and its result as the process's exit code.
#include "SetupMain.h"
#include "commctrl.h"
#include "objbase.h"
#include "rvmessagebox.h"

namespace {

// The text after the program's name and the blanks that follow it, as Windows hands it to WinMain.
const char* argumentsOf(const char* line) {
  const char* at = line;
  if (*at == '"') {
    ++at;
    while (*at && *at != '"') ++at;
    if (*at == '"') ++at;
  } else {
    while (*at && *at != ' ' && *at != '\t') ++at;
  }
  while (*at == ' ' || *at == '\t') ++at;
  return at;
}

}  // namespace

int main() {
  // What the message boxes say is written to standard error, as there is no screen.
  rvMessageBoxes::setEcho(true);
  CoInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  const int result = SetupMain(argumentsOf(GetCommandLineA()));
  CoUninitialize();
  ExitProcess(UINT(result));
}
