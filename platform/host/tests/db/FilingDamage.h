#pragma once
// The damage test of an entity's field reader, behind the drawing's checksum: every prefix of the
// fields the entity writes is refused, and with any byte changed the reader either refuses or gives an
// entity that `ask` can question without harm (the sanitizers watch).
#include <gtest/gtest.h>

#include <vector>

#include "dbfiler.h"
#include "dbmain.h"

template <class T, class Ask>
void rvCheckDamagedFields(const AcDbObjectId& id, Ask ask) {
  T* original = nullptr;
  ASSERT_EQ(acdbOpenObject(original, id, AcDb::kForRead), Acad::eOk);
  AcDbBinaryDwgFiler out;
  ASSERT_EQ(original->dwgOutFields(&out), Acad::eOk);
  original->close();
  const std::vector<Adesk::UInt8> bytes(out.data(), out.data() + out.size());
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    AcDbBinaryDwgFiler in(bytes.data(), cut);
    T fresh;
    EXPECT_NE(fresh.dwgInFields(&in), Acad::eOk) << cut;
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (Adesk::UInt8 flip : {Adesk::UInt8(0x01), Adesk::UInt8(0x80), Adesk::UInt8(0xFF)}) {
      std::vector<Adesk::UInt8> bad = bytes;
      bad[i] ^= flip;
      AcDbBinaryDwgFiler in(bad.data(), bad.size());
      T fresh;
      if (fresh.dwgInFields(&in) == Acad::eOk) ask(fresh);
    }
  }
}
