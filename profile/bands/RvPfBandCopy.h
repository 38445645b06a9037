#pragma once
// Copying band styles that keep label layouts of their own (the horizontal and vertical geometry
// bands): the clone is a full copy, and copyFrom takes only an object of the same class.
#include <memory>

#include "rxobject.h"

namespace rvpf_band_copy {

// A new copy of the band style; the caller owns it.
template <class Band>
AcRxObject* cloneOf(const Band& band) {
  return std::make_unique<Band>(band).release();
}

// Assigns another band style of the same class: eNullObjectPointer for null, eNotThatKindOfClass (and
// nothing copied) for an object of another class.
template <class Band>
Acad::ErrorStatus assignFrom(Band& target, const AcRxObject* other) {
  if (other == nullptr) return Acad::eNullObjectPointer;
  const Band* source = Band::cast(other);
  if (source == nullptr) return Acad::eNotThatKindOfClass;
  target = *source;
  return Acad::eOk;
}
}  // namespace rvpf_band_copy
