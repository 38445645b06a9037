#pragma once
// The host stand-in's editor fixture (a new drawing as the current document, empty input and records,
// the text window kept in `window`) with the text window's output at hand.
#include <string>

#include "../../../platform/host/tests/edinput/EditorFixture.h"

class InteractiveFixture : public EditorFixture {
protected:
  std::string output() const { return window.str(); }
  static std::string utf8(const std::u16string& s) { return rv::toUtf8(s); }
};
