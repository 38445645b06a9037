// The DXF record of a pipe network: its marker, version, unique name and network name as groups, then
// the rest of the network as the bytes of its DWG record (group 90 their count, groups 310 the bytes),
// so that a DXF copy keeps the whole network. Records holding the names only are read as before.
#include <vector>

#include "RvDbNet.h"
#include "dbfiler.h"
#include "rvobDxfGroups.h"

namespace {
constexpr const ACHAR* kNetDxfSubclass = u"RvDbNet";
constexpr int kNetDxfVersion = 70;
constexpr int kNetDxfUniqueName = 1;
constexpr int kNetDxfTypeNet = 2;
constexpr int kNetDxfByteCount = 90;
}  // namespace

Acad::ErrorStatus RvDbNet::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbCurve::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kNetDxfSubclass);
  filer->writeInt16(AcDb::DxfCode(kNetDxfVersion), kCurrentVersion);
  filer->writeString(AcDb::DxfCode(kNetDxfUniqueName), mUniqueName);
  filer->writeString(AcDb::DxfCode(kNetDxfTypeNet), mTypeNet);
  AcDbBinaryDwgFiler record(filer->filerType(), filer->database());
  writeNetworkFields(&record);
  rvobDxfOutBytes(filer, kNetDxfByteCount, record.data(), record.size());
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNet::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbCurve::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(kNetDxfSubclass)) return Acad::eBadDxfSequence;
  resbuf rb;
  const Acad::ErrorStatus read = filer->readResBuf(&rb);
  if (read != Acad::eOk || rb.restype != kNetDxfVersion) {
    if (read == Acad::eOk) filer->pushBackItem();
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d", kNetDxfVersion);
  }
  if (static_cast<Adesk::UInt16>(rb.resval.rint) > static_cast<Adesk::UInt16>(kCurrentVersion))
    return Acad::eMakeMeProxy;
  if (!rvobReadDxfGroup(filer, kNetDxfUniqueName, rb)) return filer->filerStatus();
  setUniqueName(rb.resval.rstring);
  if (!rvobReadDxfGroup(filer, kNetDxfTypeNet, rb)) return filer->filerStatus();
  mTypeNet = rb.resval.rstring;
  // Records written before the rest of the network was kept end here.
  if (filer->atEndOfObject()) return filer->filerStatus();
  if (filer->readResBuf(&rb) != Acad::eOk) return filer->filerStatus();
  filer->pushBackItem();
  if (rb.restype != kNetDxfByteCount) return filer->filerStatus();
  std::vector<Adesk::UInt8> bytes;
  if (!rvobDxfInBytes(filer, kNetDxfByteCount, bytes)) return filer->filerStatus();
  AcDbBinaryDwgFiler record(bytes.data(), bytes.size(), filer->filerType(), filer->database());
  if (const Acad::ErrorStatus es = readNetworkFields(&record); es != Acad::eOk) return es;
  // The bytes hold the record and nothing else.
  return record.atEnd() ? Acad::eOk : Acad::eDwgObjectImproperlyRead;
}
