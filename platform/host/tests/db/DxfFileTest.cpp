// DXF files of the drawing: every host class keeps its fields through two files, reals come back as
// the same doubles, the file's structure (sections, classes, handles, owners) is what DXF readers
// expect, objects of classes not loaded survive as proxies, files of other writers are read, and the
// outside reader ezdxf audits the files without finding anything and reads the same geometry.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbelipse.h"
#include "dbdim.h"
#include "dbhatch.h"
#include "dbminsert.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbproxy.h"
#include "dbregion.h"
#include "dbspline.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "dbwipeout.h"
#include "dbxrecrd.h"
#include "gisvg.h"
#include "rvdxftest.h"
#include "rvtext.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace dxffile_test {
namespace fs = std::filesystem;

// An object of a module without DXF groups of its own, with a field of every kind a filer files.
class RvDxfTestThing : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDxfTestThing);
  Adesk::Int8 i8 = -5;
  Adesk::UInt16 u16 = 65535;
  Adesk::Int32 i32 = -2000000000;
  Adesk::UInt64 u64 = 0xFEDCBA9876543210ull;
  bool flag = true;
  double real = 1.0 / 3;
  // The largest real, which its field means (a marker): a drawing file's reader refuses a real that is
  // no number, so none is filed.
  double largest = -std::numeric_limits<double>::max();
  std::u16string text = u"Текст\nс ^ переводом строки";
  std::vector<char> chunk = {0, 1, 2, char(0xFF)};
  AcGePoint2d p2 = AcGePoint2d(0.1, -6e6 - 0.1);
  AcGePoint3d p3 = AcGePoint3d(std::sqrt(0.5), 0.7071067811865475, 1e-300);
  AcDbHandle handle = AcDbHandle(0x1234);
  AcDbObjectId hardOwned, softOwned, hardPointer, softPointer;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeInt8(i8);
    f->writeUInt16(u16);
    f->writeInt32(i32);
    f->writeUInt64(u64);
    f->writeBool(flag);
    f->writeDouble(real);
    f->writeDouble(largest);
    f->writeString(text.c_str());
    ads_binary b;
    b.clen = short(chunk.size());
    b.buf = const_cast<char*>(chunk.data());
    f->writeBChunk(b);
    f->writeBytes(chunk.data(), chunk.size());
    f->writePoint2d(p2);
    f->writePoint3d(p3);
    f->writeAcDbHandle(handle);
    f->writeHardOwnershipId(AcDbHardOwnershipId(hardOwned));
    f->writeSoftOwnershipId(AcDbSoftOwnershipId(softOwned));
    f->writeHardPointerId(AcDbHardPointerId(hardPointer));
    f->writeSoftPointerId(AcDbSoftPointerId(softPointer));
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    f->readInt8(&i8);
    f->readUInt16(&u16);
    f->readInt32(&i32);
    f->readUInt64(&u64);
    f->readBool(&flag);
    f->readDouble(&real);
    {
      AcDbDwgFiler::LargeRealsMeant marker(f, std::numeric_limits<double>::max());
      f->readDouble(&largest);
    }
    ACHAR* s = nullptr;
    f->readString(&s);
    text = s ? s : u"";
    std::free(s);
    ads_binary b{};
    f->readBChunk(&b);
    chunk.assign(b.buf, b.buf + (b.clen > 0 ? b.clen : 0));
    std::free(b.buf);
    std::vector<char> bytes(chunk.size());
    f->readBytes(bytes.data(), bytes.size());
    f->readPoint2d(&p2);
    f->readPoint3d(&p3);
    f->readAcDbHandle(&handle);
    AcDbHardOwnershipId ho;
    AcDbSoftOwnershipId so;
    AcDbHardPointerId hp;
    AcDbSoftPointerId sp;
    f->readHardOwnershipId(&ho);
    f->readSoftOwnershipId(&so);
    f->readHardPointerId(&hp);
    f->readSoftPointerId(&sp);
    hardOwned = ho;
    softOwned = so;
    hardPointer = hp;
    softPointer = sp;
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvDxfTestThing, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDXFTESTTHING,
                        RvTest|Product Desc: проба)
// clang-format on

// An entity of a module with DXF groups of its own: its marker, a real and a text.
class RvDxfTestMark : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDxfTestMark);
  double size = 0.1;
  std::u16string label = u"Метка";

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeDouble(size);
    f->writeString(label.c_str());
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
    if (es != Acad::eOk) return es;
    ACHAR* s = nullptr;
    f->readDouble(&size);
    f->readString(&s);
    label = s ? s : u"";
    std::free(s);
    return f->filerStatus();
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeString(AcDb::kDxfSubclass, u"RvDxfTestMark");
    f->writeDouble(AcDb::kDxfReal, size);
    f->writeString(AcDb::kDxfText, label.c_str());
    return f->filerStatus();
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(f);
    if (es != Acad::eOk) return es;
    if (!f->atSubclassData(u"RvDxfTestMark")) return Acad::eBadDxfSequence;
    resbuf rb;
    while (f->readResBuf(&rb) == Acad::eOk) {
      if (rb.restype == AcDb::kDxfStart) {
        f->pushBackItem();
        break;
      }
      if (rb.restype == AcDb::kDxfReal) size = rb.resval.rreal;
      if (rb.restype == AcDb::kDxfText) label = rb.resval.rstring;
    }
    return Acad::eOk;
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvDxfTestMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDXFTESTMARK,
                        RvTest|Product Desc: метка)
// clang-format on

constexpr double kDxfFilePi = std::numbers::pi;

AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId space = AcDbObjectId::kNull) {
  AcDbBlockTableRecord* block = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(block, space.isNull() ? db.modelSpaceId() : space, AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  if (block->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
  else delete entity;
  block->close();
  return id;
}

AcDbObjectId addObject(AcDbDatabase& db, AcDbObject* obj) {
  AcDbObjectId id;
  if (db.addAcDbObject(id, obj) != Acad::eOk) {
    delete obj;
    return id;
  }
  obj->close();
  return id;
}

// An object kept in the named-object dictionary under the key.
AcDbObjectId addNamedObject(AcDbDatabase& db, const ACHAR* key, AcDbObject* obj) {
  AcDbDictionary* named = nullptr;
  AcDbObjectId id;
  if (db.getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) {
    delete obj;
    return id;
  }
  if (named->setAt(key, obj, id) == Acad::eOk) obj->close();
  else delete obj;
  named->close();
  return id;
}

template <class Table, class Record>
AcDbObjectId addRecord(AcDbDatabase& db, Record* record, const ACHAR* name) {
  Table* table = nullptr;
  AcDbObjectId id;
  record->setName(name);
  if (db.getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) {
    delete record;
    return id;
  }
  if (table->add(id, record) == Acad::eOk) record->close();
  else delete record;
  table->close();
  return id;
}

AcGePoint3dArray pointArray(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray a;
  for (const AcGePoint3d& p : list) a.append(p);
  return a;
}

// One object of each class the host files in DXF, built with the shape the class needs (vertices,
// loops, entries); their reals are then replaced by hard ones.
struct HostCase {
  const char* name;
  AcDbObjectId (*make)(AcDbDatabase& db);
};

const HostCase kHostCases[] = {
    {"line",
     [](AcDbDatabase& db) { return appendEntity(db, new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6))); }},
    {"arc", [](AcDbDatabase& db) { return appendEntity(db, new AcDbArc(AcGePoint3d(1, 2, 0), 3, 0.1, 2.5)); }},
    {"circle",
     [](AcDbDatabase& db) { return appendEntity(db, new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 3)); }},
    {"point",
     [](AcDbDatabase& db) {
       auto* p = new AcDbPoint(AcGePoint3d(1, 2, 3));
       p->setEcsRotation(0.7071067811865475);
       return appendEntity(db, p);
     }},
    {"ray",
     [](AcDbDatabase& db) {
       auto* r = new AcDbRay;
       r->setBasePoint(AcGePoint3d(1, 2, 3));
       r->setUnitDir(AcGeVector3d(0.6, 0.8, 0));
       return appendEntity(db, r);
     }},
    {"xline",
     [](AcDbDatabase& db) {
       auto* x = new AcDbXline;
       x->setBasePoint(AcGePoint3d(1, 2, 3));
       return appendEntity(db, x);
     }},
    {"face",
     [](AcDbDatabase& db) {
       return appendEntity(db,
                           new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 1), true, false));
     }},
    {"text",
     [](AcDbDatabase& db) {
       auto* t = new AcDbText(AcGePoint3d(1, 2, 0), u"Текст", db.textstyle(), 2.5, 0.3);
       t->setOblique(0.2);
       t->setWidthFactor(0.8);
       t->setHorizontalMode(AcDb::kTextCenter);
       t->setVerticalMode(AcDb::kTextTop);
       t->setAlignmentPoint(AcGePoint3d(5, 6, 0));
       t->mirrorInX(true);
       return appendEntity(db, t);
     }},
    {"lightweight polyline",
     [](AcDbDatabase& db) {
       auto* p = new AcDbPolyline;
       p->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
       p->addVertexAt(1, AcGePoint2d(10, 0), -1, 0.3, 0.4);
       p->addVertexAt(2, AcGePoint2d(10, 5));
       p->setVertexIdentifierAt(1, 7);
       p->setClosed(true);
       p->setElevation(2);
       p->setThickness(0.5);
       return appendEntity(db, p);
     }},
    {"multiline text",
     [](AcDbDatabase& db) {
       auto* m = new AcDbMText;
       m->setContents(u"Строка\\PВторая");
       m->setLocation(AcGePoint3d(1, 2, 0));
       m->setTextHeight(2.5);
       m->setWidth(30);
       m->setRotation(0.5);
       return appendEntity(db, m);
     }},
    {"ellipse",
     [](AcDbDatabase& db) {
       return appendEntity(
           db, new AcDbEllipse(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, AcGeVector3d(0, 5, 0), 0.25, 0.5, 2.0));
     }},
    {"spline",
     [](AcDbDatabase& db) {
       return appendEntity(db, new AcDbSpline(pointArray({{0, 0, 0}, {1, 2, 0}, {3, 1, 1}}), AcGeVector3d(1, 0, 0),
                                              AcGeVector3d(0, -1, 0), 4, 0.25));
     }},
    {"hatch",
     [](AcDbDatabase& db) {
       // A pattern of the user's: DXF keeps its spacing in its line, as it keeps none of a predefined one.
       auto* h = new AcDbHatch;
       h->setPattern(AcDbHatch::kUserDefined, u"_USER");
       h->setPatternAngle(0.25);
       AcGePoint2dArray square;
       for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 4), AcGePoint2d(0, 4)})
         square.append(p);
       AcGeDoubleArray bulges;
       for (int i = 0; i < 4; ++i) bulges.append(i == 2 ? 0.5 : 0.0);
       h->appendLoop(AcDbHatch::kExternal, square, bulges);
       return appendEntity(db, h);
     }},
    {"2d polyline",
     [](AcDbDatabase& db) {
       AcGePoint3dArray pts = pointArray({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
       AcGeDoubleArray bulges;
       for (double b : {-1.0, 0.0, 0.0}) bulges.append(b);
       return appendEntity(db, new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 7.5, false, 0, 0, &bulges));
     }},
    {"3d polyline",
     [](AcDbDatabase& db) {
       AcGePoint3dArray pts = pointArray({{0, 0, 0}, {1, 0, 1}, {2, 1, 2}});
       return appendEntity(db, new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, true));
     }},
    {"block reference with attribute",
     [](AcDbDatabase& db) {
       auto* block = new AcDbBlockTableRecord;
       block->setComments(u"Описание блока");
       const AcDbObjectId blockId = addRecord<AcDbBlockTable>(db, block, u"Колодец");
       appendEntity(db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), blockId);
       auto* ref = new AcDbBlockReference(AcGePoint3d(10, 20, 0), blockId);
       ref->setRotation(0.3);
       ref->setScaleFactors(AcGeScale3d(2, 2, 1));
       const AcDbObjectId id = appendEntity(db, ref);
       AcDbBlockReference* open = nullptr;
       if (acdbOpenObject(open, id, AcDb::kForWrite) == Acad::eOk) {
         auto* attribute = new AcDbAttribute(AcGePoint3d(10, 21, 0), u"К-1", u"НОМЕР", db.textstyle());
         if (open->appendAttribute(attribute) == Acad::eOk) attribute->close();
         else delete attribute;
         open->close();
       }
       return id;
     }},
    {"dictionary with entries",
     [](AcDbDatabase& db) {
       const AcDbObjectId id = addNamedObject(db, u"РАЗДЕЛ", new AcDbDictionary);
       AcDbDictionary* open = nullptr;
       if (acdbOpenObject(open, id, AcDb::kForWrite) == Acad::eOk) {
         open->setTreatElementsAsHard(true);
         for (const ACHAR* name : {u"Бета", u"alpha"}) {
           auto* x = new AcDbXrecord;
           AcDbObjectId xid;
           if (open->setAt(name, x, xid) == Acad::eOk) x->close();
           else delete x;
         }
         open->close();
       }
       return id;
     }},
    {"xrecord with data",
     [](AcDbDatabase& db) {
       auto* x = new AcDbXrecord;
       const double corner[3] = {0.1, 0.2, 0.3};
       resbuf* data = acutBuildList(1, u"текст\tс табуляцией", 10, corner, 40, 1.0 / 3, 70, 5, 90, 123456, 290, 1, 0);
       x->setFromRbChain(*data);
       acutRelRb(data);
       return addNamedObject(db, u"ДАННЫЕ", x);
     }},
    {"layer",
     [](AcDbDatabase& db) {
       auto* layer = new AcDbLayerTableRecord;
       AcCmColor color;
       color.setRGB(10, 200, 30);
       layer->setColor(color);
       layer->setIsOff(true);
       layer->setIsLocked(true);
       layer->setIsPlottable(false);
       layer->setLineWeight(AcDb::kLnWt035);
       layer->setLinetypeObjectId(db.continuousLinetype());
       return addRecord<AcDbLayerTable>(db, layer, u"Сети");
     }},
    {"line type",
     [](AcDbDatabase& db) {
       auto* lt = new AcDbLinetypeTableRecord;
       lt->setComments(u"__ __ __");
       lt->setPatternLength(1.5);
       lt->setNumDashes(2);
       lt->setDashLengthAt(0, 1);
       lt->setDashLengthAt(1, -0.5);
       return addRecord<AcDbLinetypeTable>(db, lt, u"Штрих");
     }},
    {"text style",
     [](AcDbDatabase& db) {
       auto* style = new AcDbTextStyleTableRecord;
       style->setFileName(u"GOST type A.ttf");
       style->setXScale(0.8);
       style->setObliquingAngle(0.26);
       style->setIsVertical(true);
       style->setFlagBits(2);
       return addRecord<AcDbTextStyleTable>(db, style, u"ГОСТ");
     }},
    {"dimension style",
     [](AcDbDatabase& db) {
       auto* style = new AcDbDimStyleTableRecord;
       style->setDimtxsty(db.textstyle());
       return addRecord<AcDbDimStyleTable>(db, style, u"Размеры");
     }},
    {"view port",
     [](AcDbDatabase& db) {
       auto* vp = new AcDbViewportTableRecord;
       vp->setCenterPoint(AcGePoint2d(100, 50));
       vp->setHeight(80);
       vp->setWidth(130);
       vp->setViewTwist(0.1);
       return addRecord<AcDbViewportTable>(db, vp, u"Вид1");
     }},
    {"view",
     [](AcDbDatabase& db) {
       auto* v = new AcDbViewTableRecord;
       v->setHeight(80);
       v->setWidth(130);
       v->setViewTwist(0.2);
       return addRecord<AcDbViewTable>(db, v, u"План");
     }},
    {"UCS",
     [](AcDbDatabase& db) {
       auto* ucs = new AcDbUCSTableRecord;
       ucs->setOrigin(AcGePoint3d(1, 2, 3));
       ucs->setXAxis(AcGeVector3d(0, 1, 0));
       ucs->setYAxis(AcGeVector3d(-1, 0, 0));
       return addRecord<AcDbUCSTable>(db, ucs, u"Местная");
     }},
    {"application",
     [](AcDbDatabase& db) { return addRecord<AcDbRegAppTable>(db, new AcDbRegAppTableRecord, u"RVTEST"); }},
    {"multiple insertion",
     [](AcDbDatabase& db) {
       const AcDbObjectId blockId = addRecord<AcDbBlockTable>(db, new AcDbBlockTableRecord, u"Опора");
       appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), blockId);
       return appendEntity(db, new AcDbMInsertBlock(AcGePoint3d(10, 20, 0), blockId, 3, 2, 5.0, 4.0));
     }},
    {"wipeout",
     [](AcDbDatabase& db) {
       auto* w = new AcDbWipeout;
       w->setVertices(pointArray({{0, 0, 1}, {4, 0, 1}, {4, 3, 1}}));
       return appendEntity(db, w);
     }},
    {"aligned dimension",
     [](AcDbDatabase& db) {
       return appendEntity(
           db, new AcDbAlignedDimension(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 5, 0), AcGePoint3d(7, 8, 0), u"A=<>"));
     }},
    {"rotated dimension",
     [](AcDbDatabase& db) {
       return appendEntity(
           db, new AcDbRotatedDimension(0.25, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(0, 3, 0), u"<>"));
     }},
    {"radial dimension",
     [](AcDbDatabase& db) {
       return appendEntity(db, new AcDbRadialDimension(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0), 2.5, u"R<>"));
     }},
    {"table and its style",
     [](AcDbDatabase& db) {
       AcDbObjectId styleId;
       rvdbStandardTableStyle(&db, styleId);
       auto* table = new AcDbTable;
       table->setTableStyle(styleId);
       table->setPosition(AcGePoint3d(0, 100, 0));
       table->setSize(2, 2);
       table->setColumnWidth(0, 20);
       table->setTextString(0, 0, u"Ведомость");
       return appendEntity(db, table);
     }},
    {"region",
     [](AcDbDatabase& db) {
       AcDbVoidPtrArray curves, regions;
       auto* circle = new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2);
       curves.append(circle);
       AcDbRegion::createFromCurves(curves, regions);
       delete circle;
       AcDbObjectId id;
       for (int i = 0; i < regions.length(); ++i) {
         auto* region = static_cast<AcDbRegion*>(regions[i]);
         if (id.isNull()) id = appendEntity(db, region);
         else delete region;
       }
       return id;
     }},
    {"object without DXF groups of its own",
     [](AcDbDatabase& db) {
       auto* thing = new RvDxfTestThing;
       thing->hardPointer = db.layerZero();
       thing->softPointer = db.modelSpaceId();
       return addNamedObject(db, u"ПРОБА", thing);
     }},
    {"entity with DXF groups of its own", [](AcDbDatabase& db) { return appendEntity(db, new RvDxfTestMark); }},
};

