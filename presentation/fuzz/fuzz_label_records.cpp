// libFuzzer target: any bytes as the filed record of each label record kind: style properties, display
// and hatch display components, object styles (through the marker style), style selectors, label marker
// factories, the dragged-label settings, label components of every kind, label layouts, label styles,
// label placements, label records and generators, labeling entities, labels and label sets. Readers must
// refuse or take them without crashing.
#include <cstddef>
#include <cstdint>

#include "RvDbLabel.h"
#include "RvDbLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvDbLabeling.h"
#include "RvDbMarkerStyle.h"
#include "RvRsLabel.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelDraggedState.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityBlock.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsLabelMarkerFactory.h"
#include "RvRsStyleSelector.h"
#include "RvStPlacement.h"
#include "RvStProperty.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
// A component kind with nothing of its own, so that only the common fields are read.
class FuzzLabelPiece : public RvRsLabelEntity {
public:
  using RvRsLabelEntity::dwgInFields;
  RvSt::LabelEntityType type() const override { return RvSt::kLabelEntityLine; }
  RvRsLabelEntity* clone() const override { return new FuzzLabelPiece(*this); }
  int isAnchor(const CString&) const override { return 0; }
  void removeAnchor(const CString&) override {}
  int checkAnchor(const CString&) const override { return 1; }
  AcGePoint2d acadPointLocation(Adesk::UInt8) const override { return AcGePoint2d(); }
  void drawEntity(AcGiWorldDraw*, AcDbEntity*, AcDbEntity*, bool) const override {}
};

// A text component whose own reader is reached.
class FuzzLabelText : public RvRsLabelEntityText {
public:
  using RvRsLabelEntityText::dwgInFields;
};

template <class T>
void readLabelRecord(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  record.dwgInFields(&filer);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvStPropertyString text;
  RvStPropertyColor color;
  RvStPropertyLayer layer;
  RvRsDisplayStyle display(nullptr);
  RvRsDisplayHatchStyle hatch(nullptr);
  RvDbMarkerStyle marker;
  RvRsStyleSelector selector(nullptr);
  RvRsLabelMarkerFactory factory(nullptr);
  RvRsLabelDraggedState dragged(nullptr);
  FuzzLabelPiece piece;
  FuzzLabelText labelText;
  RvRsLabelEntityLine line;
  RvRsLabelEntityBlock block;
  RvRsLabelEntityLeader leader;
  RvRsLabelLayout layout(nullptr);
  RvStPlacement placement;
  RvRsLabel label;
  RvRsLabelGenerator generator;
  RvDbLabeling labeling;
  RvDbLabel labelEntity;
  RvDbLabelSet labelSet;
  RvDbLabelStyle style;
  readLabelRecord(text, data, size, db);
  readLabelRecord(color, data, size, db);
  readLabelRecord(layer, data, size, db);
  readLabelRecord(display, data, size, db);
  readLabelRecord(hatch, data, size, db);
  readLabelRecord(marker, data, size, db);
  readLabelRecord(selector, data, size, db);
  readLabelRecord(factory, data, size, db);
  readLabelRecord(dragged, data, size, db);
  readLabelRecord(piece, data, size, db);
  readLabelRecord(labelText, data, size, db);
  readLabelRecord(line, data, size, db);
  readLabelRecord(block, data, size, db);
  readLabelRecord(leader, data, size, db);
  readLabelRecord(layout, data, size, db);
  readLabelRecord(placement, data, size, db);
  readLabelRecord(label, data, size, db);
  readLabelRecord(generator, data, size, db);
  readLabelRecord(labeling, data, size, db);
  readLabelRecord(labelEntity, data, size, db);
  readLabelRecord(labelSet, data, size, db);
  readLabelRecord(style, data, size, db);
  return 0;
}
