/*
 * Builds the drawing content that label tests need and reads back what labels answer. A style goes
 * under the tree node of its kind, which is created along with its parents, and entities go to
 * model space; both helpers close the object and return its id, so tests reopen it by id. Further
 * helpers compose field texts, replace the stored drawing version and call value callbacks. The
 * fixture registers the classes once per suite and prepares the drawing storage before each test.
 */
#include "GeneralLabelTestSupport.h"

#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbTableData.h"
#include "RvStValue.h"
#include "RvDbTreeNode.h"
#include "RvRsLabelEntityText.h"
#include "RvStDrawingStorage.h"
#include "RvStPlacement.h"
#include "RvTcStyleKinds.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstDrawingSettings.h"
#include "dbsymtb.h"
#include "rvstTree.h"
#include "rvstValueFactory.h"

namespace rvtclabeltest {

// Climbs the kind table by recursion until an entry sits directly under the styles root, then
// creates the nodes from the top down. An unknown kind, or a parent that cannot be opened, gives a
// null id.
AcDbObjectId makeStyleNode(AcDbDatabase* db, int kind) {
  const rvtcstyles::StyleKind* entry = rvtcstyles::styleKind(kind);
  if (entry == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId parent =
      entry->parent == rvtcstyles::kStylesNode ? rvstGetStylesRoot(db) : makeStyleNode(db, entry->parent);
  AcDbObjectPointer<RvDbTreeNode> node(parent, AcDb::kForWrite);
  EXPECT_EQ(node.openStatus(), Acad::eOk) << kind;
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  // An entry without a caption shows its key instead.
  const ACHAR* caption = entry->caption != nullptr ? entry->caption : entry->key;
  return node->create(entry->key, caption, 0, entry->sorted);
}

AcDbObjectId addLabelStyle(AcDbDatabase* db, int kind, const CString& name, const std::vector<TextSpec>& texts) {
  auto style = std::make_unique<RvDbLabelStyle>();
  style->setName(name);
  RvRsLabelLayout& layout = style->layout();
  layout.useScale() = false;
  layout.orientationReference() = 0u;
  layout.layer() = db->layerZero();
  for (const TextSpec& spec : texts) {
    auto* text = new RvRsLabelEntityText(nullptr);
    // Each text hangs on the labelled object itself, not on another text, so spec.anchor picks a
    // point of that object.
    text->anchorEntity() = CString(kRvLabelObjectAnchor);
    text->anchorPoint() = spec.anchor;
    text->contents() = spec.contents;
    text->height() = 1.0;
    text->offsetY() = spec.offsetY;
    EXPECT_TRUE(layout.append(text));
  }
  AcDbObjectId id;
  EXPECT_EQ(db->addAcDbObject(id, style.get()), Acad::eOk);
  // Once added, the style belongs to the database, so the smart pointer must let go of it; it is
  // closed, not deleted.
  RvDbLabelStyle* added = style.release();
  added->close();
  AcDbObjectPointer<RvDbTreeNode> node(makeStyleNode(db, kind), AcDb::kForWrite);
  EXPECT_EQ(node.openStatus(), Acad::eOk);
  node->setAt(name, id, true);
  return id;
}

// Takes a new entity, which the database owns after the append. The pointer must not be used after
// this call, because the entity is closed here.
AcDbObjectId appendEntity(AcDbDatabase* db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  entity->setDatabaseDefaults(db);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

CString fieldText(int kind, const ACHAR* name, int decimals) {
  CString format;
  // For the name Длина and 6 decimals this gives <[Длина(P6)]>. The value object then returns its
  // own format string, and an empty text results if no value could be made.
  format.Format(u"<[%s(P%d)]>", name, decimals);
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name, format.GetString()));
  return value != nullptr ? value->formatString() : CString();
}

void setDrawingVersion(AcDbDatabase* db, int version) {
  AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
  AcDbObjectId productId;
  ASSERT_EQ(named->getAt(u"VESTREL", productId), Acad::eOk);
  // The named dictionary is only needed to find the product's one, so it is closed before that is
  // opened for write.
  named.close();
  AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForWrite);
  AcDbObjectId recordId;
  if (product->getAt(kRvstDrawingVersionKey, recordId) == Acad::eOk) {
    AcDbObjectPointer<AcDbObject> old(recordId, AcDb::kForWrite);
    product->remove(kRvstDrawingVersionKey);
    old->erase();
  }
  // A negative version means a drawing without the record: the old one is already removed above
  // and none is written.
  if (version < 0) return;
  auto* record = new AcDbXrecord;
  resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, RTNONE);
  record->setFromRbChain(*chain);
  // The record keeps its own copy of the chain, so the list must be released here.
  acutRelRb(chain);
  ASSERT_EQ(product->setAt(kRvstDrawingVersionKey, record, recordId), Acad::eOk);
  record->close();
}

// An answer of another type gives -12345, which fails a numeric check visibly where 0 might pass.
double Answer::number() const { return value.vt == VT_R8 ? value.dblVal : -12345.0; }

std::u16string Answer::text() const {
  return value.vt == VT_BSTR && value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}

Answer ask(const RvStFeatureData::ValueCallback& callback, const CString& name) {
  Answer answer;
  answer.result = callback(name, answer.value, nullptr);
  return answer;
}

namespace {
// Reaches the table document's row setter, which only the documents themselves call.
struct RvTcTestRowSetter : RvDbTableData {
  // The member pointer is named through the derived struct, which grants access to a protected
  // member, yet it applies to any RvDbTableData. The table need not be an RvTcTestRowSetter.
  static void set(const RvDbTableData& table, int row) { (table.*&RvTcTestRowSetter::setCurrentItem)(row); }
};
}  // namespace

void setCurrentRow(const RvDbTableData& table, int row) { RvTcTestRowSetter::set(table, row); }

void registerLabelTestClasses() {
  rvtctest::registerTopoplanClasses();
  // Registered by the presentation module at its start; the first converter of a type stays.
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementCurveSO, &rvstCurveStationOffsetConvertLocation);
}

void GeneralLabelTest::SetUpTestSuite() { registerLabelTestClasses(); }

void GeneralLabelTest::SetUp() { rvstCheckDrawingStorage(db()); }

}  // namespace rvtclabeltest
