#include "acutads.h"
#include "dbcolor.h"
#include "dbfiler.h"

namespace {
// Reads a string into text and releases the filer's buffer; false when the read failed.
bool readColorText(AcDbDwgFiler* filer, std::u16string& text) {
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  if (es == Acad::eOk && buffer) text = buffer;
  if (buffer) acutDelBuffer(buffer);
  return es == Acad::eOk;
}

Acad::ErrorStatus colorReadFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}
}  // namespace

Acad::ErrorStatus AcCmColor::dwgOut(AcDbDwgFiler* filer) const {
  if (!filer) return Acad::eNullObjectPointer;
  filer->writeUInt32(getRGBM());
  filer->writeString(colorName());
  filer->writeString(bookName());
  return filer->filerStatus();
}

Acad::ErrorStatus AcCmColor::dwgIn(AcDbDwgFiler* filer) {
  if (!filer) return Acad::eNullObjectPointer;
  Adesk::UInt32 rgbm = 0;
  std::u16string name, book;
  if (filer->readUInt32(&rgbm) != Acad::eOk) return colorReadFailure(filer);
  if (!readColorText(filer, name) || !readColorText(filer, book)) return colorReadFailure(filer);
  AcCmColor read;
  const Acad::ErrorStatus es = read.setRGBM(rgbm);
  if (es != Acad::eOk) return es;
  read.setNames(name.c_str(), book.c_str());
  *this = read;
  return Acad::eOk;
}
