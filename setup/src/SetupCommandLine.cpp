// The parsers of the setup program's command line. Every parser but GetOperation begins at the second
// token: the first one is the operation switch.
#include <functional>

#include "SetupContext.h"
#include "SetupTexts.h"

namespace {

// Names of switches longer than this end the scans of switches.
constexpr size_t kMaxSwitchName = 258;
// Tokens longer than this end the collection of properties.
constexpr size_t kMaxPropertyToken = 1038;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSwitchStart(char c) { return c == '/' || c == '-'; }

size_t tokenLength(const SetupToken& token) { return token.last - token.start + 1; }

// Calls visit(token) for each token after the first until it answers false.
void forEachOption(const std::string& line, const std::function<bool(const SetupToken&)>& visit) {
  SetupToken token;
  if (NextToken(line, 0, token) != ERROR_SUCCESS) return;
  while (NextToken(line, token.last + 1, token) == ERROR_SUCCESS)
    if (!visit(token)) return;
}

// The name of a switch token (without its "/" or "-"); false for a token that is no switch.
bool switchName(const std::string& line, const SetupToken& token, std::string& name) {
  if (!isSwitchStart(line[token.start])) return false;
  name = line.substr(token.start + 1, token.last - token.start);
  return true;
}

bool isNamed(const std::string& name, const char* wanted) { return lstrcmpiA(name.c_str(), wanted) == 0; }

// The path of a log switch from `from`, one separator after its name: the rest of the line, blanks and
// all; a path in quotes is what they enclose (up to the line's end when the closing quote is missing),
// since a file name cannot hold a quote.
std::string logPathAt(const std::string& line, size_t from) {
  if (from >= line.size()) return std::string();
  size_t open = from;
  while (open < line.size() && isBlank(line[open])) ++open;
  if (open == line.size() || line[open] != '"') return line.substr(from);
  const size_t close = line.find('"', open + 1);
  return line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

}  // namespace

DWORD NextToken(const std::string& text, size_t from, SetupToken& token) {
  size_t i = from;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i >= text.size()) return kNoMoreTokens;
  token.start = i;
  token.quoted = false;
  auto quotedTo = [&](size_t after) {
    token.quoted = true;
    const size_t quote = text.find('"', after);
    token.last = quote == std::string::npos ? text.size() - 1 : quote;
    return ERROR_SUCCESS;
  };
  if (text[i] == '"') return quotedTo(i + 1);
  for (; i < text.size() && !isBlank(text[i]); ++i)
    if (text[i] == '=' && i + 1 < text.size() && text[i + 1] == '"') return quotedTo(i + 2);
  token.last = i - 1;
  return ERROR_SUCCESS;
}

int GetOperation(const char* text) {
  const std::string line = text ? text : "";
  SetupToken token;
  if (NextToken(line, 0, token) != ERROR_SUCCESS) return kSetupInstall;
  if (token.quoted || tokenLength(token) != 2 || !isSwitchStart(line[token.start])) return kSetupUsage;
  const char kind = line[token.start + 1];
  if (kind == 'i') return kSetupInstall;
  if (kind == 'a' || kind == 'A') return kSetupAdministrative;
  return kSetupUsage;
}

int GetUILevel(const char* text) {
  const std::string line = text ? text : "";
  int level = kUILevelFull;
  forEachOption(line, [&](const SetupToken& token) {
    std::string name;
    if (!switchName(line, token, name)) return true;
    if (name.size() > kMaxSwitchName) return false;
    if (isNamed(name, "quiet")) level = kUILevelNone;
    else if (isNamed(name, "passive")) level = kUILevelPassive;
    return level == kUILevelFull;
  });
  return level;
}

void ParseLogSwitches(CSetupContext& context, const char* text) {
  const std::string line = text ? text : "";
  forEachOption(line, [&](const SetupToken& token) {
    std::string name;
    if (!switchName(line, token, name)) return true;
    if (name.size() > kMaxSwitchName) return false;
    if (isNamed(name, "skiprunas")) {
      context.skipElevation = 1;
    } else if (isNamed(name, "log")) {
      // The scan goes on over the words of the path.
      context.logPath = logPathAt(line, token.last + 2);
    }
    return true;
  });
}

void CollectProperties(const char* text, std::string& properties) {
  const std::string line = text ? text : "";
  properties.clear();
  bool logSwitchesSeen = true;  // whether ParseLogSwitches still scans at this token
  forEachOption(line, [&](const SetupToken& token) {
    std::string name;
    if (switchName(line, token, name)) {
      if (name.size() > kMaxSwitchName) logSwitchesSeen = false;
      // Everything after a log switch is its path.
      return !(logSwitchesSeen && isNamed(name, "log"));
    }
    if (tokenLength(token) > kMaxPropertyToken) return false;
    const std::string word = line.substr(token.start, tokenLength(token));
    if (word.find('=') != std::string::npos) properties += word + ' ';
    return true;
  });
  const size_t first = properties.find_first_not_of(" \t\r\n");
  const size_t last = properties.find_last_not_of(" \t\r\n");
  properties = first == std::string::npos ? std::string() : properties.substr(first, last - first + 1);
}

int GetAdminTarget(std::string& target, const char* text) {
  const std::string line = text ? text : "";
  SetupToken first, second, more;
  if (NextToken(line, 0, first) != ERROR_SUCCESS || NextToken(line, first.last + 1, second) != ERROR_SUCCESS)
    return ERROR_BAD_ARGUMENTS;
  if (NextToken(line, second.last + 1, more) == ERROR_SUCCESS) return ERROR_BAD_ARGUMENTS;
  target.clear();
  for (size_t i = second.start; i <= second.last; ++i)
    if (line[i] != '"') target += line[i];
  return ERROR_SUCCESS;
}

void ShowUsage() {
  MessageBoxA(nullptr, LoadResString(IDS_USAGE).c_str(), LoadResString(IDS_USAGE_CAPTION).c_str(),
              MB_OK | MB_ICONINFORMATION);
}
