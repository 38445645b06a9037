// Older drawings made current: an alignment with two older sample lines, each with an older section of
// the surfaces A and B, becomes a sections root with its group of all lines, two sources and two cross
// sections a line with the styles the older style sets chose; views clip to the cross section of their
// surface and their label records become label entities; the drawing-load pass converts once, and a
// drawing this build cannot handle is left untouched. The question asked before a deletion.
#include <gtest/gtest.h>

#include "../../app/RvScOldSections.h"
#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSampleGroup.h"
#include "RvDbSection.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbTreeNode.h"
#include "RvScDatabaseReactor.h"
#include "RvScExports.h"
#include "RvScObjectsApp.h"
#include "RvScStyleManager.h"
#include "RvStDrawingStorage.h"
#include "acdocman.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstDrawingSettings.h"
#include "RvAgObjectManager.h"
#include "RvDbSettingsAlignment.h"
#include "rvtext.h"
#include "rvutSelection.h"

namespace {

constexpr int kOldDataNumber = 5;

// Every entity of the DXF type in the working drawing.
AcDbObjectIdArray oldDataSelect(const ACHAR* dxfName) {
  AcDbObjectIdArray ids;
  resbuf* filter = acutBuildList(RTDXF0, dxfName, RTNONE);
  rvdbSelectAll(filter, ids);
  acutRelRb(filter);
  return ids;
}

// A style-set entry of the current version.
void oldDataWriteEntry(AcDbDwgFiler& filer, const CString& code, const AcDbObjectId& style = AcDbObjectId::kNull,
                       const AcDbObjectId& label = AcDbObjectId::kNull,
                       const AcDbObjectId& additional = AcDbObjectId::kNull, bool visible = true) {
  filer.writeUInt32(3);
  filer.writeString(code);
  filer.writeString(u"");
  filer.writeBool(visible);
  for (const AcDbObjectId& id : {style, label, additional}) filer.writeHardPointerId(AcDbHardPointerId(id));
  filer.writeString(u"");
}

// One listed surface entry of a style set: code, styles and visibility.
struct OldDataEntry {
  CString code;
  AcDbObjectId style;
  AcDbObjectId label;
  AcDbObjectId additional;
  bool visible = true;
};

// The record of a style set with the surface entries and the "no code" surface entry's style.
std::string oldDataStyleSet(AcDbDatabase& db, const std::vector<OldDataEntry>& surfaces, const AcDbObjectId& noCode) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  RvDbLabelSet().RvDbLabelSet::dwgOutFields(&filer);
  filer.writeUInt32(2);
  for (int kind = 0; kind < 3; ++kind) {
    oldDataWriteEntry(filer, u"<ПО УМОЛЧАНИЮ>");
    oldDataWriteEntry(filer, u"<БЕЗ КОДА>", kind == 1 ? noCode : AcDbObjectId::kNull);
    const int count = kind == 1 ? static_cast<int>(surfaces.size()) : 0;
    filer.writeInt32(count);
    for (int i = 0; i < count; ++i) {
      const OldDataEntry& e = surfaces[size_t(i)];
      oldDataWriteEntry(filer, e.code, e.style, e.label, e.additional, e.visible);
    }
  }
  filer.writeBool(false);
  filer.writeDouble(0.0);
  return rvsctest::filedBytes(filer);
}

// A point of an older section.
struct OldDataPoint {
  double offset;
  double elevation;
  const ACHAR* code;
  const ACHAR* surface;
  bool visible;
};
// Surface A owns the codes "a1" and "A2" and the points named A; B only the points named B. The point
// coded A2 and named B belongs to both.
const OldDataPoint kOldDataPoints[] = {
    {10.0, 102.0, u"A1", u"", true}, {-10.0, 100.0, u"x", u"a", false}, {0.0, 101.0, u"A2", u"B", true},
    {-5.0, 98.0, u"y", u"b", true},  {5.0, 97.0, u"x", u"B", true},
};