class DxfFile : public ::testing::Test {
protected:
  void SetUp() override {
    RvDxfTestThing::rxInit();
    RvDxfTestMark::rxInit();
    acrxBuildClassHierarchy();
    folder = fs::temp_directory_path() / ("rv_dxf_file_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    for (const ACHAR* name : {u"RvDxfTestThing", u"RvDxfTestMark"})
      if (AcRxClass* c = acrxFindClass(name)) deleteAcRxClass(c);
    fs::remove_all(folder);
  }

  // Every host case in one drawing, with its reals replaced by hard ones; the ids and names of the
  // objects to compare (the cases' and what they own).
  void fillDrawing(AcDbDatabase& db, AcDbObjectIdArray& ids, std::vector<std::string>& names) {
    for (const HostCase& c : kHostCases) {
      const AcDbObjectId id = c.make(db);
      ASSERT_FALSE(id.isNull()) << c.name;
      rvdxftest::fillWithHardReals(id);
      ids.append(id);
      names.push_back(c.name);
    }
    // What the cases own (vertices, attributes, entries, the block's entities) and the standard records
    // come along.
    for (const AcDbObjectId& id : db.objectIds()) {
      if (ids.contains(id)) continue;
      ids.append(id);
      AcDbObject* obj = nullptr;
      ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
      names.push_back(rv::toUtf8(obj->isA()->name()));
      obj->close();
    }
  }

  std::string text(const AcDbDatabase& db) {
    std::string out;
    EXPECT_EQ(const_cast<AcDbDatabase&>(db).dxfOutToText(out), Acad::eOk);
    return out;
  }

  fs::path folder;
};

// The groups of the first object of a kind in a DXF text, as they stand.
std::string recordOf(const std::string& text, const std::string& kind) {
  const size_t at = text.find("  0\n" + kind + "\n");
  if (at == std::string::npos) return "";
  return text.substr(at, text.find("  0\n", at + 4) - at);
}

// The groups of a DXF text as (code, value) pairs.
std::vector<std::pair<int, std::string>> groupsOf(const std::string& text) {
  std::vector<std::pair<int, std::string>> groups;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) groups.emplace_back(std::stoi(code), value);
  return groups;
}

