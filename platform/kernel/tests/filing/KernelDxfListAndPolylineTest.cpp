// DXF filing of the entity list and the kernel's plan polyline: write, read back and compare every
// field; damaged text is refused or read, never a crash, and a refused read changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RvDbArc.h"
#include "RvDbEntities.h"
#include "RvDbPolyline.h"
#include "dbents.h"
#include "dbfiler.h"
#include "rvobServices.h"

namespace {
using Bytes = std::vector<Adesk::UInt8>;

// Every field of an object as the drawing file holds it.
Bytes fieldsOf(const AcDbObject& object) {
  AcDbBinaryDwgFiler out;
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
  return Bytes(out.data(), out.data() + out.size());
}

std::u16string dxfOf(const AcDbObject& object) {
  AcDbDxfFiler out;
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  return out.text();
}

std::unique_ptr<RvDbPolyline> makeListPolyline() {
  auto p = std::make_unique<RvDbPolyline>();
  p->setConstantWidth(0.5);  // the width of vertices added without widths
  p->addVertexAt(0, AcGePoint2d(0.1, -2.3), 0.25, 0.125, 0.375, 7);
  p->addVertexAt(1, AcGePoint2d(10.0 / 3, 0), -0.41421356237309503);
  p->addVertexAt(2, AcGePoint2d(12, 7.7), 1.0, 2.0, 0.0, -4);
  p->setClosed(Adesk::kTrue);
  p->setPlinegen(Adesk::kTrue);
  p->setElevation(101.125);
  p->setThickness(-0.75);
  p->setNormal(AcGeVector3d(0, 0, -1));
  p->setColorIndex(4);
  return p;
}

std::unique_ptr<RvDbEntities> makeList() {
  auto list = std::make_unique<RvDbEntities>();
  auto* line = new AcDbLine(AcGePoint3d(0.1, 1e5 / 3, -2), AcGePoint3d(7, -8.125, 9));
  line->setColorIndex(3);
  list->append(line);
  list->append(new AcDbCircle(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, 2.0 / 3));
  list->append(new AcDbText(AcGePoint3d(4, 5, 0), u"Отметка 12,5", AcDbObjectId::kNull, 2.5, 0.3));
  list->append(new RvDbArc(AcGePoint3d(1, 1, 0), 3, 0, 1.0));
  list->append(makeListPolyline().release());
  list->setColorIndex(6);
  return list;
}

// The class's own data (the host entity's groups, read first, keep what they read): the polyline's
// values, or the fields of the entities a list holds.
std::vector<double> ownData(const AcDbPolyline& p) {
  std::vector<double> values{
      double(p.isClosed()), double(p.hasPlinegen()), p.elevation(), p.thickness(), p.normal().x, p.normal().y,
      p.normal().z,         double(p.numVerts())};
  for (unsigned i = 0; i < p.numVerts(); ++i) {
    AcGePoint2d pt;
    double bulge = 0, start = 0, end = 0;
    Adesk::Int32 id = 0;
    p.getPointAt(i, pt);
    p.getBulgeAt(i, bulge);
    p.getWidthsAt(i, start, end);
    p.getVertexIdentifierAt(i, id);
    values.insert(values.end(), {pt.x, pt.y, bulge, start, end, double(id)});
  }
  return values;
}

std::vector<Bytes> ownData(const RvDbEntities& list) {
  std::vector<Bytes> held;
  for (int i = 0; i < list.length(); ++i) held.push_back(fieldsOf(*list.at(i)));
  return held;
}

// Reads the text into the object; when it is refused, the object's own data is as it was.
template <class T>
void readDamaged(const std::u16string& text, T& object, const std::string& what) {
  const auto before = ownData(object);
  AcDbDxfFiler in(text.c_str());
  if (object.dxfInFields(&in) == Acad::eOk) return;
  EXPECT_EQ(ownData(object), before) << what;
}

// Every prefix of the text, and the text with each character changed, against a fresh object.
template <class T>
void expectDamageHandled(const std::u16string& text) {
  for (size_t length = 0; length < text.size(); ++length) {
    T object;
    readDamaged(text.substr(0, length), object, "prefix " + std::to_string(length));
  }
  for (size_t at = 0; at < text.size(); ++at)
    for (char16_t c : {u'7', u'-', u'G', u'\n'}) {
      if (text[at] == c) continue;
      std::u16string changed = text;
      changed[at] = c;
      T object;
      readDamaged(changed, object, "changed " + std::to_string(at));
    }
}
}  // namespace

TEST(KernelDxfFiling, KernelPolylineSurvivesWriteAndRead) {
  rvobInitKernelClasses();
  const auto p = makeListPolyline();
  RvDbPolyline back;
  back.addVertexAt(0, AcGePoint2d(5, 5), 0.5);  // replaced by what is read
  AcDbDxfFiler out;
  out.setPrecision(17);
  ASSERT_EQ(p->dxfOutFields(&out), Acad::eOk);
  AcDbDxfFiler in(out.text());
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(fieldsOf(back), fieldsOf(*p));
  // The same, field by field: closed, linetype generation, elevation, thickness, normal, count, then
  // each vertex's x, y, bulge, widths and identifier.
  const std::vector<double> expected{
      1,   1,   101.125, -0.75, 0,   0,   -1,  3,   0.1, -2.3, 0.25, 0.125, 0.375, 7, 10.0 / 3, 0, -0.41421356237309503,
      0.5, 0.5, 0,       12,    7.7, 1.0, 2.0, 0.0, -4};
  EXPECT_EQ(ownData(back), expected);
  EXPECT_EQ(back.colorIndex(), 4);
  // The width of new vertices came back too.
  back.addVertexAt(3, AcGePoint2d(0, 0));
  double start = 0, end = 0;
  back.getWidthsAt(3, start, end);
  EXPECT_EQ(start, 0.5);
  EXPECT_EQ(end, 0.5);
}

