#pragma once
// The display components of the corridor styles, made from a table of names, colours and visibility.
// Readers complete a list that holds fewer components than the table (a style of an earlier layout, or
// a record filed short), so that every component the accessors address exists.
#include <cstddef>
#include <memory>
#include <vector>

#include "RvCmColor.h"
#include "RvRsDisplayStyle.h"

struct RvCrComponentRow {
  const ACHAR* name;
  int colorIndex;  // -1: the colour of a new component
  bool visible;
};

template <size_t N>
void rvcrCompleteDisplays(std::vector<std::unique_ptr<RvRsDisplayStyle>>& list, const RvCrComponentRow (&rows)[N],
                          AcDbObject* owner) {
  for (size_t i = list.size(); i < N; ++i) {
    auto component = std::make_unique<RvRsDisplayStyle>(rows[i].name, owner, rows[i].visible, false);
    if (rows[i].colorIndex >= 0) {
      RvCmColor color;
      color.setColorIndex(static_cast<Adesk::UInt16>(rows[i].colorIndex));
      component->setColor(color);
    }
    list.push_back(std::move(component));
  }
}

template <size_t N>
void rvcrCompleteHatches(std::vector<std::unique_ptr<RvRsDisplayHatchStyle>>& list, const ACHAR* const (&names)[N],
                         AcDbObject* owner) {
  for (size_t i = list.size(); i < N; ++i) list.push_back(std::make_unique<RvRsDisplayHatchStyle>(names[i], owner));
}
