// The run-time members of the test classes (PresentationTestObjects.h), defined once for the test program.
#include "PresentationTestObjects.h"

#include "dbidmap.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvTestStyle, RvDbStyleObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1, RVTESTSTYLE,
                        "RvPresentationTests")
ACRX_DXF_DEFINE_MEMBERS(RvTestEntity, RvDbStyleEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1, RVTESTENTITY,
                        "RvPresentationTests")
ACRX_DXF_DEFINE_MEMBERS(RvTestCurve, RvDbStyleCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1, RVTESTCURVE,
                        "RvPresentationTests")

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
