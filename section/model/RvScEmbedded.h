#pragma once
// The open-state checks of a set embedded in another object (a cross section's label sets, a view's
// style set): the holder's when there is one, so that a change of the set is a change of the holder;
// the set's own as a database object when there is none.
#include "dbmain.h"

namespace rvscembed {

inline void assertRead(const AcDbObject* holder, const AcDbObject& self) {
  if (holder != nullptr) {
    holder->assertReadEnabled();
  } else {
    self.AcDbObject::assertReadEnabled();
  }
}

inline void assertWrite(AcDbObject* holder, AcDbObject& self, bool autoUndo, bool recordModified) {
  if (holder != nullptr) {
    holder->assertWriteEnabled(autoUndo, recordModified);
  } else {
    self.AcDbObject::assertWriteEnabled(autoUndo, recordModified);
  }
}

}  // namespace rvscembed
