// The subassembly entity: a new one, its kind and library item name, unique names in its assembly, its
// parameters with the kind's definitions, codes, targets, the points of its result, and its filing in
// drawings (versions 1 and 5, the name kept as read) and archives (versions 4 and 5, newer refused).
#include <gtest/gtest.h>

#include "../../fuzz/CorridorAssemblyFuzzRecords.h"
#include "CorridorAssemblySupport.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

// Gives each test one assembly at (100, 50). A subassembly added with onOffset(0) hangs on that
// assembly directly, and one added with onPoint hangs on a point of another subassembly.
class CorridorSubassembly : public AssemblyDocumentTest {
protected:
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    assemblyId = addAssembly(u"Дорога", AcGePoint2d(100, 50));
  }
  AcDbObjectId assemblyId;
};

TEST_F(CorridorSubassembly, ANewOneIsEmpty) {
  RvDbSubassembly sub;
  EXPECT_TRUE(sub.name().IsEmpty());
  EXPECT_TRUE(sub.subassemblyBaseClassName().IsEmpty());
  EXPECT_TRUE(sub.libraryItemName().IsEmpty());
  EXPECT_EQ(sub.position(), AcGePoint2d(0, 0));
  const RvDbSubassembly::BasePointLink link = sub.basePointLink();
  EXPECT_TRUE(link.idBaseSubassembly.isNull());
  EXPECT_EQ(link.pointNumber, 0);
  EXPECT_EQ(link.offsetNumber, 0);
  EXPECT_EQ(link.shift, AcGePoint2d(0, 0));
  ASSERT_NE(sub.appliedSubassembly(), nullptr);
  EXPECT_TRUE(sub.appliedSubassembly()->points().isEmpty());
  // The result object is there from construction and points back at its subassembly, so callers
  // may use it before any calculation.
  EXPECT_EQ(sub.appliedSubassembly()->ownerDbObject(), &sub);
  EXPECT_FALSE(sub.isGripPointModified());
  EXPECT_TRUE(sub.isPlanar());
  CLSID id{};
  ASSERT_EQ(sub.subGetClassID(&id), Acad::eOk);
  // Checks the first field and the last byte of the class id, which is enough to notice a swapped
  // or shifted id.
  EXPECT_EQ(id.Data1, 0xE93B9F28u);
  EXPECT_EQ(id.Data4[7], 0xDC);
  EXPECT_EQ(CString(RvDbSubassembly::desc()->dxfName()), CString(u"RVDBSUBASSEMBLY"));
}

TEST_F(CorridorSubassembly, LibraryItemNameFollowsTheKindWhenItIsSet) {
  RvDbSubassembly registered, unknown;
  // Setting the kind name looks the kind up and stores its display name as the library item name.
  registered.setSubassemblyBaseClassName(u"Lane");
  EXPECT_EQ(registered.libraryItemName(), CString(u"Полоса"));
  EXPECT_EQ(registered.subassemblyBaseClass(), lane);
  // No kind of this name is registered yet, so the kind name itself is stored as the library item
  // name.
  unknown.setSubassemblyBaseClassName(u"Shoulder");
  EXPECT_EQ(unknown.libraryItemName(), CString(u"Shoulder"));
  EXPECT_EQ(unknown.subassemblyBaseClass(), nullptr);
  auto* shoulder = new rvcrasm::LaneKind(u"Shoulder");
  shoulder->setName(u"Обочина");
  // The late registration separates the two values: subassemblyBaseClass looks the kind up on each
  // call and now finds it, while the library item name stays as it was stored when the kind name
  // was set. The registry owns the new kind.
  rvcrRegisterSubassemblyBaseClass(shoulder);
  EXPECT_EQ(unknown.libraryItemName(), CString(u"Shoulder"));
  EXPECT_EQ(unknown.subassemblyBaseClass(), shoulder);
}