TEST(KernelDxfFiling, EntityListSurvivesWriteAndRead) {
  rvobInitKernelClasses();
  const auto list = makeList();
  RvDbEntities back;
  back.append(new AcDbLine(AcGePoint3d(9, 9, 9), AcGePoint3d(8, 8, 8)));  // replaced by what is read
  AcDbDxfFiler in(dxfOf(*list).c_str());
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
  ASSERT_EQ(back.length(), list->length());
  for (int i = 0; i < list->length(); ++i) {
    EXPECT_EQ(back.at(i)->isA(), list->at(i)->isA()) << i;
    EXPECT_EQ(fieldsOf(*back.at(i)), fieldsOf(*list->at(i))) << i;
  }
  EXPECT_EQ(fieldsOf(back), fieldsOf(*list));
  const auto* line = AcDbLine::cast(back.at(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0.1, 1e5 / 3, -2));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(7, -8.125, 9));
  EXPECT_EQ(line->colorIndex(), 3);
  const auto* text = AcDbText::cast(back.at(2));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text->textStringConst()), u"Отметка 12,5");

  RvDbEntities empty, emptyBack;
  emptyBack.append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  AcDbDxfFiler in2(dxfOf(empty).c_str());
  ASSERT_EQ(emptyBack.dxfInFields(&in2), Acad::eOk);
  EXPECT_EQ(emptyBack.length(), 0);
}

TEST(KernelDxfFiling, EntityListAndPolylineRefuseWrongData) {
  rvobInitKernelClasses();
  const auto list = makeList();
  const std::u16string text = dxfOf(*list);
  struct Case {
    std::u16string from, to;
    Acad::ErrorStatus status;
  } cases[] = {
      {u"RvDbEntities\n 70\n1\n", u"RvDbEntities\n 70\n2\n", Acad::eMakeMeProxy},
      {u"\n  1\nAcDbCircle\n", u"\n  1\nAcDbNoSuchClass\n", Acad::eMakeMeProxy},
      {u"\n 90\n5\n", u"\n 90\n-5\n", Acad::eInvalidDxfCode},
      {u"\n 90\n5\n", u"\n 90\n6\n", Acad::eInvalidDxfCode},  // an entity missing
      {u"\n 92\n", u"\n 93\n", Acad::eInvalidDxfCode},        // no byte count
      {u"\n310\n", u"\n310\nG", Acad::eInvalidDxfCode},       // not hex
      {u"\n310\n", u"\n310\n0", Acad::eInvalidDxfCode},       // half a byte
  };
  for (const Case& c : cases) {
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::u16string::npos);
    std::u16string bad = text;
    bad.replace(at, c.from.size(), c.to);
    RvDbEntities back;
    back.append(new AcDbLine(AcGePoint3d(9, 9, 9), AcGePoint3d(8, 8, 8)));
    const Bytes before = fieldsOf(*back.at(0));
    AcDbDxfFiler in(bad.c_str());
    EXPECT_EQ(back.dxfInFields(&in), c.status) << std::string(c.to.begin(), c.to.end());
    ASSERT_EQ(back.length(), 1);
    EXPECT_EQ(fieldsOf(*back.at(0)), before);
  }

  const std::u16string ptext = dxfOf(*makeListPolyline());
  const Case polylineCases[] = {
      {u"\n 90\n3\n", u"\n 90\n-3\n", Acad::eInvalidDxfCode},
      {u"\n 90\n3\n", u"\n 90\n4\n", Acad::eInvalidDxfCode},
      {u"\n 43\n0.5\n", u"\n 43\n-0.5\n", Acad::eInvalidDxfCode},
      {u"\n 91\n7\n", u"\n 92\n7\n", Acad::eInvalidDxfCode},
  };
  for (const Case& c : polylineCases) {
    const size_t at = ptext.find(c.from);
    ASSERT_NE(at, std::u16string::npos) << std::string(c.from.begin(), c.from.end());
    std::u16string bad = ptext;
    bad.replace(at, c.from.size(), c.to);
    RvDbPolyline back;
    back.addVertexAt(0, AcGePoint2d(5, 5), 0.5);
    const std::vector<double> before = ownData(back);
    AcDbDxfFiler in(bad.c_str());
    EXPECT_EQ(back.dxfInFields(&in), c.status) << std::string(c.to.begin(), c.to.end());
    EXPECT_EQ(ownData(back), before);
  }
}

TEST(KernelDxfFiling, DamagedListAndPolylineTextIsReadOrRefusedWhole) {
  rvobInitKernelClasses();
  auto list = std::make_unique<RvDbEntities>();
  list->append(new AcDbLine(AcGePoint3d(0.5, 1, -2), AcGePoint3d(7, -8.125, 9)));
  list->append(makeListPolyline().release());
  expectDamageHandled<RvDbEntities>(dxfOf(*list));
  expectDamageHandled<RvDbPolyline>(dxfOf(*makeListPolyline()));
}
