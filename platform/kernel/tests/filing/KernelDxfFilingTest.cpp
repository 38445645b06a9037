/*
 * Takes the kernel's entities through DXF text held in memory: an object writes its groups with
 * dxfOutFields into one AcDbDxfFiler, a second filer is built on that text, and another object of
 * the class reads it with dxfInFields. The fields are then compared exactly, which is why values
 * with long fractions are written with a precision of 17. One test instead edits valid text and
 * checks the status, the message and what the object holds after a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbBreak.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "RvDbSpiral.h"
#include "RvDbSwitch.h"
#include "dbfiler.h"

namespace {
constexpr double kDxfFilingPi = 3.14159265358979323846;

// Compares without a tolerance, since 17 significant digits give a double back exactly. The counts
// are asserted before the loop so that b is not asked for a vertex it lacks. A failed ASSERT
// leaves only this helper; the calling test goes on.
void expectSamePolyline(const RvDb3dPolyline& a, const RvDb3dPolyline& b) {
  EXPECT_EQ(a.approximate(), b.approximate());
  EXPECT_EQ(a.approximateArc(), b.approximateArc());
  EXPECT_EQ(a.isClosed(), b.isClosed());
  ASSERT_EQ(a.numVerts(), b.numVerts());
  for (int i = 0; i < a.numVerts(); ++i) {
    AcGePoint3d p, q;
    double ba = 0, bb = 0;
    a.getPointAt(i, p);
    b.getPointAt(i, q);
    a.getBulgeAt(i, ba);
    b.getBulgeAt(i, bb);
    EXPECT_EQ(p.x, q.x) << i;
    EXPECT_EQ(p.y, q.y) << i;
    EXPECT_EQ(p.z, q.z) << i;
    EXPECT_EQ(ba, bb) << i;
  }
}

void expectSameSpiral(const RvDbSpiral& a, const RvDbSpiral& b) {
  EXPECT_EQ(a.basePoint().x, b.basePoint().x);
  EXPECT_EQ(a.basePoint().y, b.basePoint().y);
  EXPECT_EQ(a.basePoint().z, b.basePoint().z);
  EXPECT_EQ(a.startDirection().x, b.startDirection().x);
  EXPECT_EQ(a.startDirection().y, b.startDirection().y);
  EXPECT_EQ(a.startDirection().z, b.startDirection().z);
  EXPECT_EQ(a.startRadius(), b.startRadius());
  EXPECT_EQ(a.endRadius(), b.endRadius());
  EXPECT_EQ(a.baseLength(), b.baseLength());
  EXPECT_EQ(a.offset(), b.offset());
  EXPECT_EQ(a.approximation(), b.approximation());
}

RvDb3dPolyline* makePolyline() {
  // pi / 7 and 10.0 / 3 have no short decimal form, so dropped digits show up. A bulge is the
  // tangent of a quarter of the arc's angle: -0.414... is -tan(22.5 degrees), a clockwise quarter
  // circle, and 1.0 is a half circle. The last vertex's bulge belongs to the segment that closes
  // the polyline.
  auto* p = new RvDb3dPolyline(0.75, kDxfFilingPi / 7);
  p->addVertexAt(0, AcGePoint3d(0.1, -2.3, 101.125), 0.0);
  p->addVertexAt(1, AcGePoint3d(10.0 / 3, 0, 102.5), -0.41421356237309503);
  p->addVertexAt(2, AcGePoint3d(12, 7.7, 99.875), 1.0);
  p->setClosed(true);
  p->setColorIndex(4);
  return p;
}

// Writes the object's groups with every digit and reads them into a fresh object of its class.
template <class T>
void writeAndRead(const T& source, T& back) {
  AcDbDxfFiler out;
  out.setPrecision(17);
  ASSERT_EQ(source.dxfOutFields(&out), Acad::eOk);
  AcDbDxfFiler in(out.text());
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
}

void expectSamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
}

// The text with one piece of it replaced.
std::u16string replaced(std::u16string text, const std::u16string& from, const std::u16string& to) {
  // Only the first match changes, so a pattern should include the line breaks and the padded group
  // code to hit a whole group rather than digits inside a value. EXPECT is used because ASSERT
  // cannot return from a function that has a result.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::u16string::npos) << "missing group";
  if (at != std::u16string::npos) text.replace(at, from.size(), to);
  return text;
}
}  // namespace

TEST(KernelDxfFiling, PolylineSurvivesWriteAndRead) {
  std::unique_ptr<RvDb3dPolyline> p(makePolyline());
  AcDbDxfFiler out;
  out.setPrecision(17);  // enough digits to give every double back exactly
  ASSERT_EQ(p->dxfOutFields(&out), Acad::eOk);
  RvDb3dPolyline back(1.0, 0.0);
  back.addVertexAt(0, AcGePoint3d(5, 5, 5), 0.5);  // replaced by what is read
  AcDbDxfFiler in(out.text());
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
  expectSamePolyline(*p, back);
  EXPECT_EQ(back.colorIndex(), 4);

  // A polyline without vertices must be readable too. Default precision is enough for 1.0 and 0.0,
  // and emptyBack starts from 2.0 and 3.0 so that values left unread would differ.
  RvDb3dPolyline empty(1.0, 0.0), emptyBack(2.0, 3.0);
  AcDbDxfFiler out2;
  ASSERT_EQ(empty.dxfOutFields(&out2), Acad::eOk);
  AcDbDxfFiler in2(out2.text());
  ASSERT_EQ(emptyBack.dxfInFields(&in2), Acad::eOk);
  expectSamePolyline(empty, emptyBack);
}

TEST(KernelDxfFiling, SpiralSurvivesWriteAndRead) {
  // The negative end radius and negative offset must keep their signs.
  const RvDbSpiral cases[] = {
      RvDbSpiral(AcGePoint3d(1.5, -2.25, 3), AcGeVector3d(0.6, 0.8, 0), 0, -250, 80, 1.5, 10),
      RvDbSpiral(AcGePoint3d(1e6 / 3, 7e5, 0), AcGeVector3d(1, 0, 0), 300, 1000.0 / 3, 0.1, -0.7, 3),
  };
  for (const RvDbSpiral& s : cases) {
    AcDbDxfFiler out;
    out.setPrecision(17);
    ASSERT_EQ(s.dxfOutFields(&out), Acad::eOk);
    RvDbSpiral back;
    AcDbDxfFiler in(out.text());
    ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
    expectSameSpiral(s, back);
  }
}

TEST(KernelDxfFiling, ReadersRefuseWrongAndNewerData) {
  RvDbSpiral s(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), 0, 100, 40, 0, 10);
  AcDbDxfFiler out;
  ASSERT_EQ(s.dxfOutFields(&out), Acad::eOk);
  const std::u16string text(out.text());
  // Each case spoils one group of the valid text. The spiral's length 40 is in group 42 and its
  // approximation 10 in group 90; the last two cases make them -40 and 0, well-formed numbers that
  // the reader must still refuse. Version 2 asks for a proxy instead of reporting bad data.
  struct Case {
    std::u16string from, to;
    Acad::ErrorStatus status;
    std::u16string message;
  } cases[] = {
      {u"RvDbSpiral\n 70\n1\n", u"RvDbSpiral\n 70\n2\n", Acad::eMakeMeProxy, u""},
      {u"RvDbSpiral\n 70\n1\n", u"RvDbSpiral\n", Acad::eInvalidDxfCode,
       u"\nError: expected object version group code 70"},
      {u"100\nRvDbSpiral\n", u"100\nRvDbOther\n", Acad::eBadDxfSequence, u""},
      {u"\n 42\n", u"\n 44\n", Acad::eInvalidDxfCode, u"\nError: expected group code 42"},
      {u"\n 42\n40", u"\n 42\n-40", Acad::eInvalidDxfCode, u"\nError: invalid spiral"},  // negative length
      {u"\n 90\n10", u"\n 90\n0", Acad::eInvalidDxfCode, u"\nError: invalid spiral"},
  };
  for (const Case& c : cases) {
    const std::u16string bad = replaced(text, c.from, c.to);
    RvDbSpiral back;
    AcDbDxfFiler in(bad.c_str());
    EXPECT_EQ(back.dxfInFields(&in), c.status) << std::string(c.to.begin(), c.to.end());
    if (!c.message.empty()) { EXPECT_EQ(std::u16string(in.errorMessage()), c.message); }
    // A new spiral has length 0 and the source has 40, so 0 shows that the refused read did not
    // store the length.
    if (c.status != Acad::eMakeMeProxy) {
      EXPECT_EQ(back.baseLength(), 0);  // nothing half-set
    }
  }

  // A polyline whose count promises more vertices than follow: the status, and the vertices read.
  std::unique_ptr<RvDb3dPolyline> p(makePolyline());
  AcDbDxfFiler pout;
  ASSERT_EQ(p->dxfOutFields(&pout), Acad::eOk);
  // Room reserved for this count would take 24 GB for the points alone (1000000000 x 3 doubles x 8
  // bytes), while only three vertices follow. Unlike the spiral, the polyline keeps what it read
  // before the refusal.
  const std::u16string ptext = replaced(pout.text(), u"\n 90\n3\n", u"\n 90\n1000000000\n");
  RvDb3dPolyline back(1.0, 0.0);
  AcDbDxfFiler in(ptext.c_str());
  EXPECT_EQ(back.dxfInFields(&in), Acad::eInvalidDxfCode);
  EXPECT_EQ(back.numVerts(), 3);
  const std::u16string negative = replaced(pout.text(), u"\n 90\n3\n", u"\n 90\n-3\n");
  AcDbDxfFiler in2(negative.c_str());
  EXPECT_EQ(back.dxfInFields(&in2), Acad::eInvalidDxfCode);
}

TEST(KernelDxfFiling, LineArcBreakSwitchAndPointSurviveWriteAndRead) {
  RvDbLine line(AcGePoint3d(0.1, 1e5 / 3, -2), AcGePoint3d(7, -8.125, 9)), lineBack;
  writeAndRead(line, lineBack);
  expectSamePoint(lineBack.startPoint(), line.startPoint());
  expectSamePoint(lineBack.endPoint(), line.endPoint());

  // Radius and angles are worked out from the points, so they are compared with the source's
  // rather than with literals. The direction is checked apart from the angles.
  RvDbArc arc(AcGePoint3d(10, 0, 1), AcGePoint3d(0, 0, 1), AcGePoint3d(0, 10, 1), true), arcBack;
  writeAndRead(arc, arcBack);
  expectSamePoint(arcBack.center(), arc.center());
  EXPECT_EQ(arcBack.radius(), arc.radius());
  EXPECT_EQ(arcBack.startAngle(), arc.startAngle());
  EXPECT_EQ(arcBack.endAngle(), arc.endAngle());
  EXPECT_TRUE(arcBack.isClockWise());

  RvDbBreak brk(AcGePoint3d(4, 5, 0.5), kDxfFilingPi / 3, 2.5, 0.2, AcGeVector3d(0, 0, -1)), brkBack;
  writeAndRead(brk, brkBack);
  expectSamePoint(brkBack.position(), brk.position());
  EXPECT_EQ(brkBack.startAngle(), brk.startAngle());
  EXPECT_EQ(brkBack.endAngle(), brk.endAngle());
  EXPECT_EQ(brkBack.size(), brk.size());
  EXPECT_EQ(brkBack.normal().z, -1);

  RvDbSwitch sw(AcGePoint3d(7, 8, 0), true), swBack;
  sw.setSwitchType(3);
  sw.setText(CString(u"Р65 1/11"));
  sw.setDirection(0.25);
  sw.setCrossAngle(0.0907);
  // Four different lengths, so that groups exchanged on one side only would show.
  sw.setLengthA(15.5);
  sw.setLengthB(16.5);
  sw.setLengthC(17.5);
  sw.setLengthD(4.25);
  writeAndRead(sw, swBack);
  expectSamePoint(swBack.position(), sw.position());
  EXPECT_TRUE(swBack.isTransit());
  EXPECT_EQ(swBack.switchType(), 3);
  EXPECT_EQ(swBack.text(), CString(u"Р65 1/11"));
  EXPECT_EQ(swBack.direction(), 0.25);
  EXPECT_EQ(swBack.crossAngle(), 0.0907);
  EXPECT_EQ(swBack.lengthA(), 15.5);
  EXPECT_EQ(swBack.lengthB(), 16.5);
  EXPECT_EQ(swBack.lengthC(), 17.5);
  EXPECT_EQ(swBack.lengthD(), 4.25);

  RvDbPoint pt, ptBack;
  pt.SetMarkerPosition(AcGePoint3d(100.5, 200.25, 150.125));
  pt.SetName(CString(u"Т12"));
  pt.SetDescText(CString(u"угол здания"));
  pt.SetCodes(CString(u"К1"), CString(u""), CString(u"К3"));
  pt.SetDescNumber(-12);
  // Close to the marker's height of 150.125 but not equal, so one value filed in place of the
  // other would fail the exact comparison.
  pt.SetDescElevation(150.13);
  writeAndRead(pt, ptBack);
  expectSamePoint(ptBack.GetMarkerPosition(), pt.GetMarkerPosition());
  EXPECT_EQ(ptBack.GetName(), pt.GetName());
  EXPECT_EQ(ptBack.GetDescText(), pt.GetDescText());
  EXPECT_EQ(ptBack.GetCode1(), pt.GetCode1());
  EXPECT_EQ(ptBack.GetCode2(), CString(u""));
  EXPECT_EQ(ptBack.GetCode3(), pt.GetCode3());
  EXPECT_EQ(ptBack.GetDescNumber(), -12);
  EXPECT_EQ(ptBack.GetDescElevation(), 150.13);
}