TEST_F(CorridorSubassembly, NamesAreUniqueWithinTheAssembly) {
  const AcDbObjectId first = addSubassembly(assemblyId, u"N", onOffset(0));
  // All three ask for the same name. The first keeps it, and each later one takes the next free
  // number in brackets, giving "N", "N (1)" and "N (2)".
  const AcDbObjectId second = addSubassembly(assemblyId, u"N", onPoint(first, 2));
  const AcDbObjectId third = addSubassembly(assemblyId, u"N", onPoint(second, 2));
  EXPECT_EQ(nameOf(first), CString(u"N"));
  EXPECT_EQ(nameOf(second), CString(u"N (1)"));
  EXPECT_EQ(nameOf(third), CString(u"N (2)"));
  // Inside an assembly the name is also trimmed, unlike the free subassembly further down, which
  // keeps its spaces.
  const AcDbObjectId trimmed = addSubassembly(assemblyId, u"  Край  ", onPoint(third, 2));
  EXPECT_EQ(nameOf(trimmed), CString(u"Край"));
  // Another assembly's subassemblies do not count; outside a drawing the name is kept as passed.
  const AcDbObjectId other = addAssembly(u"Другая");
  EXPECT_EQ(nameOf(addSubassembly(other, u"N", onOffset(0))), CString(u"N"));
  RvDbSubassembly free;
  free.setName(u"  N  ");
  EXPECT_EQ(free.name(), CString(u"  N  "));
  // A subassembly whose assembly does not open keeps its name.
  AcDbObjectPointer<RvDbSubassembly> orphan(third, AcDb::kForWrite);
  // The id given is that of a line, so it is a valid object but not an assembly. Uniqueness can't
  // be checked against it, and setName then leaves the old name "N (2)" in place.
  orphan->setIdAssembly(rvcrtest::appendLine(*db));
  orphan->setName(u"Новое");
  EXPECT_EQ(orphan->name(), CString(u"N (2)"));
}

TEST_F(CorridorSubassembly, ParametersJoinTheKindsDefinitionsWithTheStoredValues) {
  RvDbSubassembly sub;
  // Without a kind there are no definitions to join the values to, so the list is empty and no
  // parameter exists.
  AcArray<RvCrParam> params;
  sub.getInputParams(params, false);
  EXPECT_TRUE(params.isEmpty());
  EXPECT_FALSE(sub.isParamExist(u"Width"));
  sub.setSubassemblyBaseClassName(u"Lane");
  RvRsParamValue width;
  width.setKey(u"Width");
  width.setValueDouble(4.25);
  width.setRedifined(true);
  sub.setInputParamValue(width);
  // Changing the local value after it was stored must not reach the subassembly; the checks below
  // still find 4.25.
  width.setValueDouble(9.0);  // a copy was stored
  sub.getInputParams(params, false);
  // The kind defines two parameters and both are listed, although a value was stored for just one.
  // The assertion also guards the index below.
  ASSERT_EQ(params.length(), 2);
  EXPECT_EQ(params[0].key(), CString(u"Width"));
  EXPECT_DOUBLE_EQ(params[0].valueDouble(), 4.25);
  EXPECT_TRUE(params[0].isRedifined());
  RvCrParam found;
  EXPECT_TRUE(sub.getInputParamByKey(u"Width", found));
  EXPECT_DOUBLE_EQ(found.valueDouble(), 4.25);
  // The two lookups differ on case: getInputParamByKey needs the exact key and fails on "width",
  // while isParamExist ignores case and finds it.
  EXPECT_FALSE(sub.getInputParamByKey(u"width", found));
  EXPECT_TRUE(sub.isParamExist(u"width"));
  // Allocated on the heap because this setter keeps the pointer itself, unlike setInputParamValue,
  // which copies. The last check finds the same address, so the test must not delete it.
  auto* grip = new RvRsParamValue;
  grip->setKey(u"GripWidth");
  grip->setValueDouble(1.5);
  sub.setGripPointsParamValue(grip, 0);
  sub.getParamsGripPoints(params);
  ASSERT_EQ(params.length(), 1);
  EXPECT_DOUBLE_EQ(params[0].valueDouble(), 1.5);
  EXPECT_EQ(sub.appliedSubassembly()->gripPointParamByKey(u"GripWidth"), grip);
}

