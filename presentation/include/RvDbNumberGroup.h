#pragma once
// RvDbNumberGroup: the common part of the named groups of definition numbers (quantity groups,
// semantic property groups): an ordered list of numbers, each at most once, moved up and down for
// display and filed after the styled-object fields as a version and the host's integer-array filing.
// The registry the numbers come from is not consulted.
#include "RvDbStyleObject.h"
#include "dbfiler.h"
#include "dbintar.h"
#include "gedwgio.h"

template <class Definition>
class RvDbNumberGroup : public RvDbStyleObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  int count() const {
    assertReadEnabled();
    return mNumbers.length();
  }
  // The index must be valid.
  int at(int index) const {
    assertReadEnabled();
    return mNumbers.at(index);
  }
  // False when the number is already listed.
  bool append(int number) {
    assertWriteEnabled();
    if (mNumbers.contains(number)) return false;
    mNumbers.append(number);
    return true;
  }
  bool append(const Definition* definition) { return definition && append(definition->number()); }
  bool isExist(int number) const {
    assertReadEnabled();
    return mNumbers.contains(number);
  }
  // An index outside the list changes nothing.
  void removeAt(int index) {
    assertWriteEnabled();
    if (mNumbers.isValid(index)) mNumbers.removeAt(index);
  }
  void removeAll() {
    assertWriteEnabled();
    mNumbers.removeAll();
  }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    assertReadEnabled();
    const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeUInt32(kCurrentVersionNumber);
    AcGeDwgIO::outFields(filer, mNumbers);
    return filer->filerStatus();
  }
  // A newer version gives 301; a damaged list leaves the group empty.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    assertWriteEnabled();
    Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 version = 0;
    if (filer->readUInt32(&version) != Acad::eOk) {
      es = filer->filerStatus();
      return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
    }
    if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
    mNumbers.removeAll();
    if (version != kCurrentVersionNumber) return filer->filerStatus();
    AcDbIntArray numbers;
    if ((es = AcGeDwgIO::inFields(filer, numbers)) != Acad::eOk) return es;
    mNumbers = numbers;
    return filer->filerStatus();
  }

protected:
  RvDbNumberGroup() = default;
  RvDbNumberGroup(const RvDbNumberGroup& other) : RvDbStyleObject(other), mNumbers(other.mNumbers) {}
  RvDbNumberGroup& operator=(const RvDbNumberGroup& other) {
    if (this == &other) return *this;
    RvDbStyleObject::operator=(other);
    mNumbers = other.mNumbers;
    return *this;
  }
  // False at the first position (the index is a valid one).
  bool moveUp(int index) {
    assertWriteEnabled();
    if (index <= 0 || index >= mNumbers.length()) return false;
    mNumbers.swap(index, index - 1);
    return true;
  }
  // False at the last position (the index is a valid one).
  bool moveDown(int index) {
    assertWriteEnabled();
    if (index < 0 || index + 1 >= mNumbers.length()) return false;
    mNumbers.swap(index, index + 1);
    return true;
  }

private:
  AcDbIntArray mNumbers;
};
