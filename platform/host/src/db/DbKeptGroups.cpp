#include "DbKeptGroups.h"

#include <cmath>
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
    // A code DXF gives no value (a y without its x, a code between the ranges) is a damaged one, whose
    // value a kept group would not hold.
    if (AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kNone) {
      acutRelRb(head);
      return filer->setError(Acad::eInvalidDxfCode, u"\nError: group code %d is no code of DXF's", int(rb.restype));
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
  // Its subclass markers and its pointers (filed as ids) are its own.
  if (es != Acad::eOk || !dxfKeptChainSound(chain, true)) {
    acutRelRb(chain);
    return es != Acad::eOk ? es : Acad::eFilerError;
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

void KeptGroups::changeEachIn(const ACHAR* marker, const std::function<void(resbuf&)>& change) {
  bool inside = false;
  for (resbuf* rb = mChain; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfSubclass) {
      inside = rb->resval.rstring && std::u16string(rb->resval.rstring) == marker;
      continue;
    }
    if (inside) change(*rb);
  }
}

bool KeptGroups::addIn(const ACHAR* marker, int code, const AcGePoint3d& value) {
  resbuf* last = nullptr;  // the subclass's last group (its marker where it has none)
  bool inside = false;
  for (resbuf* rb = mChain; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfSubclass) {
      inside = rb->resval.rstring && std::u16string(rb->resval.rstring) == marker;
      if (inside) last = rb;
      continue;
    }
    if (inside && rb->restype == code) return true;
    if (inside) last = rb;
  }
  if (!last) return false;
  resbuf* added = acutNewRb(code);
  if (!added) return false;
  for (unsigned k = 0; k < 3; ++k) added->resval.rpoint[k] = value[k];
  added->rbnext = last->rbnext;
  last->rbnext = added;
  return true;
}

bool KeptGroups::transformIn(const ACHAR* marker, const std::vector<RvDbGroupRole>& roles, const AcGeMatrix3d& xform) {
  // Directions first, so that nothing changes when one would be flattened.
  bool flat = false;
  size_t index = 0;
  forEachIn(marker, [&](const resbuf& rb) {
    const RvDbGroupRole role = index < roles.size() ? roles[index] : RvDbGroupRole::kKept;
    ++index;
    if (role == RvDbGroupRole::kDirection && AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kPoint &&
        !dxfVector(rb).isZeroLength())
      flat = flat || AcGeVector3d(dxfVector(rb)).transformBy(xform).isZeroLength();
  });
  if (flat) return false;
  const double scale = xform.scale();
  std::vector<resbuf*> matrix;  // the values of a block's transformation, as they come
  index = 0;
  changeEachIn(marker, [&](resbuf& rb) {
    RvDbGroupRole role = index < roles.size() ? roles[index] : RvDbGroupRole::kKept;
    ++index;
    // A role that does not fit the group's value (a damaged file's) leaves it as read.
    const AcDbResbuf::ValueKind kind = AcDbResbuf::kindOfCode(rb.restype);
    const bool real = role == RvDbGroupRole::kLength || role == RvDbGroupRole::kAngle || role == RvDbGroupRole::kMatrix;
    if (kind != (real ? AcDbResbuf::ValueKind::kReal : AcDbResbuf::ValueKind::kPoint)) role = RvDbGroupRole::kKept;
    auto put = [&](const AcGePoint3d& p) {
      for (unsigned k = 0; k < 3; ++k) rb.resval.rpoint[k] = p[k];
    };
    switch (role) {
      case RvDbGroupRole::kPoint: put(dxfPoint(rb).transformBy(xform)); break;
      case RvDbGroupRole::kVector: put(AcGePoint3d::kOrigin + dxfVector(rb).transformBy(xform)); break;
      case RvDbGroupRole::kDirection: {
        AcGeVector3d v = dxfVector(rb).transformBy(xform);
        put(AcGePoint3d::kOrigin + (v.isZeroLength() ? v : v.normal()));
        break;
      }
      case RvDbGroupRole::kLength: rb.resval.rreal *= scale; break;
      case RvDbGroupRole::kScale:
        for (unsigned k = 0; k < 3; ++k) rb.resval.rpoint[k] *= scale;
        break;
      case RvDbGroupRole::kAngle: {
        const AcGeVector3d v = AcGeVector3d(std::cos(rb.resval.rreal), std::sin(rb.resval.rreal), 0).transformBy(xform);
        if (!v.isZeroLength()) rb.resval.rreal = std::atan2(v.y, v.x);
        break;
      }
      case RvDbGroupRole::kMatrix:
        matrix.push_back(&rb);
        if (matrix.size() == 16) {
          AcGeMatrix3d block;
          for (int k = 0; k < 16; ++k) block.entry[k / 4][k % 4] = matrix[size_t(k)]->resval.rreal;
          const AcGeMatrix3d moved = xform * block;
          for (int k = 0; k < 16; ++k) matrix[size_t(k)]->resval.rreal = moved.entry[k / 4][k % 4];
          matrix.clear();
        }
        break;
      case RvDbGroupRole::kKept: break;
    }
  });
  return true;
}

}  // namespace rvdb