TEST_F(CorridorSubassembly, CodesEachOnceRegardlessOfCaseAndCopiedBetweenKinds) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"A", onOffset(0));
  AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForWrite);
  AcArray<CString> points, links, shapes;
  // An old entry that must be gone afterwards: getCodes replaces the content of the arrays.
  points.append(u"Было");
  sub->getCodes(points, links, shapes, 1);
  // The points carry "Ось", "Кромка" and "кромка": two codes.
  EXPECT_EQ(points, (AcArray<CString>{CString(u"Ось"), CString(u"Кромка")}));
  EXPECT_EQ(links, (AcArray<CString>{CString(u"Верх"), CString(u"Низ")}));
  EXPECT_EQ(shapes, (AcArray<CString>{CString(u"Основание")}));
  sub->getCodes(points, links, shapes, 0);
  EXPECT_EQ(points.length(), 2);

  RvDbSubassembly other;
  other.setSubassemblyBaseClassName(u"Lane");
  // Sets the codes straight on the result of a subassembly that was never calculated, so copyCodes
  // has something to take that differs from what the kind itself gives.
  other.appliedSubassembly()->setPointCodes(1, {CString(u"Новый")});
  RvRsParamValue codes;
  codes.setKey(u"CODESTop");
  codes.setValueString(u"Новый");
  other.setInputParamValue(codes);
  RvRsParamValue own;
  // A changed parameter of the receiver whose key begins with "codes" in lower case, while the
  // source has "CODESTop". After the copy the receiver has lost its own and gained the source's,
  // so the prefix counts regardless of case.
  own.setKey(u"codesBottom");
  sub->setInputParamValue(own);
  sub->copyCodes(&other);
  AcArray<CString> copied;
  sub->appliedSubassembly()->getPointCodes(1, copied);
  EXPECT_EQ(copied, (AcArray<CString>{CString(u"Новый")}));
  EXPECT_EQ(sub->appliedSubassembly()->changedParamByKey(u"codesBottom"), nullptr);
  ASSERT_NE(sub->appliedSubassembly()->changedParamByKey(u"CODESTop"), nullptr);
  // Another kind copies nothing.
  RvDbSubassembly marked;
  marked.setSubassemblyBaseClassName(u"MarkerPoint");
  marked.appliedSubassembly()->setPointCodes(1, {CString(u"Маркер")});
  // The kinds are "Lane" and "MarkerPoint", so the call leaves the receiver as the previous copy
  // made it, with "Новый" still at point 1.
  sub->copyCodes(&marked);
  sub->appliedSubassembly()->getPointCodes(1, copied);
  EXPECT_EQ(copied, (AcArray<CString>{CString(u"Новый")}));
}

TEST_F(CorridorSubassembly, TargetsCarryTheSubassemblyTheOwnerAndChangedDescriptions) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"A", onOffset(0));
  AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForWrite);
  // The change is filed under "Кромка", which is not the target's key: the target found below has
  // the key "WidthTarget" and shows the new text as its description.
  sub->appliedSubassembly()->setChangedTargetDescription(u"Кромка", u"Правая кромка");
  AcArray<RvRsTarget*> targets;
  // A target already in the array stays in front of the new one. It too is given the subassembly's
  // id and the owner, as the loop below checks for both.
  targets.append(new RvRsTarget(u"Прежняя", u"", RvRsTarget::kElevationTarget, u"E"));
  AcDbObjectPointer<RvDbAssembly> owner(assemblyId, AcDb::kForRead);
  sub->getTargets(targets, owner.object());
  ASSERT_EQ(targets.length(), 2);
  EXPECT_EQ(targets[1]->key(), CString(u"WidthTarget"));
  EXPECT_EQ(targets[1]->description(), CString(u"Правая кромка"));
  for (RvRsTarget* target : targets) {
    EXPECT_EQ(target->subassemblyId(), id);
    EXPECT_EQ(target->ownerDbObject(), owner.object());
    // The caller owns the targets. Each is detached from the assembly before it is deleted, since
    // the assembly is still open and lives on.
    target->setOwnerDbObject(nullptr);
    delete target;
  }
  EXPECT_EQ(sub->hasDistanceToSurface(), 0);
}

