// The run-time members of the test classes (PresentationTestObjects.h), defined once for the test program.
#include "PresentationTestObjects.h"

#include "dbidmap.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvTestStyle, rvstClass(u"RvDbStyleObject", u"RVTESTSTYLE", u"\"RvPresentationTests\"", 1))
RVST_DEFINE_MEMBERS(RvTestEntity, rvstClass(u"RvDbStyleEntity", u"RVTESTENTITY", u"\"RvPresentationTests\"", 1))
RVST_DEFINE_MEMBERS(RvTestCurve, rvstClass(u"RvDbStyleCurve", u"RVTESTCURVE", u"\"RvPresentationTests\"", 1))

namespace {
struct RvTestCopyNotice : AcDbObjectReactor {
  const AcDbObject* announced = nullptr;
  void copied(const AcDbObject*, const AcDbObject* copy) override { announced = copy; }
};
}  // namespace

RvTestWatchedClone rvTestCloneWatched(AcDbDatabase& db, const AcDbObjectId& source, const AcDbObjectId& owner) {
  RvTestCopyNotice notice;
  {
    Opened<AcDbObject> watched(source);
    watched->addReactor(&notice);
  }
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(source);
  RvTestWatchedClone result;
  result.status = db.deepCloneObjects(ids, owner, map);
  {
    Opened<AcDbObject> watched(source);
    watched->removeReactor(&notice);
  }
  result.announced = notice.announced;
  AcDbIdPair pair(source, AcDbObjectId(), false);
  if (result.status == Acad::eOk && map.compute(pair) && pair.isCloned()) result.copy = pair.value();
  return result;
}