// A drawing of an earlier release: one alignment numbered 5 without a sections root, two sample lines
// numbered 5 with an older section of the surfaces A and B each, a view of the first line clipping to
// surface A with two label records; the style tree of the module with its section node unmarked.
class SectionOldData : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvsctest::registerClasses(); }
  void SetUp() override {
    previous = acDocManager->curDocument();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
    db = document->database();
    rvstCheckDrawingStorage(db);
    branch = rvsctest::addStyleBranch(*db);
    styleA = newSectionStyle();
    styleNoCode = newSectionStyle();
    styleViewA = newSectionStyle();
    labelA = branch.standards[52];
    labelAdditional = branch.standards[53];
    auto* alignment = new RvDbAlignment;
    alignment->plan() = rvsctest::straightPlan();
    alignment->setName(u"Трасса");
    alignment->setNumber(kOldDataNumber);
    alignmentId = rvsctest::appendEntity(*db, alignment);
    for (double station : {50.0, 150.0}) addOldLine(station);
    viewId = rvsctest::addView(*db, lines[0], u"Окно");
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->setClipSurface(u"a");
    view->setOverrideStyleSet(true);
    ASSERT_EQ(rvsctest::readRecord(view->sectionStyleSet(),
                                   oldDataStyleSet(*db, {{u"A", styleViewA, labelA, {}, false}}, {}), db),
              Acad::eOk);
    auto* offsetElevation = new RvRsSectionViewLabel;
    offsetElevation->setType(RvSc::kStyleViewLabelOffsetElevation);
    offsetElevation->setPositionOE(AcGePoint2d(1.0, 2.0));
    offsetElevation->setSectionCode1(u"A");
    offsetElevation->setSectionCode2(u"B");
    auto* grade = new RvRsSectionViewLabel;
    grade->setType(RvSc::kStyleViewLabelGrade);
    grade->setStartOE(AcGePoint2d(0.0, 10.0));
    grade->setEndOE(AcGePoint2d(4.0, 12.0));
    ASSERT_TRUE(view->labelSet().append(offsetElevation));
    ASSERT_TRUE(view->labelSet().append(grade));
  }
  void TearDown() override {
    acDocManager->closeDocument(document);
    if (previous != nullptr) acDocManager->setCurDocument(previous);
  }
  AcDbObjectId newSectionStyle() {
    AcDbObjectId id;
    auto* style = new RvDbSectionStyleSection;
    EXPECT_EQ(db->addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }
  void addOldLine(double station) {
    auto* old = new RvDbSection;
    for (const OldDataPoint& p : kOldDataPoints) {
      auto* point = new RvRsSectionPoint(p.offset, p.elevation);
      point->setCode(p.code);
      point->setDescription(CString(u"о") + p.code);
      point->setSurfaceName(p.surface);
      point->setVisibility(p.visible);
      old->pointAppend(point);
    }
    auto* a = new RvRsSectionSurface;
    a->setName(u"A");
    a->setCodes(AcArray<CString>{u"a1", u"A2"});
    a->setReliefSurfaceName(u"Рельеф");
    a->setCreatedObjectType(RvSc::kSourceReliefSurface);
    auto* b = new RvRsSectionSurface;
    b->setName(u"B");
    old->surfaceAppend(a);
    old->surfaceAppend(b);
    ASSERT_EQ(rvsctest::readRecord(old->styleSet(),
                                   oldDataStyleSet(*db, {{u"a", styleA, labelA, labelAdditional}}, styleNoCode), db),
              Acad::eOk);
    olds.append(rvsctest::appendEntity(*db, old));
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setGeometryWidth(1.5707963267948966, 30.0, 30.0);
    line->setNumber(kOldDataNumber);
    line->sectionAppend(olds.last());
    lines.append(rvsctest::appendEntity(*db, line));
  }
  // The drawing-load message as the host sends it, the module initialised before.
  void loadDrawing() {
    ASSERT_NE(rvscObjectsApp(), nullptr);
    rvscObjectsApp()->OnkInitAppMsg();
    rvscObjectsApp()->acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  }
  void setDrawingVersion(int version) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId productId;
    nod->getAt(u"VESTREL", productId);
    nod->close();
    AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForRead);
    ASSERT_EQ(product.openStatus(), Acad::eOk);
    AcDbObjectId recordId;
    ASSERT_EQ(product->getAt(u"DRAWING_VERSION", recordId), Acad::eOk);
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
    ASSERT_EQ(record.openStatus(), Acad::eOk);
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
  }
  int sectionNodeData() {
    AcDbObjectPointer<RvDbTreeNode> node(branch.nodes[30], AcDb::kForRead);
    return node.openStatus() == Acad::eOk ? node->data() : -1;
  }

  AcApDocument* document = nullptr;
  AcApDocument* previous = nullptr;
  AcDbDatabase* db = nullptr;
  rvsctest::StyleBranch branch;
  AcDbObjectId styleA, styleNoCode, styleViewA, labelA, labelAdditional;
  AcDbObjectId alignmentId, viewId;
  AcDbObjectIdArray lines, olds;
};

