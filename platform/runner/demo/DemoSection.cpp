// The section module at work: sample lines across the demonstration's alignment, made through the
// module's own classes. RVDEMOSAMPLELINES (local name ДЕМОЛИНИИ) gives the last alignment of model space
// its sections root when it has none (on the alignment's layer, with its number) and makes a sample line
// every 100 m of its plan, 20 m to each side at right angles, named from the template
// "ПК <[Пикет линии сечения]>" and registered in the root in station order.
#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDemoCommands.h"
#include "acedads.h"
#include "dbobjptr.h"

namespace {

constexpr double kDemoLineStep = 100.0;
constexpr double kDemoLineWidth = 20.0;
constexpr double kDemoLineAngle = 1.5707963267948966;
constexpr const ACHAR* kDemoLineName = u"ПК <[Пикет линии сечения]>";

// The alignment's sections root: the one it names, or a new one stored on it; null when none can be had.
AcDbObjectId demoSectionsRoot(AcDbDatabase* db, RvDbAlignment& alignment) {
  const AcDbObjectId known = alignment.sectionsId();
  AcDbObjectPointer<RvDbSections> existing(known, AcDb::kForRead);
  if (existing.openStatus() == Acad::eOk) return known;
  auto* root = new RvDbSections;
  root->setAlignmentId(alignment.objectId());
  root->setNumber(alignment.number());
  const AcDbObjectId made = rvDemoAppend(db, root, alignment.layerId());
  if (!made.isNull()) alignment.setSectionsId(made);
  return made;
}

void demoSampleLinesCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  const AcDbObjectId rootId = demoSectionsRoot(db, *alignment.object());
  if (rootId.isNull()) {
    acutPrintf(u"\nЛинии сечения не добавлены.");
    return;
  }
  const double length = alignment->plan().length();
  int number = 1;
  for (double station = kDemoLineStep; station < length; station += kDemoLineStep) {
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setGeometryWidth(kDemoLineAngle, kDemoLineWidth, kDemoLineWidth);
    line->setSampleLineNumber(number++);
    line->setIsDynamicName(true);
    line->setNameContent(kDemoLineName);
    line->setSectionsId(rootId);
    const AcDbObjectId lineId = rvDemoAppend(db, line);
    AcDbObjectPointer<RvDbSampleLine> added(lineId, AcDb::kForWrite);
    if (added.openStatus() != Acad::eOk || !added->updateReferences(nullptr, alignment.object())) {
      acutPrintf(u"\nЛиния сечения не добавлена.");
      return;
    }
  }
}

const RvDemoCommandSet kDemoSectionCommands{
    {u"RVDEMOSAMPLELINES", u"ДЕМОЛИНИИ", demoSampleLinesCommand},
};

}  // namespace