// The outside reader's check in a mode on a file.
hostprogram::RunResult ezdxf(const std::string& mode, const fs::path& file) {
  const std::string command = rvdxftest::ezdxfCommand(mode, file.string());
  if (command.empty()) return {-1, "ezdxf is missing: scripts/deps.sh installs python3-ezdxf"};
  return hostprogram::runCommand(command);
}


// One object of every host class (and a module's object with and without DXF groups of its own), its
// reals replaced by ones that take seventeen digits: written, read, written and read again, the two
// texts are the same and every object files the same fields, every real the same double.
TEST_F(DxfFile, EveryHostClassKeepsEveryFieldThroughTwoFiles) {
  AcDbDatabase db;
  AcDbObjectIdArray ids;
  std::vector<std::string> names;
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db, ids, names));
  rvdxftest::expectTwiceThroughDxf(db, ids, names);
}

// Every class registered by the host that can be made: a default object with hard reals keeps its
// fields through two files (the table of classes is the class dictionary).
TEST_F(DxfFile, EveryRegisteredHostClassRoundTrips) {
  AcDbDatabase db;
  AcDbObjectIdArray ids;
  std::vector<std::string> names;
  AcRxDictionaryIterator* it = acrxClassDictionary->newIterator();
  for (; !it->done(); it->next()) {
    AcRxClass* c = AcRxClass::cast(it->object());
    if (!c || !c->isDerivedFrom(AcDbObject::desc()) || c->isDerivedFrom(AcDbSymbolTable::desc()) ||
        c->isDerivedFrom(AcDbSymbolTableRecord::desc()) || c->isDerivedFrom(AcDbProxyObject::desc()) ||
        c->isDerivedFrom(AcDbProxyEntity::desc()))
      continue;
    AcRxObject* made = c->create();
    auto* obj = AcDbObject::cast(made);
    if (!obj) {
      delete made;
      continue;
    }
    auto* entity = AcDbEntity::cast(obj);
    const AcDbObjectId id = entity ? appendEntity(db, entity) : addNamedObject(db, c->name(), obj);
    if (id.isNull()) continue;  // a default object its space or the database refuses
    rvdxftest::fillWithHardReals(id);
    ids.append(id);
    names.push_back(rv::toUtf8(c->name()));
  }
  delete it;
  EXPECT_GT(ids.length(), 20);
  rvdxftest::expectTwiceThroughDxf(db, ids, names);
}

