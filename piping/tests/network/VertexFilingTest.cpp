// The vertex record inside the network record: the current version read back field for field, older
// versions built by hand (with the colour rule of version 6), newer ones refused.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbNodeScheme.h"

namespace {

class VertexFiling : public rvnttest::PipingDrawingTest {};

void fillVertex(RvDbVertex& v) {
  v.setId(17);
  v.setZRedTop(131.2);
  v.setZBlackTop(130.4);
  v.setVirtualMode(true);
  v.setVertexNumber(12);
  v.setVectorInscription(AcGeVector3d(-1.5, 2.25, 0.5));
  v.setTypeVertexNumber(RvDbVertex::kNumberFireHydrant);
  v.setDrawVertexNumber(false);
  v.setVertexNumberString(u"ПГ-12");
  v.setPrefix(u"ПГ");
  v.setActionRadius(150.0);
  v.setDepthUnderPipe(0.35);
  v.setColorIndex(1);
  v.setInscriptionColorIndex(4);
  v.nodeScheme()->setScheme(u"Узел 3");
  v.nodeScheme()->setBlockName(u"УЗЕЛ_3");
  v.nodeScheme()->setVectorMainWay(AcGeVector2d(0, 1));
  v.nodeScheme()->setOffset(0.5, -0.25);
}

void expectSameVertex(const RvDbVertex& a, const RvDbVertex& b) {
  EXPECT_EQ(a.id(), b.id());
  EXPECT_EQ(a.zRedTop(), b.zRedTop());
  EXPECT_EQ(a.zBlackTop(), b.zBlackTop());
  EXPECT_EQ(a.isVirtualMode(), b.isVirtualMode());
  EXPECT_EQ(a.vertexNumber(), b.vertexNumber());
  EXPECT_EQ(a.vectorInscription(), b.vectorInscription());
  EXPECT_EQ(a.storedTypeVertexNumber(), b.storedTypeVertexNumber());
  EXPECT_EQ(a.isDrawVertexNumber(), b.isDrawVertexNumber());
  EXPECT_EQ(a.textVertexNumberString(), b.textVertexNumberString());
  EXPECT_EQ(a.prefix(), b.prefix());
  EXPECT_EQ(a.actionRadius(), b.actionRadius());
  EXPECT_EQ(a.depthUnderPipe(), b.depthUnderPipe());
  EXPECT_EQ(a.getColorIndex(), b.getColorIndex());
  EXPECT_EQ(a.getInscriptionColorIndex(), b.getInscriptionColorIndex());
  EXPECT_EQ(a.nodeScheme()->scheme(), b.nodeScheme()->scheme());
  EXPECT_EQ(a.nodeScheme()->blockName(), b.nodeScheme()->blockName());
  EXPECT_EQ(a.nodeScheme()->vectorMainWay(), b.nodeScheme()->vectorMainWay());
  EXPECT_EQ(a.nodeScheme()->offsetVector(), b.nodeScheme()->offsetVector());
}

TEST_F(VertexFiling, TheCurrentRecordReadsBackEveryField) {
  RvDbNet net;
  RvDbVertex written(&net);
  fillVertex(written);
  const std::string bytes = rvnttest::recordBytes(written);
  RvDbVertex read(&net);
  ASSERT_EQ(rvnttest::readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.versionRvDbVertex(), 9);
  EXPECT_EQ(read.nodeScheme()->versionRvDbNodeScheme(), 1);
  expectSameVertex(written, read);
  EXPECT_EQ(rvnttest::recordBytes(read), bytes);
}

TEST_F(VertexFiling, AnUndefinedNodeSchemeIsASingleFalseFlag) {
  RvDbNet net;
  RvDbVertex plain(&net);
  RvDbVertex withScheme(&net);
  withScheme.nodeScheme()->setScheme(u"С");
  auto items = [](const std::string& bytes) {
    AcDbBinaryDwgFiler f(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
    int n = 0;
    while (f.skipItem()) ++n;
    return n;
  };
  // Version, 8 fields, the flag and 6 fields; a defined scheme adds its 5 items.
  EXPECT_EQ(items(rvnttest::recordBytes(plain)), 16);
  EXPECT_EQ(items(rvnttest::recordBytes(withScheme)), 21);
}

// Version v holds, after its version, the fields present from a version at most v: 9 depth, 8 prefix,
// 7 the two colours, 6 action radius, 5 number text, 4 draw flag, 3 numbering type, 2 node scheme,
// then the fields of every version.
std::string olderVertexRecord(Adesk::Int16 v) {
  AcDbBinaryDwgFiler f;
  f.writeInt16(v);
  if (v >= 9) f.writeDouble(0.5);
  if (v >= 8) f.writeString(u"КК");
  if (v >= 7) {
    f.writeInt16(2);
    f.writeInt16(6);
  }
  if (v >= 6) f.writeDouble(40.0);
  if (v >= 5) f.writeString(u"5б");
  if (v >= 4) f.writeBoolean(false);
  if (v >= 3) f.writeInt32(RvDbVertex::kNumberCorner);
  if (v >= 2) {
    f.writeBoolean(true);
    f.writeInt16(1);
    f.writeString(u"Схема");
    f.writeString(u"БЛОК");
    f.writeVector2d(AcGeVector2d(1, 1));
    f.writeVector2d(AcGeVector2d(0.2, 0));
  }
  f.writeBoolean(false);
  f.writeInt32(23);
  f.writeDouble(12.0);
  f.writeDouble(11.0);
  f.writeVector3d(AcGeVector3d(3, 0, 0));
  f.writeInt32(8);
  return rvnttest::filedBytes(f);
}

TEST_F(VertexFiling, OlderRecordsReadTheFieldsOfTheirVersion) {
  RvDbNet net;
  net.setColorIndex(3);
  for (Adesk::Int16 v = 0; v <= 9; ++v) {
    SCOPED_TRACE(v);
    RvDbVertex read(&net);
    ASSERT_EQ(rvnttest::readRecord(read, olderVertexRecord(v)), Acad::eOk);
    EXPECT_EQ(read.versionRvDbVertex(), v);
    EXPECT_EQ(read.id(), 23);
    EXPECT_DOUBLE_EQ(read.zRedTop(), 12.0);
    EXPECT_DOUBLE_EQ(read.zBlackTop(), 11.0);
    EXPECT_EQ(read.vectorInscription(), AcGeVector3d(3, 0, 0));
    EXPECT_EQ(read.vertexNumber(), 8);
    EXPECT_EQ(read.nodeScheme()->isDefined(), v >= 2 ? 1 : 0);
    EXPECT_EQ(read.storedTypeVertexNumber(), v >= 3 ? RvDbVertex::kNumberCorner : RvDbVertex::kNumberNone);
    EXPECT_EQ(read.isDrawVertexNumber(), v < 4);
    EXPECT_EQ(read.textVertexNumberString(), v >= 5 ? CString(u"5б") : CString());
    EXPECT_DOUBLE_EQ(read.actionRadius(), v >= 6 ? 40.0 : 0.0);
    // Version 6 has no colours of its own: it takes the network's; older ones keep 7.
    const Adesk::Int16 colour = v >= 7 ? 2 : (v == 6 ? 3 : 7);
    const Adesk::Int16 inscriptionColour = v >= 7 ? 6 : (v == 6 ? 3 : 7);
    EXPECT_EQ(read.getColorIndex(), colour);
    EXPECT_EQ(read.getInscriptionColorIndex(), inscriptionColour);
    EXPECT_EQ(read.prefix(), v >= 8 ? CString(u"КК") : CString());
    EXPECT_DOUBLE_EQ(read.depthUnderPipe(), v >= 9 ? 0.5 : 0.0);
  }
}

// A newer vertex (or a newer node scheme inside it) has a layout this reader does not know: refused with
// 301 rather than read out of step.
TEST_F(VertexFiling, NewerRecordsAreRefused) {
  RvDbNet net;
  for (Adesk::Int16 version : {10, 11, 0x7FFF}) {
    std::string bytes = olderVertexRecord(9);
    bytes[1] = static_cast<char>(version & 0xFF);
    bytes[2] = static_cast<char>(version >> 8);
    RvDbVertex read(&net);
    EXPECT_EQ(rvnttest::readRecord(read, bytes), Acad::eMakeMeProxy) << version;
    EXPECT_EQ(read.id(), -1);
  }
  RvDbVertex written(&net);
  fillVertex(written);
  std::string bytes = rvnttest::recordBytes(written);
  AcDbBinaryDwgFiler probe(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  // Version, eight fields and the defined flag come before the scheme's version.
  for (int item = 0; item < 10; ++item) ASSERT_TRUE(probe.skipItem());
  ASSERT_EQ(probe.peekTag(), AcDbBinaryDwgFiler::kTagInt16);
  bytes[probe.position() + 1] = 2;
  RvDbVertex read(&net);
  EXPECT_EQ(rvnttest::readRecord(read, bytes), Acad::eMakeMeProxy);
}

}  // namespace