TEST_F(CorridorSubassembly, PointsOfTheResultByNumberAndNearness) {
  RvDbSubassembly sub;
  // The position is set without a calculation, so the result has no points yet. A point number
  // then gives null, its 2D form falls back to the position, and the nearest number is 0.
  sub.setPosition(AcGePoint2d(5, 5));
  EXPECT_EQ(sub.pointByNumber(1), nullptr);
  EXPECT_EQ(sub.point2dByNumber(1), AcGePoint2d(5, 5));
  EXPECT_EQ(sub.numberOfClosestPointTo(AcGePoint2d(0, 0)), 0);
  RvRsAppliedSubassembly& applied = *sub.appliedSubassembly();
  applied.addPoint(0, 0, 1, {});
  applied.addPoint(2, 0, 2, {});
  // Point 10000 is the stand-by for numbers the result lacks: asking for 7 below gives this point.
  applied.addPoint(1, -1, 10000, {});
  applied.addPoint(1, 1, 3, {});
  EXPECT_EQ(sub.pointByNumber(7), applied.pointByNumber(10000));
  // The answer is (2, 0) although the position is (5, 5): the points of the result are returned as
  // stored, without adding the position.
  EXPECT_EQ(sub.point2dByNumber(2), AcGePoint2d(2, 0));
  // (1, 0) is as near to 1 as to 2, 10000 and 3: the first point wins.
  EXPECT_EQ(sub.numberOfClosestPointTo(AcGePoint2d(1, 0)), 1);
  // Here the distances differ: about 0.22 to point 2 at (2, 0), against about 1.2 to point 3 at
  // (1, 1).
  EXPECT_EQ(sub.numberOfClosestPointTo(AcGePoint2d(1.9, 0.2)), 2);
}

TEST_F(CorridorSubassembly, DrawingRecordReadsBackFieldByField) {
  RvDbSubassembly sub;
  rvcrasmfuzz::fillSubassembly(sub);
  sub.setGripPointModified(true);
  const std::string bytes = rvcrasmfuzz::drawingBytes(sub, db);
  RvDbSubassembly back;
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, db), Acad::eOk);
  EXPECT_EQ(back.subassemblyBaseClassName(), CString(u"Lane"));
  EXPECT_EQ(back.name(), CString(u"Полоса 1"));
  EXPECT_EQ(back.description(), CString(u"Правая"));
  EXPECT_EQ(back.libraryItemName(), CString(u"Полоса"));
  EXPECT_EQ(back.position(), AcGePoint2d(97.25, 50.4));
  EXPECT_EQ(back.basePointLink().offsetNumber, 1);
  EXPECT_EQ(back.basePointLink().pointNumber, 2);
  EXPECT_EQ(back.basePointLink().shift, AcGePoint2d(0.25, -0.1));
  ASSERT_EQ(back.appliedSubassembly()->points().length(), 2);
  EXPECT_EQ(back.appliedSubassembly()->ownerDbObject(), &back);
  // Asserted, not just expected, because the next line dereferences the pointer.
  ASSERT_NE(back.appliedSubassembly()->changedParamByKey(u"Width"), nullptr);
  EXPECT_DOUBLE_EQ(back.appliedSubassembly()->changedParamByKey(u"Width")->valueDouble(), 3.75);
  // Writing the read object again must give the same bytes, which catches a filed field that
  // reading loses and that no check above asks for.
  EXPECT_EQ(rvcrasmfuzz::drawingBytes(back, db), bytes);
  // A filer that has failed is answered with its failure, by the subassembly and by an assembly.
  AcDbBinaryDwgFiler failed(AcDb::kFileFiler, db);
  // The status is set before anything is written, so dwgOutFields has to report it and must not
  // return eOk.
  failed.setFilerStatus(Acad::eFilerError);
  EXPECT_NE(sub.dwgOutFields(&failed), Acad::eOk);
  RvDbAssembly assembly;
  EXPECT_NE(assembly.dwgOutFields(&failed), Acad::eOk);
}