// Angles (degrees in DXF) and the view port's width (a ratio to its height in DXF) come back as the
// same doubles: they are written with the digits that read back exactly, and as few as do.
TEST_F(DxfFile, RealsInOtherUnitsComeBackAsTheSameDoubles) {
  AcDbDatabase db;
  const double angles[] = {0.1, 1.0 / 3, std::sqrt(0.5), 0.7071067811865475, kDxfFilePi / 2, 2 * kDxfFilePi - 1e-15,
                           6.0, 1e-10};
  AcDbObjectIdArray ids;
  std::vector<std::string> names;
  for (double a : angles) {
    ids.append(appendEntity(db, new AcDbArc(AcGePoint3d(0.1, 6e6 + 0.1, 0), 1.0 / 3, a, a / 2)));
    ids.append(appendEntity(db, new AcDbText(AcGePoint3d(1, 2, 0), u"т", AcDbObjectId::kNull, 2.5, a)));
    auto* vp = new AcDbViewportTableRecord;
    vp->setHeight(1.0 / 3);
    vp->setWidth(a * 7);
    vp->setViewTwist(a);
    ids.append(addRecord<AcDbViewportTable>(db, vp, (u"В" + rv::fromUtf8(std::to_string(ids.length()))).c_str()));
    names.insert(names.end(), {"arc", "text", "view port"});
  }
  rvdxftest::expectTwiceThroughDxf(db, ids, names);
  // A right angle is written as 90, not as seventeen digits.
  AcDbDatabase right;
  appendEntity(right, new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, kDxfFilePi / 2));
  const auto groups = groupsOf(text(right));
  bool found = false;
  for (const auto& [code, value] : groups) found = found || (code == 51 && value == "90");
  EXPECT_TRUE(found);
}

// A tilted arc and text are written in their object coordinates and read back within rounding.
TEST_F(DxfFile, PlanarEntitiesOnATiltedPlane) {
  AcDbDatabase db;
  const AcGeVector3d normal = AcGeVector3d(1, 2, 3).normal();
  const AcDbObjectId arcId = appendEntity(db, new AcDbArc(AcGePoint3d(10, 20, 30), normal, 5, 0.5, 2));
  auto* t = new AcDbText(AcGePoint3d(1, 2, 3), u"наклон", AcDbObjectId::kNull, 2);
  t->setNormal(normal);
  const AcDbObjectId textId = appendEntity(db, t);
  std::unique_ptr<AcDbDatabase> back = rvdxftest::throughDxf(db);
  ASSERT_TRUE(back);
  AcDbObjectId arcBack, textBack;
  back->getAcDbObjectId(arcBack, false, arcId.handle());
  back->getAcDbObjectId(textBack, false, textId.handle());
  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, arcBack, AcDb::kForRead), Acad::eOk);
  EXPECT_LT(arc->center().distanceTo(AcGePoint3d(10, 20, 30)), 1e-12);
  EXPECT_NEAR(arc->startAngle(), 0.5, 1e-15);
  EXPECT_TRUE(arc->normal().isEqualTo(normal));
  arc->close();
  AcDbText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, textBack, AcDb::kForRead), Acad::eOk);
  EXPECT_LT(text->position().distanceTo(AcGePoint3d(1, 2, 3)), 1e-13);
  text->close();
}

// The sections in their order, a class entry for each class of the drawing that DXF does not know,
// handles unique and below the seed, every owner an object of the file.
TEST_F(DxfFile, SectionsClassesHandlesAndOwners) {
  AcDbDatabase db;
  AcDbObjectIdArray ids;
  std::vector<std::string> names;
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db, ids, names));
  const auto groups = groupsOf(text(db));
  std::vector<std::string> sections, classes;
  std::set<std::string> handles;
  std::vector<std::string> owners;
  std::string seed, version;
  for (size_t i = 0; i + 1 < groups.size(); ++i) {
    const auto& [code, value] = groups[i];
    if (code == 0 && value == "SECTION") sections.push_back(groups[i + 1].second);
    if (code == 0 && value == "CLASS") classes.push_back(groups[i + 1].second);
    if (code == 9 && value == "$HANDSEED") seed = groups[i + 1].second;
    if (code == 9 && value == "$ACADVER") version = groups[i + 1].second;
    // An object's handle and owner follow its record kind (the owner after any application groups).
    if (code == 0 && value != "SECTION" && value != "ENDSEC" && value != "ENDTAB" && value != "EOF" &&
        value != "CLASS") {
      size_t k = i + 1;
      if (groups[k].first == 2) ++k;  // a table's name
      ASSERT_TRUE(groups[k].first == 5 || groups[k].first == 105) << value;
      EXPECT_TRUE(handles.insert(groups[k].second).second) << "handle used twice: " << groups[k].second;
      int depth = 0;
      for (++k; k < groups.size() && groups[k].first != 100 && groups[k].first != 0; ++k) {
        if (groups[k].first == 102) depth += groups[k].second == "}" ? -1 : 1;
        if (groups[k].first == 330 && depth == 0) owners.push_back(groups[k].second);
      }
    }
  }
  EXPECT_EQ(version, "AC1032");
  EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
  EXPECT_EQ(groups.back(), (std::pair<int, std::string>{0, "EOF"}));
  // The host's classes that DXF readers know by other groups are filed under their class names; the
  // table is the standard table entity and the wipeout DXF's wipeout, which have their class entries as
  // DXF files give them, and the dimensions are DXF's own dimensions, which need none.
  EXPECT_EQ(classes, (std::vector<std::string>{"WIPEOUT", "ACDBTABLESTYLE", "ACAD_TABLE", "ACDBREGION",
                                               "RVDXFTESTTHING", "RVDXFTESTMARK"}));
  for (const std::string& h : handles) EXPECT_LT(std::stoull(h, nullptr, 16), std::stoull(seed, nullptr, 16)) << h;
  for (const std::string& owner : owners) EXPECT_TRUE(owner == "0" || handles.count(owner)) << "owner " << owner;
}

