#pragma once
// Reading a DWG filer's text item into a text of the caller's (CString, std::u16string): the buffer the
// filer made is released here.
#include "acutads.h"
#include "dbfiler.h"

// True with the text read; false, the text left as it was, when the read failed (the filer's status
// tells why).
template <class Text>
bool rvdbReadDwgText(AcDbDwgFiler* filer, Text& text) {
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  if (es == Acad::eOk) text = buffer != nullptr ? buffer : u"";
  if (buffer != nullptr) acutDelBuffer(buffer);
  return es == Acad::eOk;
}