// The generators of a label set as (type, label style) pairs.
std::vector<std::pair<int, AcDbObjectId>> oldDataGenerators(const RvDbCrossSectionLabelSet& set) {
  std::vector<std::pair<int, AcDbObjectId>> generators;
  for (int i = 0; i < set.count(); ++i) generators.emplace_back(set.at(i)->generatorType(), set.at(i)->styleId());
  return generators;
}

TEST_F(SectionOldData, OlderLinesOfOneAlignmentBecomeOneRootWithSourcesAndCrossSections) {
  rvscConvertOldSections();

  const AcDbObjectId rootId = rvsctest::rootOf(alignmentId);
  ASSERT_FALSE(rootId.isNull());
  AcDbObjectId sourceA, sourceB;
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    EXPECT_EQ(root->alignmentId(), alignmentId);
    EXPECT_EQ(root->number(), kOldDataNumber);
    ASSERT_EQ(root->groupCount(), 1);
    AcDbObjectPointer<RvDbSampleGroup> group(root->groupAt(0), AcDb::kForRead);
    ASSERT_EQ(group.openStatus(), Acad::eOk);
    EXPECT_EQ(group->name(), u"<ВСЕ ЛИНИИ>");
    EXPECT_EQ(group->type(), RvSc::kGroupAllLines);
    EXPECT_TRUE(group->useRange());
    EXPECT_EQ(group->lineCount(), 2);
    // Made for the first line, found by name for the second.
    EXPECT_EQ(root->sourceCount(), 2);
    sourceA = root->sourceAtName(u"A");
    sourceB = root->sourceAtName(u"B");
  }
  EXPECT_EQ(oldDataSelect(u"RVDBSECTIONS").length(), 1);
  EXPECT_EQ(oldDataSelect(u"RVDBSAMPLEGROUP").length(), 1);
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTIONSOURCE").length(), 2);
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTION").length(), 4);
  ASSERT_FALSE(sourceA.isNull());
  ASSERT_FALSE(sourceB.isNull());
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceA, AcDb::kForRead);
    ASSERT_EQ(source.openStatus(), Acad::eOk);
    EXPECT_EQ(source->sourceNumber(), -2);
    EXPECT_EQ(source->sourceType(), RvSc::kSourceReliefSurface);
    EXPECT_EQ(source->reliefSurfaceName(), u"Рельеф");
    EXPECT_EQ(source->sectionStyle(), styleA);
  }
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceB, AcDb::kForRead);
    ASSERT_EQ(source.openStatus(), Acad::eOk);
    EXPECT_EQ(source->sectionStyle(), styleNoCode);
  }

  // The points of each surface in offset order: A by its codes or by the name A, B by the name B.
  const struct {
    const ACHAR* name;
    AcDbObjectId* source;
    AcDbObjectId* style;
    std::vector<double> offsets;
    std::vector<const ACHAR*> codes;
    size_t generators;
  } surfaces[] = {
      {u"A", &sourceA, &styleA, {-10.0, 0.0, 10.0}, {u"x", u"A2", u"A1"}, 2},
      {u"B", &sourceB, &styleNoCode, {-5.0, 0.0, 5.0}, {u"y", u"A2", u"x"}, 0},
  };
  for (int l = 0; l < lines.length(); ++l) {
    AcDbObjectPointer<RvDbSampleLine> line(lines[l], AcDb::kForRead);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    EXPECT_EQ(line->sectionsId(), rootId);
    EXPECT_EQ(line->sectionCount(), 2);
    EXPECT_TRUE(rvsctest::isErased(olds[l]));
    for (const auto& s : surfaces) {
      SCOPED_TRACE(rv::toUtf8(s.name));
      AcDbObjectPointer<RvDbCrossSection> section(line->sectionAtName(s.name), AcDb::kForRead);
      ASSERT_EQ(section.openStatus(), Acad::eOk);
      EXPECT_EQ(section->sourceId(), *s.source);
      EXPECT_EQ(section->sampleLineId(), lines[l]);
      EXPECT_EQ(section->sectionNumber(), -2);
      EXPECT_EQ(section->sourceNumber(), -2);
      EXPECT_FALSE(section->isDinamicMode());
      EXPECT_EQ(section->styleId(), *s.style);
      ASSERT_EQ(section->pointCount(), static_cast<int>(s.offsets.size()));
      for (size_t i = 0; i < s.offsets.size(); ++i) {
        const RvRsCrossSectionPoint* point = section->pointAt(static_cast<int>(i));
        EXPECT_DOUBLE_EQ(point->offset(), s.offsets[i]);
        EXPECT_EQ(point->code(), s.codes[i]);
        EXPECT_EQ(point->description(), CString(u"о") + s.codes[i]);
        // Only the point at -10 was hidden.
        EXPECT_EQ(point->visibility(), s.offsets[i] != -10.0);
      }
      EXPECT_EQ(oldDataGenerators(section->labelSet()).size(), s.generators);
      if (s.generators == 2) {
        const auto generators = oldDataGenerators(section->labelSet());
        EXPECT_EQ(generators[0], std::make_pair(int(RvRsCrossSectionGenerator::kSegments), labelA));
        EXPECT_EQ(generators[1], std::make_pair(int(RvRsCrossSectionGenerator::kBreakPoints), labelAdditional));
      }
    }
  }
  EXPECT_TRUE(rvscIsLineRactorActive());
  EXPECT_TRUE(rvscIsSourceRactorActive());
}

