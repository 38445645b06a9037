#include "DbKeptGroups.h"

#include <string>

#include "DbDxf.h"

Acad::ErrorStatus rvdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* rb);
Acad::ErrorStatus rvdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& out);

namespace rvdb {

Acad::ErrorStatus KeptGroups::dxfIn(AcDbDxfFiler* filer, const ACHAR* fieldsMarker) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  resbuf rb;
  while (!(fieldsMarker && dxfAtDwgFields(filer, fieldsMarker)) && filer->readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == AcDb::kDxfStart) {
      filer->pushBackItem();
      break;
    }
    *tail = dxfResbufCopy(rb);
    if (!*tail) {
      acutRelRb(head);
      return Acad::eOutOfMemory;
    }
    tail = &(*tail)->rbnext;
  }
  const Acad::ErrorStatus es = filer->filerStatus() == Acad::eEndOfFile ? Acad::eOk : filer->filerStatus();
  if (es != Acad::eOk) {
    acutRelRb(head);
    return es;
  }
  // Markers alone are what an empty object writes: nothing is kept of them.
  bool markersOnly = true;
  for (const resbuf* p = head; p; p = p->rbnext) markersOnly = markersOnly && p->restype == AcDb::kDxfSubclass;
  if (markersOnly) {
    acutRelRb(head);
    head = nullptr;
  }
  acutRelRb(mChain);
  mChain = head;
  return Acad::eOk;
}

Acad::ErrorStatus KeptGroups::dxfOut(AcDbDxfFiler* filer, std::initializer_list<const ACHAR*> markers) const {
  if (!mChain)
    for (const ACHAR* marker : markers) filer->writeString(AcDb::kDxfSubclass, marker);
  for (const resbuf* rb = mChain; rb; rb = rb->rbnext) filer->writeResBuf(*rb);
  return filer->filerStatus();
}

Acad::ErrorStatus KeptGroups::dwgIn(AcDbDwgFiler* filer) {
  resbuf* chain = nullptr;
  const Acad::ErrorStatus es = rvdbReadResbufChain(filer, chain);
  if (es != Acad::eOk) {
    acutRelRb(chain);
    return es;
  }
  acutRelRb(mChain);
  mChain = chain;
  return Acad::eOk;
}

Acad::ErrorStatus KeptGroups::dwgOut(AcDbDwgFiler* filer) const { return rvdbWriteResbufChain(filer, mChain); }

void KeptGroups::forEachIn(const ACHAR* marker, const std::function<void(const resbuf&)>& take) const {
  bool inside = false;
  for (const resbuf* rb = mChain; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfSubclass) {
      inside = rb->resval.rstring && std::u16string(rb->resval.rstring) == marker;
      continue;
    }
    if (inside) take(*rb);
  }
}

}  // namespace rvdb
