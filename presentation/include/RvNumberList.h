#pragma once
// RvNumberList: an ordered list of definition numbers, each at most once, as the quantity and semantic
// groups keep them; moved up and down for display, filed as the host files an integer array.
#include "dbfiler.h"
#include "dbintar.h"
#include "gedwgio.h"

class RvNumberList {
public:
  int count() const { return mNumbers.length(); }
  int at(int index) const { return mNumbers.at(index); }
  bool contains(int number) const { return mNumbers.contains(number); }
  // False when the number is already listed.
  bool append(int number) {
    if (contains(number)) return false;
    mNumbers.append(number);
    return true;
  }
  // False at the first position; the index is a valid one otherwise.
  bool moveUp(int index) {
    if (index <= 0 || index >= count()) return false;
    mNumbers.swap(index, index - 1);
    return true;
  }
  bool moveDown(int index) {
    if (index < 0 || index + 1 >= count()) return false;
    mNumbers.swap(index, index + 1);
    return true;
  }
  // An index outside the list changes nothing.
  void removeAt(int index) {
    if (mNumbers.isValid(index)) mNumbers.removeAt(index);
  }
  void removeAll() { mNumbers.removeAll(); }

  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const { return AcGeDwgIO::outFields(filer, mNumbers); }
  // A damaged list leaves the list as it was.
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer) {
    AcDbIntArray numbers;
    const Acad::ErrorStatus es = AcGeDwgIO::inFields(filer, numbers);
    if (es == Acad::eOk) mNumbers = numbers;
    return es;
  }

private:
  AcDbIntArray mNumbers;
};