TEST_F(SectionOldData, TheViewClipsToItsSurfaceAndItsOverridesTakeTheViewOrOlderStyles) {
  rvscConvertOldSections();
  AcDbObjectPointer<RvDbSampleLine> line(lines[0], AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    EXPECT_EQ(view->clipSection(), line->sectionAtName(u"A"));
  }
  // A: the view's own entry, hidden; B: the older set's "no code" entry, drawn.
  const struct {
    const ACHAR* name;
    AcDbObjectId style;
    bool drawn;
    size_t generators;
  } cases[] = {{u"A", styleViewA, false, 1}, {u"B", styleNoCode, true, 0}};
  for (const auto& c : cases) {
    AcDbObjectPointer<RvDbCrossSection> section(line->sectionAtName(c.name), AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    const RvRsCrossSectionOverride* record = section->override(viewId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->styleId(), c.style);
    EXPECT_TRUE(record->overrideStyle());
    EXPECT_TRUE(record->overrideLabelSet());
    EXPECT_EQ(record->drawSection(), c.drawn);
    EXPECT_EQ(oldDataGenerators(record->labelSet()).size(), c.generators);
  }
}

TEST_F(SectionOldData, ViewLabelRecordsBecomeLabelEntities) {
  rvscConvertOldViewLabels();
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  ASSERT_EQ(view.openStatus(), Acad::eOk);
  EXPECT_EQ(view->labelSet().countOld(), 0);
  ASSERT_EQ(view->labelSet().count(), 2);
  AcDbObjectPointer<RvDbSectionViewLabel> offsetElevation(view->labelSet().at(0), AcDb::kForRead);
  ASSERT_EQ(offsetElevation.openStatus(), Acad::eOk);
  EXPECT_EQ(offsetElevation->type(), 81);
  EXPECT_EQ(offsetElevation->placement().placementType(), RvSt::kPlacementOffsetElevation);
  EXPECT_DOUBLE_EQ(offsetElevation->placement().offset(), 1.0);
  EXPECT_DOUBLE_EQ(offsetElevation->placement().elevation(), 2.0);
  EXPECT_EQ(offsetElevation->sectionName1(), u"A");
  EXPECT_EQ(offsetElevation->sectionName2(), u"B");
  AcDbObjectPointer<RvDbSectionViewLabel> grade(view->labelSet().at(1), AcDb::kForRead);
  ASSERT_EQ(grade.openStatus(), Acad::eOk);
  EXPECT_EQ(grade->type(), 82);
  EXPECT_EQ(grade->placement().placementType(), RvSt::kPlacementGradeOE);
  EXPECT_EQ(grade->startOE(), AcGePoint2d(0.0, 10.0));
  EXPECT_EQ(grade->endOE(), AcGePoint2d(4.0, 12.0));
  // Half-way between the two points.
  EXPECT_EQ(grade->middleOE(), AcGePoint2d(2.0, 11.0));
  EXPECT_TRUE(rvscIsViewRactorActive());
}

// A line whose number no alignment has is left as it was, its older section with it.
TEST_F(SectionOldData, ALineWithoutItsAlignmentStaysUnconverted) {
  {
    AcDbObjectPointer<RvDbSampleLine> line(lines[1], AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setNumber(7);
  }
  rvscConvertOldSections();
  AcDbObjectPointer<RvDbSampleLine> line(lines[1], AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  EXPECT_TRUE(line->sectionsId().isNull());
  ASSERT_EQ(line->sectionCount(), 1);
  EXPECT_EQ(line->sectionAt(0), olds[1]);
  EXPECT_FALSE(rvsctest::isErased(olds[1]));
}

// An alignment that has a root already keeps it; its older lines join that root.
TEST_F(SectionOldData, AnAlignmentWithARootKeepsItAndItsOlderLinesJoinIt) {
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  const AcDbObjectId rootId = rvsctest::appendEntity(*db, root);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    alignment->setSectionsId(rootId);
  }
  rvscConvertOldSections();
  EXPECT_EQ(rvsctest::rootOf(alignmentId), rootId);
  EXPECT_EQ(oldDataSelect(u"RVDBSECTIONS").length(), 1);
  for (int l = 0; l < lines.length(); ++l) {
    AcDbObjectPointer<RvDbSampleLine> line(lines[l], AcDb::kForRead);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    EXPECT_EQ(line->sectionsId(), rootId);
    EXPECT_EQ(line->sectionCount(), 2);
  }
}

// A root that cannot be written while the conversion runs gives the surfaces no source: nothing is made
// for them, and each older section stays in the drawing and in its line.
TEST_F(SectionOldData, AnOlderSectionWhoseSurfacesFailIsKept) {
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  const AcDbObjectId rootId = rvsctest::appendEntity(*db, root);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    alignment->setSectionsId(rootId);
  }
  {
    AcDbObjectPointer<RvDbSections> held(rootId, AcDb::kForRead);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    rvscConvertOldSections();
  }
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTIONSOURCE").length(), 0);
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTION").length(), 0);
  for (int l = 0; l < lines.length(); ++l) {
    EXPECT_FALSE(rvsctest::isErased(olds[l]));
    AcDbObjectPointer<RvDbSampleLine> line(lines[l], AcDb::kForRead);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    ASSERT_EQ(line->sectionCount(), 1);
    EXPECT_EQ(line->sectionAt(0), olds[l]);
  }
  EXPECT_TRUE(rvscIsLineRactorActive());
}

// The switches the passes turn off are given back the value they had, off included.
TEST_F(SectionOldData, ThePassesRestoreTheSwitchesTheyFound) {
  rvscSetLineRactorActive(false);
  rvscSetSourceRactorActive(false);
  rvscSetViewRactorActive(false);
  rvscConvertOldSections();
  rvscConvertOldViewLabels();
  EXPECT_FALSE(rvscIsLineRactorActive());
  EXPECT_FALSE(rvscIsSourceRactorActive());
  EXPECT_FALSE(rvscIsViewRactorActive());
  rvscSetLineRactorActive(true);
  rvscSetSourceRactorActive(true);
  rvscSetViewRactorActive(true);
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTION").length(), 4);
}

// The load pass marks the drawing before it converts: a second load converts nothing more.
TEST_F(SectionOldData, TheDrawingLoadConvertsOnce) {
  ASSERT_EQ(sectionNodeData(), 0);
  loadDrawing();
  EXPECT_EQ(sectionNodeData(), 1);
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTION").length(), 4);
  EXPECT_EQ(oldDataSelect(u"RVDBSECTIONVIEWLABEL").length(), 2);
  // A new older line for the same alignment: the second load leaves it as it is.
  addOldLine(100.0);
  loadDrawing();
  EXPECT_EQ(oldDataSelect(u"RVDBCROSSSECTION").length(), 4);
  EXPECT_FALSE(rvsctest::isErased(olds.last()));
  rvscObjectsApp()->acrxEntryPoint(AcRx::kUnloadDwgMsg, nullptr);
}

// Alignments registered in a current project get a sections root on every load; the groups of all lines
// of their roots are given the name "<ВСЕ ЛИНИИ>" again; a second pass makes nothing new.
TEST_F(SectionOldData, TheSectionsRootPassGivesRegisteredAlignmentsARoot) {
  constexpr GUID kOldDataProject = {0x01d0da7a, 0x0116, 0x4c3e, {8, 7, 6, 5, 4, 3, 2, 1}};
  const rvsctest::CurrentProject project(kOldDataProject);
  ASSERT_EQ(rvagObjectManager()->createDatabase(db), 1);
  auto* other = new RvDbAlignment;
  other->plan() = rvsctest::arcPlan();
  other->setNumber(6);
  const AcDbObjectId otherId = rvsctest::appendEntity(*db, other);
  {
    AcDbObjectPointer<RvDbTreeNode> registry(rvagObjectManager()->root(RvAg::kObjectAlignment, db), AcDb::kForWrite);
    ASSERT_EQ(registry.openStatus(), Acad::eOk);
    registry->setAtReference(u"1", alignmentId);
    registry->setAtReference(u"2", otherId);
  }
  rvscUpdateSectionsRoots();
  EXPECT_FALSE(rvsctest::rootOf(alignmentId).isNull());
  const AcDbObjectId rootId = rvsctest::rootOf(otherId);
  ASSERT_FALSE(rootId.isNull());
  AcDbObjectId groupId;
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    EXPECT_EQ(root->number(), 6);
    ASSERT_EQ(root->groupCount(), 1);
    groupId = root->groupAt(0);
  }
  {
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForWrite);
    ASSERT_EQ(group.openStatus(), Acad::eOk);
    group->setName(u"Мои линии");
  }
  rvscUpdateSectionsRoots();
  EXPECT_EQ(oldDataSelect(u"RVDBSECTIONS").length(), 2);
  EXPECT_EQ(rvsctest::rootOf(otherId), rootId);
  {
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForRead);
    ASSERT_EQ(group.openStatus(), Acad::eOk);
    EXPECT_EQ(group->name(), u"<ВСЕ ЛИНИИ>");
  }
}