TEST_F(CorridorSubassembly, VersionOneRecordTakesItsNameAsLibraryItemName) {
  // A record of version 1 as its writer filed it: the styled base, then fields without the library name.
  RvDbSubassembly base;
  base.setName(u"Старая");
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The qualified call writes the styled base's part alone. The writes after it follow the order
  // in which version 1 is read, beginning with the version number, so none of them may be moved.
  base.RvDbStyleEntity::dwgOutFields(&filer);
  filer.writeUInt32(1);
  filer.writeString(u"Lane");
  filer.writeHardPointerId(AcDbObjectId());
  filer.writePoint2d(AcGePoint2d(1, 2));
  filer.writeInt32(0);
  filer.writeHardPointerId(AcDbObjectId());
  filer.writeInt32(0);
  filer.writePoint2d(AcGePoint2d(0.5, 0));
  // This is the subassembly's name, followed directly by the result. Since version 1 has no
  // library item name, reading takes it from here.
  filer.writeString(u"Старая");
  RvRsAppliedSubassembly().dwgOutFields(&filer);
  // Built from pointer and length because the record holds zero bytes, at which a plain C string
  // would end.
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvDbSubassembly back;
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, db), Acad::eOk);
  EXPECT_EQ(back.libraryItemName(), CString(u"Старая"));
  EXPECT_EQ(back.position(), AcGePoint2d(1, 2));
  // The same record of version 6 is refused.
  AcDbBinaryDwgFiler head(AcDb::kFileFiler, db);
  // Writing the base part alone measures it: head.size() is the offset at which the version number
  // stands in the full record, and there 1 is replaced by 6.
  base.RvDbStyleEntity::dwgOutFields(&head);
  RvDbSubassembly refused;
  EXPECT_EQ(rvcrtest::readRecord(refused, rvcrtest::withVersion(bytes, 1, 6, head.size()), db), Acad::eMakeMeProxy);
  // An empty name read with a registered kind becomes the kind's display name.
  RvDbSubassembly nameless;
  // Setting the kind fills the library item name but not the name, so the record is filed with an
  // empty name.
  nameless.setSubassemblyBaseClassName(u"Lane");
  RvDbSubassembly read;
  ASSERT_EQ(rvcrtest::readRecord(read, rvcrasmfuzz::drawingBytes(nameless, db), db), Acad::eOk);
  EXPECT_EQ(read.name(), CString(u"Полоса"));
}

TEST_F(CorridorSubassembly, ASubassemblyReadBesideOneOfItsNameKeepsItsName) {
  const AcDbObjectId first = addSubassembly(assemblyId, u"Полоса", onOffset(0));
  const AcDbObjectId second = addSubassembly(assemblyId, u"Вторая", onPoint(first, 2));
  std::string bytes;
  {
    AcDbObjectPointer<RvDbSubassembly> sub(second, AcDb::kForWrite);
    RvDbSubassembly copy(*sub.object());
    // The base class's setName is called on purpose: the subassembly's own would make the name
    // unique and turn it into "Полоса (1)", and the record would no longer hold a duplicate.
    copy.RvDbStyleEntity::setName(u"Полоса");
    bytes = rvcrasmfuzz::drawingBytes(copy, db);
    // Reads the record into the subassembly that stands in the assembly beside the first one.
    // Reading must not rename, or a drawing would change its names by being opened.
    ASSERT_EQ(rvcrtest::readRecord(*sub.object(), bytes, db), Acad::eOk);
    EXPECT_EQ(sub->name(), CString(u"Полоса"));
  }
  EXPECT_EQ(nameOf(first), CString(u"Полоса"));
}