// Extended data, persistent reactors and extension dictionaries are kept.
TEST_F(DxfFile, ExtendedDataReactorsAndExtensionDictionariesAreKept) {
  AcDbDatabase db;
  acdbRegApp(u"RVTEST", &db);
  const AcDbObjectId lineId = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  const AcDbObjectId circleId = appendEntity(db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForWrite), Acad::eOk);
  const double where[3] = {0.1, 0.2, 0.3};
  resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, u"RVTEST", AcDb::kDxfXdAsciiString, u"данные^", 1040, 1.0 / 3,
                                1010, where, 1071, 77, 0);
  ASSERT_EQ(line->setXData(xdata), Acad::eOk);
  acutRelRb(xdata);
  line->addPersistentReactor(circleId);
  ASSERT_EQ(line->createExtensionDictionary(), Acad::eOk);
  line->close();
  AcDbObjectIdArray ids;
  ids.append(lineId);
  ids.append(circleId);
  std::unique_ptr<AcDbDatabase> back = rvdxftest::expectTwiceThroughDxf(db, ids, {"line", "circle"});
  ASSERT_TRUE(back);
  AcDbObjectId lineBack;
  back->getAcDbObjectId(lineBack, false, lineId.handle());
  ASSERT_EQ(acdbOpenObject(line, lineBack, AcDb::kForRead), Acad::eOk);
  resbuf* got = line->xData(u"RVTEST");
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(std::u16string(got->rbnext->resval.rstring), u"данные^");
  EXPECT_EQ(got->rbnext->rbnext->resval.rreal, 1.0 / 3);
  acutRelRb(got);
  EXPECT_FALSE(line->extensionDictionary().isNull());
  line->close();
}

// A module that is not loaded: its objects are kept as proxies with their groups, written back as
// they were, and read as themselves once the module is there again.
TEST_F(DxfFile, ObjectsOfClassesNotLoadedAreKeptAndWrittenBackUnchanged) {
  AcDbDatabase db;
  const AcDbObjectId thingId = addObject(db, new RvDxfTestThing);
  const AcDbObjectId markId = appendEntity(db, new RvDxfTestMark);
  const std::string first = text(db);
  deleteAcRxClass(RvDxfTestThing::desc());
  deleteAcRxClass(RvDxfTestMark::desc());
  AcDbDatabase without(false, true);
  ASSERT_EQ(without.dxfInFromText(first.data(), first.size()), Acad::eOk);
  for (const AcDbObjectId& id : {thingId, markId}) {
    AcDbObjectId proxyId;
    without.getAcDbObjectId(proxyId, false, id.handle());
    AcDbObject* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, proxyId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(proxy->isAProxy());
    proxy->close();
  }
  std::string second = text(without);
  // The same groups, but that the classes now were proxies when written (group 280 of their entries).
  auto classEntries = [](std::string t) {
    for (const char* name : {"RVDXFTESTTHING\n", "RVDXFTESTMARK\n"}) {
      const size_t at = t.find(name);
      const size_t flag = t.find("280\n", at);
      if (at != std::string::npos && flag != std::string::npos) t[flag + 4] = 'x';
    }
    return t;
  };
  EXPECT_TRUE(classEntries(first) == classEntries(second));
  RvDxfTestThing::rxInit();
  RvDxfTestMark::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase again(false, true);
  ASSERT_EQ(again.dxfInFromText(second.data(), second.size()), Acad::eOk);
  for (const AcDbObjectId& id : {thingId, markId}) {
    AcDbObjectId backId;
    again.getAcDbObjectId(backId, false, id.handle());
    rvdxftest::expectSameFields(id, backId, "after a session without the module");
  }
  // The proxies are saved to a drawing file too, and come back from it as they were: the one with
  // the drawing-file fields of its class as those, the one with DXF groups of its class as those.
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(without.writeToBuffer(bytes), Acad::eOk);
  for (bool loaded : {false, true}) {
    if (!loaded) {
      deleteAcRxClass(RvDxfTestThing::desc());
      deleteAcRxClass(RvDxfTestMark::desc());
    } else {
      RvDxfTestThing::rxInit();
      RvDxfTestMark::rxInit();
      acrxBuildClassHierarchy();
    }
    AcDbDatabase fromDwg(false, true);
    ASSERT_EQ(fromDwg.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk) << loaded;
    // With the module there, the drawing file's fields make the object again; the DXF groups stay a
    // proxy's until the next DXF file.
    std::string third = text(fromDwg);
    // (The drawing file does not keep the handles DXF gives block starts and ends.)
    if (!loaded) {
      for (const char* kind : {"RVDXFTESTTHING", "RVDXFTESTMARK"}) {
        EXPECT_EQ(recordOf(third, kind), recordOf(second, kind)) << kind;
      }
    }
    AcDbDatabase last(false, true);
    ASSERT_EQ(last.dxfInFromText(third.data(), third.size()), Acad::eOk);
    if (loaded) {
      for (const AcDbObjectId& id : {thingId, markId}) {
        AcDbObjectId backId;
        last.getAcDbObjectId(backId, false, id.handle());
        rvdxftest::expectSameFields(id, backId, "through a drawing file of proxies");
      }
    }
  }
}

