#pragma once
// The demonstration's modules as the build lists them in bin/civil<family>.modules (RV_DEMO_MODULES of
// the demonstration's CMakeLists.txt), so that a module joins every demonstration test by its entry there.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../platform/host/tests/rx/RunHostProgram.h"

namespace demomodules {

// The module files in load order, without folder; the command module, listed last, only when asked for.
inline std::vector<std::string> files(bool withCommandModule) {
  std::ifstream in(hostprogram::binFolder() / ("civil" + hostprogram::kSfx + ".modules"));
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  if (!withCommandModule && !names.empty()) names.pop_back();
  return names;
}

// The same as arguments of the host program, each after a space.
inline std::string arguments(bool withCommandModule) {
  std::string list;
  for (const std::string& file : files(withCommandModule)) list += " " + file;
  return list;
}

}  // namespace demomodules