int gOldDataAppended = 0;
int oldDataCountAppend(AcDbObject*) { return ++gOldDataAppended; }

// The reactor is attached at load: a new alignment reaches the installed callback; detached at unload.
TEST_F(SectionOldData, TheReactorListensBetweenLoadAndUnload) {
  loadDrawing();
  rvscSetSectionsRactorAppendFunc(&oldDataCountAppend);
  gOldDataAppended = 0;
  rvsctest::appendEntity(*db, new RvDbAlignment);
  EXPECT_EQ(gOldDataAppended, 1);
  rvscObjectsApp()->acrxEntryPoint(AcRx::kUnloadDwgMsg, nullptr);
  rvsctest::appendEntity(*db, new RvDbAlignment);
  EXPECT_EQ(gOldDataAppended, 1);
  rvscSetSectionsRactorAppendFunc(nullptr);
}

TEST_F(SectionOldData, ADrawingOfANewerVersionIsLeftUntouched) {
  setDrawingVersion(45);
  ASSERT_FALSE(rvstIsDrawingValid(document));
  rvscSetSectionsRactorAppendFunc(&oldDataCountAppend);
  gOldDataAppended = 0;
  loadDrawing();
  EXPECT_EQ(sectionNodeData(), 0);
  EXPECT_TRUE(rvsctest::rootOf(alignmentId).isNull());
  EXPECT_FALSE(rvsctest::isErased(olds[0]));
  // No reactor was attached, and the unload tries to remove none.
  rvsctest::appendEntity(*db, new RvDbAlignment);
  EXPECT_EQ(gOldDataAppended, 0);
  rvscObjectsApp()->acrxEntryPoint(AcRx::kUnloadDwgMsg, nullptr);
  rvscSetSectionsRactorAppendFunc(nullptr);
}

TEST_F(SectionOldData, TheQuestionBeforeADeletionNamesTheKindAndTheName) {
  rvscConvertOldSections();
  AcDbObjectId named;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lines[0], AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setName(u"ПК1");
    named = line->sectionAtName(u"A");
  }
  const struct {
    AcDbObjectId id;
    const ACHAR* text;
  } cases[] = {
      {lines[0], u"Удалить  линию сечения <ПК1> из чертежа ?"},
      {named, u"Удалить  сечение <A> из чертежа ?"},
      {alignmentId, u"Удалить объект из чертежа ?"},
      {lines[1], u"Удалить объект из чертежа ?"},
      {AcDbObjectId::kNull, u"Удалить объект из чертежа ?"},
  };
  for (const auto& c : cases) EXPECT_EQ(rvscRemoveMessage(c.id), c.text) << rv::toUtf8(c.text);
}

}  // namespace