TEST_F(CorridorSubassembly, ArchiveFormsOfVersionsFourAndFive) {
  RvDbSubassembly sub;
  rvcrasmfuzz::fillSubassembly(sub);
  const std::string bytes = rvcrasmfuzz::archiveOf(sub);
  RvDbSubassembly back;
  ASSERT_EQ(rvcrasmfuzz::loadArchive(bytes, back), 1);
  EXPECT_EQ(back.subassemblyBaseClassName(), CString(u"Lane"));
  EXPECT_EQ(back.name(), CString(u"Полоса 1"));
  EXPECT_EQ(back.description(), CString(u"Правая"));
  EXPECT_EQ(back.libraryItemName(), CString(u"Полоса"));
  EXPECT_EQ(back.position(), AcGePoint2d(97.25, 50.4));
  EXPECT_EQ(back.basePointLink().shift, AcGePoint2d(0.25, -0.1));
  // The archive also carries the creator's name and both dates, so loading must restore them and
  // not stamp new ones.
  EXPECT_EQ(back.createdName(), sub.createdName());
  EXPECT_EQ(back.creationDate(), sub.creationDate());
  EXPECT_EQ(back.modificationDate(), sub.modificationDate());
  ASSERT_NE(back.appliedSubassembly()->changedParamByKey(u"Width"), nullptr);
  EXPECT_DOUBLE_EQ(back.appliedSubassembly()->changedParamByKey(u"Width")->valueDouble(), 3.75);
  // Saving what was loaded gives the same bytes, so no archived field is lost or altered on the
  // way.
  EXPECT_EQ(rvcrasmfuzz::archiveOf(back), bytes);

  // Version 4 carries one more 32-bit value after the kind name (version, then the kind name's marker,
  // length and code units).
  const size_t afterKind = 4 + 1 + 2 + 1 + 4 * 2;
  std::string four = bytes;
  // The version is a 32-bit number with its low byte first, so changing byte 0 is enough for
  // versions this small.
  four[0] = 4;
  // The offset is 16: 4 bytes of version, 4 of marker and length, and 8 for the four 16-bit units
  // of "Lane". The filler bytes are arbitrary; if loading didn't step over them, every later field
  // would be read 4 bytes off, and the position and name below would be wrong.
  four.insert(afterKind, std::string("\x11\x22\x33\x44", 4));
  RvDbSubassembly older;
  ASSERT_EQ(rvcrasmfuzz::loadArchive(four, older), 1);
  EXPECT_EQ(older.position(), AcGePoint2d(97.25, 50.4));
  EXPECT_EQ(older.name(), CString(u"Полоса 1"));
  // Version 6 is refused before anything else.
  std::string six = bytes;
  six[0] = 6;
  RvDbSubassembly kept;
  // A name set beforehand shows that a refused load leaves the object untouched.
  kept.setName(u"Своя");
  EXPECT_EQ(rvcrasmfuzz::loadArchive(six, kept), 0);
  EXPECT_EQ(kept.name(), CString(u"Своя"));
}

TEST_F(CorridorSubassembly, ArchiveBaseReferenceOpensNothing) {
  const AcDbObjectId first = addSubassembly(assemblyId, u"Первая", onOffset(0));
  const AcDbObjectId second = addSubassembly(assemblyId, u"Вторая", onPoint(first, 2));
  std::string bytes;
  {
    // Opening for read is enough, because archiving doesn't change the subassembly.
    AcDbObjectPointer<RvDbSubassembly> sub(second, AcDb::kForRead);
    bytes = rvcrasmfuzz::archiveOf(*sub.object());
  }
  RvDbSubassembly back;
  ASSERT_EQ(rvcrasmfuzz::loadArchive(bytes, back), 1);
  // Loading opens no object, so the link has no base id; the archived number is kept beside it as
  // a plain value.
  EXPECT_TRUE(back.basePointLink().idBaseSubassembly.isNull());
  // The archive holds 32 bits for the base, so the expected value is the first subassembly's old
  // id cut to its low 32 bits and then read as signed.
  EXPECT_EQ(back.archivedBaseReference(), static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(first.asOldId())));
  EXPECT_EQ(back.basePointLink().pointNumber, 2);
  // The kept number is written back although the base id is null, so loading and saving again
  // doesn't lose the reference.
  EXPECT_EQ(rvcrasmfuzz::archiveOf(back), bytes);
}

}  // namespace
