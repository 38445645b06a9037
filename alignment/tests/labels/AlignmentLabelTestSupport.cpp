/*
 * Prepares and inspects drawing state for label tests by opening objects in the fixture's
 * database, changing or reading them, and closing them again. Labels enter the drawing before an
 * alignment lists them, because the label set stores the id that the drawing assigns. Unexpected
 * open errors are recorded as test failures at the point where they occur.
 */
#include "AlignmentLabelTestSupport.h"

#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "dbsymtb.h"
#include "rvutSymbolTables.h"

namespace rvaglabeltest {

AcDbObjectId AlignmentLabelFixture::addLabel(RvDbAlignmentLabel* label) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, label), Acad::eOk);
  // Appending gives the database ownership but leaves the label open. After this close, callers
  // must use the returned id and not their pointer.
  label->close();
  space->close();
  return id;
}

AcDbObjectId AlignmentLabelFixture::addListedLabel(RvDbAlignmentLabel* label, const AcDbObjectId& alignmentId) {
  const AcDbObjectId id = addLabel(label);
  // addLabel has closed the label, so it is reached again through its id.
  RvDbAlignmentLabel* added = nullptr;
  EXPECT_EQ(acdbOpenObject(added, id, AcDb::kForRead), Acad::eOk);
  if (added != nullptr) {
    EXPECT_TRUE(added->appendStyleReferences());
    added->close();
  }
  RvDbAlignment* alignment = nullptr;
  EXPECT_EQ(acdbOpenObject(alignment, alignmentId, AcDb::kForWrite), Acad::eOk);
  // The label is already in the drawing here, so its id is returned even though no set lists it.
  if (alignment == nullptr) return id;
  alignment->labelSet().labelAppend(id);
  alignment->close();
  return id;
}

AcDbObjectIdArray AlignmentLabelFixture::listedLabels(const AcDbObjectId& alignmentId) {
  RvDbAlignment* alignment = nullptr;
  EXPECT_EQ(acdbOpenObject(alignment, alignmentId, AcDb::kForRead), Acad::eOk);
  if (alignment == nullptr) return {};
  const AcDbObjectIdArray ids = alignment->labelSet().getLabelsArray();
  alignment->close();
  return ids;
}

AcDbObjectId AlignmentLabelFixture::addLabelStyle() {
  AcDbObjectId id;
  auto* style = new RvDbLabelStyle();
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  return id;
}

int AlignmentLabelFixture::styleReferenceCount(const AcDbObjectId& styleId) {
  RvDbLabelStyle* style = nullptr;
  EXPECT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
  // No real count is negative, so -1 cannot pass for a style without references.
  if (style == nullptr) return -1;
  const int count = style->referenceEntityCount();
  style->close();
  return count;
}

Acad::ErrorStatus AlignmentLabelFixture::eraseObject(const AcDbObjectId& id, bool erasing) {
  AcDbObject* object = nullptr;
  // The final true also opens erased objects, which unerasing needs.
  const Acad::ErrorStatus opened = acdbOpenObject(object, id, AcDb::kForWrite, true);
  if (opened != Acad::eOk) return opened;
  const Acad::ErrorStatus es = object->erase(erasing);
  object->close();
  return es;
}

void AlignmentLabelFixture::lockAlignmentLayer(const AcDbObjectId& alignmentId) {
  AcDbObjectId layerId;
  ASSERT_EQ(rvdbAddLayer(u"Закрытый", layerId, 1, AcDb::kLnWtByLayer), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
  layer->setIsLocked(true);
  layer->close();
  AcDbEntity* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, alignmentId, AcDb::kForWrite), Acad::eOk);
  // The layer changes last, so the alignment is opened while still on its former layer.
  alignment->setLayer(layerId);
  alignment->close();
}

// Style and placement are not compared, so labels at different places can pass.
void AlignmentLabelFixture::expectSameOwnFields(const RvDbAlignmentLabel& actual, const RvDbAlignmentLabel& expected) {
  EXPECT_EQ(actual.type(), expected.type());
  EXPECT_EQ(actual.name(), expected.name());
  EXPECT_EQ(actual.description(), expected.description());
  EXPECT_EQ(actual.alignment(), expected.alignment());
  EXPECT_EQ(actual.profile1(), expected.profile1());
  EXPECT_EQ(actual.profile2(), expected.profile2());
}

}  // namespace rvaglabeltest
