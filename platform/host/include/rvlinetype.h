#pragma once
// Line type files (.lin): Windows-1251 text of definitions, each a header line "*NAME,description"
// followed by a pattern line "A,dash,dash,...". Lengths are positive for dashes, negative for gaps, 0 for
// dots. Comment lines start with ";"; a pattern element in brackets (a text or shape) is skipped.
#include <string>
#include <string_view>
#include <vector>

struct RvLinetypeDefinition {
  std::u16string name;
  std::u16string description;
  std::vector<double> dashes;
};

// The most dashes a line type keeps; a longer pattern is refused.
constexpr size_t kRvLinetypeMaxDashes = 12;

// Every well-formed definition of the file's bytes, in file order. A header without a pattern line, a
// pattern with an element that is no number or with too many dashes, and a header without a name are
// skipped; a last line without a line break is read like any other.
std::vector<RvLinetypeDefinition> rvReadLinetypeFile(std::string_view bytes);
