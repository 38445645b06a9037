// Splitting and joining Windows command lines.
#include "rvprocessline.h"

namespace {

bool isLineBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

namespace rvProcessLine {

std::string programToken(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && isLineBlank(line[i])) ++i;
  if (i < line.size() && line[i] == '"') {
    const size_t close = line.find('"', i + 1);
    return line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
  }
  size_t end = i;
  while (end < line.size() && !isLineBlank(line[end])) ++end;
  return line.substr(i, end - i);
}

std::vector<std::string> splitCommandLine(const std::string& line) {
  std::vector<std::string> arguments;
  size_t i = 0;
  while (i < line.size() && isLineBlank(line[i])) ++i;
  if (i == line.size()) return arguments;
  // The program's name knows no escapes.
  if (line[i] == '"') {
    const size_t close = line.find('"', i + 1);
    arguments.push_back(line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
    i = close == std::string::npos ? line.size() : close + 1;
  } else {
    const size_t start = i;
    while (i < line.size() && !isLineBlank(line[i])) ++i;
    arguments.push_back(line.substr(start, i - start));
  }
  while (true) {
    while (i < line.size() && isLineBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string argument;
    bool quoted = false;
    while (i < line.size() && (quoted || !isLineBlank(line[i]))) {
      if (line[i] == '\\') {
        size_t backslashes = 0;
        while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
        if (i < line.size() && line[i] == '"') {
          argument.append(backslashes / 2, '\\');
          if (backslashes % 2 == 1) {
            argument += '"';
            ++i;
          }
        } else {
          argument.append(backslashes, '\\');
        }
        continue;
      }
      if (line[i] == '"') {
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          argument += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      argument += line[i++];
    }
    arguments.push_back(argument);
  }
  return arguments;
}

std::string joinArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t n = 0; n < arguments.size(); ++n) {
    std::string argument = arguments[n];
    if (argument.find_first_of(" \t") != std::string::npos) {
      const size_t equal = argument.find('=');
      const bool property = n > 0 && equal != std::string::npos && argument.find_first_of(" \t\"") > equal;
      argument =
          property ? argument.substr(0, equal + 1) + '"' + argument.substr(equal + 1) + '"' : '"' + argument + '"';
    }
    if (n > 0) line += ' ';
    line += argument;
  }
  return line;
}

std::vector<std::string> splitList(const std::string& list, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(separator, start);
    if (end == std::string::npos) end = list.size();
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace rvProcessLine
