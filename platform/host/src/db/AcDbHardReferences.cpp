// Counting the hard references to objects: every live object of the database files itself into a
// filer that only counts the hard ids it is given.
#include "DbImpl.h"
#include "DbStub.h"
#include "dbfiler.h"
#include "dbmain.h"

namespace {
class HardReferenceCounter : public AcDbBinaryDwgFiler {
public:
  HardReferenceCounter(const AcDbObjectIdArray& ids, AcArray<Adesk::UInt32>& counts, AcDbDatabase* db)
      : AcDbBinaryDwgFiler(AcDb::kIdFiler, db), mIds(ids), mCounts(counts) {}
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override { return count(id); }
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override { return count(id); }

private:
  Acad::ErrorStatus count(const AcDbObjectId& id) {
    for (int i = 0; i < mIds.length(); ++i)
      if (!id.isNull() && mIds[i] == id) ++mCounts[i];
    return Acad::eOk;
  }
  const AcDbObjectIdArray& mIds;
  AcArray<Adesk::UInt32>& mCounts;
};
}  // namespace

Acad::ErrorStatus AcDbDatabase::countHardReferences(const AcDbObjectIdArray& ids,
                                                    AcArray<Adesk::UInt32>& counts) const {
  counts.setLogicalLength(0);
  for (int i = 0; i < ids.length(); ++i) counts.append(0);
  std::vector<AcDbObjectId> live;
  for (const auto& [handle, stub] : mImpl->stubs)
    if (stub->object != nullptr) live.push_back(AcDbObjectId(stub));
  for (const AcDbObjectId& id : live) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    HardReferenceCounter counter(ids, counts, const_cast<AcDbDatabase*>(this));
    object->dwgOutFields(&counter);
    object->close();
  }
  return Acad::eOk;
}