// What other writers put in DXF files: no handles, no tables or objects, groups in another order and
// ones this host does not keep, Cyrillic in an older file's code page and as \U+ escapes.
TEST_F(DxfFile, FilesOfOtherWritersAreRead) {
  const std::string cp1251Text = rv::toCp1251(u"Схема");
  const std::string file =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n  3\nANSI_1251\n"
      "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
      "  0\nLINE\n100\nAcDbEntity\n  8\n" +
      rv::toCp1251(u"Стены") +
      "\n 62\n1\n100\nAcDbLine\n 11\n10\n 21\n20\n 31\n0\n"
      " 10\n1\n 20\n2\n 30\n0\n999\nкомментарий\n"
      "  0\nTEXT\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n 10\n5\n 20\n6\n 30\n0\n 40\n2.5\n"
      "  1\n" +
      cp1251Text +
      " \\U+2116 1\n 50\n90\n100\nAcDbText\n"
      "  0\nCIRCLE\n  5\n2F\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n 10\n0\n 20\n0\n 30\n0\n 40\n3\n"
      "  0\nENDSEC\n  0\nEOF\n";
  AcDbDatabase db(false, true);
  std::u16string message;
  ASSERT_EQ(db.dxfInFromText(file.data(), file.size(), &message), Acad::eOk) << rv::toUtf8(message);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> entities = ms->entityIds();
  ms->close();
  ASSERT_EQ(entities.size(), 3u);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, entities[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(10, 20, 0));
  ACHAR* layer = line->layer();
  // The file's table has no layer "Стены": the line's layer is made, as readers of DXF make it.
  EXPECT_EQ(std::u16string(layer), u"Стены");
  acutDelString(layer);
  EXPECT_EQ(line->colorIndex(), 1);
  line->close();
  AcDbText* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, entities[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::u16string(t->textStringConst()), u"Схема № 1");
  EXPECT_DOUBLE_EQ(t->rotation(), kDxfFilePi / 2);
  t->close();
  // The circle keeps its handle; the others got handles above it, and the standard records are made.
  EXPECT_EQ(entities[2].handle().value(), 0x2Fu);
  EXPECT_GT(entities[0].handle().value(), 0x2Fu);
  EXPECT_FALSE(db.layerZero().isNull());
  EXPECT_FALSE(db.paperSpaceId().isNull());
}

// A refused file leaves the database as it was; the message names the file's line.
TEST_F(DxfFile, RefusedFileLeavesTheDrawingAsItWas) {
  AcDbDatabase db;
  const AcDbObjectId line = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  std::string good = text(db);
  const size_t at = good.find("AcDbLine\n 10\n");
  ASSERT_NE(at, std::string::npos);
  std::string bad = good;
  bad.replace(at + 13, 1, "x");
  const size_t line10 = size_t(std::count(good.begin(), good.begin() + std::ptrdiff_t(at), '\n')) + 2;
  std::u16string message;
  EXPECT_EQ(db.dxfInFromText(bad.data(), bad.size(), &message), Acad::eInvalidDxfCode);
  EXPECT_NE(message.find(u"line " + rv::fromUtf8(std::to_string(line10))), std::u16string::npos) << rv::toUtf8(message);
  AcDbLine* open = nullptr;
  EXPECT_EQ(acdbOpenObject(open, line, AcDb::kForRead), Acad::eOk);
  if (open) open->close();
  // A file is written through a temporary file and read back whole.
  const fs::path file = folder / "Чертёж.dxf";
  ASSERT_EQ(db.dxfOut(rv::fromUtf8(file.string()).c_str()), Acad::eOk);
  AcDbDatabase fromFile(false, true);
  EXPECT_EQ(fromFile.dxfIn(rv::fromUtf8(file.string()).c_str()), Acad::eOk);
  EXPECT_EQ(fromFile.dxfIn(rv::fromUtf8((folder / "нет.dxf").string()).c_str()), Acad::eFileNotFound);
  EXPECT_EQ(db.dxfOut(rv::fromUtf8(file.string()).c_str(), 17), Acad::eInvalidInput);
}