// --- the classes kept by their groups ----------------------------------------------------------------

namespace {
constexpr Adesk::UInt32 kKeptGroupsVersion = 1;
}  // namespace

template <class Base>
RvDbKeptGroups<Base>::RvDbKeptGroups(const ACHAR* marker)
    : mMarker(marker), mGroups(std::make_unique<rvdb::KeptGroups>()) {}
template <class Base>
RvDbKeptGroups<Base>::~RvDbKeptGroups() = default;

template <class Base>
void RvDbKeptGroups<Base>::forEachGroup(const std::function<void(const resbuf&)>& take) const {
  mGroups->forEachIn(mMarker, take);
}

template <class Base>
Acad::ErrorStatus RvDbKeptGroups<Base>::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = Base::dwgInFields(f);
  Adesk::UInt32 v = 0;
  if (es != Acad::eOk || f->readUInt32(&v) != Acad::eOk) return es != Acad::eOk ? es : f->filerStatus();
  return v > kKeptGroupsVersion ? Acad::eMakeMeProxy : mGroups->dwgIn(f);
}
template <class Base>
Acad::ErrorStatus RvDbKeptGroups<Base>::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = Base::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kKeptGroupsVersion);
  return mGroups->dwgOut(f);
}
template <class Base>
Acad::ErrorStatus RvDbKeptGroups<Base>::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = Base::dxfInFields(filer);
  return es == Acad::eOk ? mGroups->dxfIn(filer) : es;
}
template <class Base>
Acad::ErrorStatus RvDbKeptGroups<Base>::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = Base::dxfOutFields(filer);
  return es == Acad::eOk ? mGroups->dxfOut(filer, {mMarker}) : es;
}

template class RvDbKeptGroups<AcDbObject>;
template class RvDbKeptGroups<AcDbEntity>;

std::vector<AcGePoint3d> RvDbKeptGroupsEntity::keptPoints() const {
  const std::vector<RvDbGroupRole> roles = groupRoles();
  std::vector<AcGePoint3d> points;
  size_t index = 0;
  forEachGroup([&](const resbuf& rb) {
    if (index < roles.size() && roles[index] == RvDbGroupRole::kPoint) points.push_back(rvdb::dxfPoint(rb));
    ++index;
  });
  return points;
}

Acad::ErrorStatus RvDbKeptGroupsEntity::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  return groups().transformIn(marker(), groupRoles(), xform) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus RvDbKeptGroupsEntity::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : keptPoints()) grips.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbKeptGroupsEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const std::vector<RvDbGroupRole> roles = groupRoles();
  std::vector<bool> moved;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0) continue;
    if (size_t(indices[i]) >= moved.size()) moved.resize(size_t(indices[i]) + 1);
    moved[size_t(indices[i])] = true;
  }
  size_t index = 0, grip = 0;
  groups().changeEachIn(marker(), [&](resbuf& rb) {
    if (index < roles.size() && roles[index] == RvDbGroupRole::kPoint && grip < moved.size() && moved[grip])
      for (unsigned k = 0; k < 3; ++k) rb.resval.rpoint[k] += offset[k];
    if (index < roles.size() && roles[index] == RvDbGroupRole::kPoint) ++grip;
    ++index;
  });
  return Acad::eOk;
}

Acad::ErrorStatus RvDbKeptGroupsEntity::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                                          const AcGePoint3d&, const AcGeMatrix3d&,
                                                          AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeEnd)
    for (const AcGePoint3d& p : keptPoints()) snaps.append(p);
  return Acad::eOk;
}
