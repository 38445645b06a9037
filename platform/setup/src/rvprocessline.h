#pragma once
// Windows command lines: how a program's name and arguments are split from one and joined into one.
#include <string>
#include <vector>

namespace rvProcessLine {
// The program's name: the first token, in double quotes (without them) or up to the first blank or tab.
std::string programToken(const std::string& line);
// The arguments as Windows programs split a command line: the program's name as above, then arguments
// separated by blanks and tabs, double quotes grouping ("" inside quotes is one quote), 2n backslashes
// before a quote giving n, 2n+1 giving n and a literal quote, other backslashes taken as they are.
std::vector<std::string> splitCommandLine(const std::string& line);
// Arguments joined as they are typed at a Windows prompt: one with blanks or tabs in double quotes, of a
// NAME=value argument only its value.
std::string joinArguments(const std::vector<std::string>& arguments);
// The non-empty parts of a list.
std::vector<std::string> splitList(const std::string& list, char separator);
}  // namespace rvProcessLine