// The outside reader: ezdxf reads the file of every host class, its auditor finds nothing to report
// or mend, it sees the module's classes with their entries, and the host's entities with their
// coordinates as the host has them.
TEST_F(DxfFile, OutsideReaderAuditsTheFileAndSeesTheSameGeometry) {
  AcDbDatabase db;
  AcDbObjectIdArray ids;
  std::vector<std::string> names;
  ASSERT_NO_FATAL_FAILURE(fillDrawing(db, ids, names));
  const fs::path file = folder / "all.dxf";
  ASSERT_EQ(db.dxfOut(rv::fromUtf8(file.string()).c_str()), Acad::eOk);
  const hostprogram::RunResult audit = ezdxf("audit", file);
  EXPECT_EQ(audit.status, 0) << audit.output;
  EXPECT_NE(audit.output.find("problems 0"), std::string::npos) << audit.output;
  const hostprogram::RunResult classes = ezdxf("classes", file);
  EXPECT_NE(classes.output.find("RVDXFTESTTHING RvDxfTestThing 1 0"), std::string::npos) << classes.output;
  EXPECT_NE(classes.output.find("RVDXFTESTMARK RvDxfTestMark 1 1"), std::string::npos) << classes.output;
  // The reader's numbers against the host's own, each with every digit.
  const hostprogram::RunResult entities = ezdxf("entities", file);
  ASSERT_EQ(entities.status, 0) << entities.output;
  std::map<std::string, std::vector<std::string>> seen;
  std::istringstream lines(entities.output);
  for (std::string l; std::getline(lines, l);) {
    std::istringstream words(l);
    std::string type, layer, w;
    words >> type >> layer;
    while (words >> w) seen[type].push_back(w);
  }
  auto number = [](double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return std::stod(s.str());
  };
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForRead), Acad::eOk);
  const AcGePoint3d s = line->startPoint(), e = line->endPoint();
  line->close();
  ASSERT_EQ(seen["LINE"].size(), 6u);
  const double lineValues[] = {s.x, s.y, s.z, e.x, e.y, e.z};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::stod(seen["LINE"][size_t(i)]), number(lineValues[i])) << i;
  AcDbCircle* circle = nullptr;
  ASSERT_EQ(acdbOpenObject(circle, ids[2], AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(seen["CIRCLE"].size(), 4u);
  EXPECT_EQ(std::stod(seen["CIRCLE"][0]), circle->center().x);
  EXPECT_EQ(std::stod(seen["CIRCLE"][3]), circle->radius());
  circle->close();
  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, ids[1], AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(seen["ARC"].size(), 6u);
  const double degrees = arc->startAngle() * 180 / kDxfFilePi;
  EXPECT_NEAR(std::stod(seen["ARC"][4]), degrees, 1e-14 * std::fabs(degrees));
  arc->close();
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, ids[8], AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(seen["LWPOLYLINE"].size(), 1 + 5 * pl->numVerts());
  for (unsigned i = 0; i < pl->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    pl->getPointAt(i, p);
    pl->getBulgeAt(i, bulge);
    EXPECT_EQ(std::stod(seen["LWPOLYLINE"][1 + 5 * i]), p.x) << i;
    EXPECT_EQ(std::stod(seen["LWPOLYLINE"][1 + 5 * i + 4]), bulge) << i;
  }
  pl->close();
  ASSERT_GE(seen["TEXT"].size(), 6u);
  EXPECT_EQ(seen["TEXT"][5], "Текст");
}

// A drawing that ezdxf writes (layers, line types, a line, an arc, a circle, a polyline with widths
// and a bulge, a Cyrillic text) opens with the same geometry and picture as the same drawing made in
// the host.
TEST_F(DxfFile, DrawingOfTheOutsideWriterOpensWithTheSameGeometryAndPicture) {
  const fs::path file = folder / "ezdxf.dxf";
  const hostprogram::RunResult made = ezdxf("make", file);
  ASSERT_EQ(made.status, 0) << made.output;
  AcDbDatabase opened(false, true);
  std::u16string message;
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(opened.dxfInFromText(bytes.data(), bytes.size(), &message), Acad::eOk) << rv::toUtf8(message);

  // The same drawing in the host: layers "Стены" (red) and "Оси" (blue) and the five entities.
  AcDbDatabase own;
  auto layer = [&](const ACHAR* name, int color) {
    auto* r = new AcDbLayerTableRecord;
    AcCmColor c;
    c.setColorIndex(Adesk::UInt16(color));
    r->setColor(c);
    return addRecord<AcDbLayerTable>(own, r, name);
  };
  const AcDbObjectId walls = layer(u"Стены", 1), axes = layer(u"Оси", 5);
  auto onLayer = [&](AcDbEntity* e, const AcDbObjectId& layerId) {
    e->setDatabaseDefaults(&own);
    e->setLayer(layerId);
    return appendEntity(own, e);
  };
  onLayer(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0.1, 0)), walls);
  onLayer(new AcDbArc(AcGePoint3d(75, 0, 0), 25, 0, kDxfFilePi), axes);
  auto* circle = new AcDbCircle(AcGePoint3d(25, 25, 0), AcGeVector3d::kZAxis, 15);
  circle->setDatabaseDefaults(&own);
  circle->setColorIndex(3);
  appendEntity(own, circle);
  auto* outline = new AcDbPolyline;
  outline->addVertexAt(0, AcGePoint2d(0, -10));
  outline->addVertexAt(1, AcGePoint2d(100, -10), 0, 0.5, 1.5);
  outline->addVertexAt(2, AcGePoint2d(100, -40));
  outline->addVertexAt(3, AcGePoint2d(0, -40), -1);
  outline->setClosed(true);
  onLayer(outline, walls);
  onLayer(new AcDbText(AcGePoint3d(10, -30, 0), u"Чертёж № 1/3", own.textstyle(), 5, kDxfFilePi / 6), axes);

  RvGiDisplayList a, b;
  ASSERT_EQ(rvgiDrawModelSpace(&opened, a), Acad::eOk);
  ASSERT_EQ(rvgiDrawModelSpace(&own, b), Acad::eOk);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].traits.colorIndex, b[i].traits.colorIndex) << i;
    const std::vector<AcGePoint3d> pa = a[i].outline(1e-3), pb = b[i].outline(1e-3);
    ASSERT_EQ(pa.size(), pb.size()) << i;
    for (size_t k = 0; k < pa.size(); ++k) EXPECT_LT(pa[k].distanceTo(pb[k]), 1e-9) << i << " " << k;
    EXPECT_EQ(a[i].text, b[i].text) << i;
  }
  // The layers' colours and names come along: the pictures are the same.
  RvGiSvgOptions options;
  options.layerColor = [](const AcDbObjectId& id) {
    AcCmEntityColor color;
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, id, AcDb::kForRead) == Acad::eOk) {
      color = layer->entityColor();
      layer->close();
    }
    return color;
  };
  EXPECT_EQ(rvgiToSvg(a, options), rvgiToSvg(b, options));
}

}  // namespace dxffile_test
