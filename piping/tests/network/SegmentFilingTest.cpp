// The segment record inside the network record: the current version read back field for field, the
// older layouts built by hand, and newer records refused.
#include <gtest/gtest.h>

#include <limits>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"

namespace {

class SegmentFiling : public rvnttest::PipingDrawingTest {};

void fillSegment(RvDbSegmentInfo& r) {
  r.setMaterialPipe(u"Чугун");
  r.setTypePipe(u"Напорная");
  r.setPipeName(u"ВЧШГ 200");
  r.setPipeGost(u"ГОСТ 5525");
  r.setPipeIsolation(u"Битум");
  r.setIsolationName(u"Усиленная");
  r.setIsolationType(u"Мастика");
  r.setIsolationGost(u"ГОСТ 9.602");
  r.setPipeDiam(0.2);
  r.setWallWidth(0.007);
  r.setPipeDiameterConditional(0.2);
  r.setZInStartOfSegment(121.25);
  r.setZInEndOfSegment(120.75);
  r.setBias(0.005);
  r.setInChannel(true);
  r.getChannel().setWidth(1.8);
  r.getChannel().setHeight(1.2);
  r.getChannel().setThickness(0.12);
  r.setPipeCount(2);
  r.setCableCount(4);
  r.setWater(3.5);
  r.setIsFoundationNatural(true);
  r.setFoundationName(u"Щебёночное");
  r.setFoundationWidth(0.8);
  r.setPipeTag1(u"т1");
  r.setPipeTag2(u"т2");
  r.setPipeTag3(u"т3");
  auto* casing = new RvDbCase(&r);
  casing->setId(9);
  casing->setStartDist(1.5);
  casing->setEndDist(6.25);
  casing->setBulge(0.1);
  casing->setWallWidth(0.01);
  casing->setDiameterInner(0.4);
  casing->setDiameterConditional(0.4);
  casing->setTypePipe(u"Стальная");
  casing->setPipeName(u"Футляр 426");
  casing->setPipeGost(u"ГОСТ 10704");
  casing->setTag1(u"ф1");
  casing->setTag2(u"ф2");
  casing->setTag3(u"ф3");
  r.addCase(casing);
  r.addCase(new RvDbCase(&r));
}

void expectSameSegment(const RvDbSegmentInfo& a, const RvDbSegmentInfo& b) {
  EXPECT_EQ(a.materialPipe(), b.materialPipe());
  EXPECT_EQ(a.typePipe(), b.typePipe());
  EXPECT_EQ(a.pipeName(), b.pipeName());
  EXPECT_EQ(a.pipeGost(), b.pipeGost());
  EXPECT_EQ(a.pipeIsolation(), b.pipeIsolation());
  EXPECT_EQ(a.isolationName(), b.isolationName());
  EXPECT_EQ(a.isolationType(), b.isolationType());
  EXPECT_EQ(a.isolationGost(), b.isolationGost());
  EXPECT_EQ(a.pipeDiam(), b.pipeDiam());
  EXPECT_EQ(a.wallWidth(), b.wallWidth());
  EXPECT_EQ(a.pipeDiameterConditional(), b.pipeDiameterConditional());
  EXPECT_EQ(a.zInStartOfSegment(), b.zInStartOfSegment());
  EXPECT_EQ(a.zInEndOfSegment(), b.zInEndOfSegment());
  EXPECT_EQ(a.bias(), b.bias());
  EXPECT_EQ(a.isInChannel(), b.isInChannel());
  EXPECT_EQ(a.getChannel().id(), b.getChannel().id());
  EXPECT_EQ(a.getChannel().width(), b.getChannel().width());
  EXPECT_EQ(a.getChannel().height(), b.getChannel().height());
  EXPECT_EQ(a.getChannel().thickness(), b.getChannel().thickness());
  EXPECT_EQ(a.pipeCount(), b.pipeCount());
  EXPECT_EQ(a.cableCount(), b.cableCount());
  EXPECT_EQ(a.water(), b.water());
  EXPECT_EQ(a.isFoundationNatural(), b.isFoundationNatural());
  EXPECT_EQ(a.foundationName(), b.foundationName());
  EXPECT_EQ(a.foundationWidth(), b.foundationWidth());
  EXPECT_EQ(a.pipeTag1(), b.pipeTag1());
  EXPECT_EQ(a.pipeTag2(), b.pipeTag2());
  EXPECT_EQ(a.pipeTag3(), b.pipeTag3());
  ASSERT_EQ(a.numberCases(), b.numberCases());
  for (int i = 0; i < a.numberCases(); ++i) {
    SCOPED_TRACE(i);
    const RvDbCase* x = a.getCase(i);
    const RvDbCase* y = b.getCase(i);
    EXPECT_EQ(y->ownerSegment(), &b);
    EXPECT_EQ(x->id(), y->id());
    EXPECT_EQ(x->startDist(), y->startDist());
    EXPECT_EQ(x->endDist(), y->endDist());
    EXPECT_EQ(x->bulge(), y->bulge());
    EXPECT_EQ(x->diameterOuter(), y->diameterOuter());
    EXPECT_EQ(x->diameterInner(), y->diameterInner());
    EXPECT_EQ(x->diameterConditional(), y->diameterConditional());
    EXPECT_EQ(x->wallWidth(), y->wallWidth());
    EXPECT_EQ(x->typePipe(), y->typePipe());
    EXPECT_EQ(x->pipeName(), y->pipeName());
    EXPECT_EQ(x->pipeGost(), y->pipeGost());
    EXPECT_EQ(x->tag1(), y->tag1());
    EXPECT_EQ(x->tag2(), y->tag2());
    EXPECT_EQ(x->tag3(), y->tag3());
  }
}

TEST_F(SegmentFiling, TheCurrentRecordReadsBackEveryField) {
  RvDbNet net;
  RvDbSegmentInfo written(&net);
  fillSegment(written);
  const std::string bytes = rvnttest::recordBytes(written);
  RvDbSegmentInfo read(&net);
  ASSERT_EQ(rvnttest::readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.versionRvDbSegmentInfo(), 5);
  expectSameSegment(written, read);
  // Written again, the record is the same bytes.
  EXPECT_EQ(rvnttest::recordBytes(read), bytes);
}

// Elevations, diameter and filling that are no measures (NaN, infinity, 1e300) and a bias that is no
// number refuse a record read from a file; an undo filer takes the record as the session wrote it.
TEST_F(SegmentFiling, RealsThatAreNoneAreRefusedFromAFile) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* field;
    void (*set)(RvDbSegmentInfo&, double);
    double value;
  } cases[] = {
      {"start elevation", [](RvDbSegmentInfo& r, double v) { r.setZInStartOfSegment(v); }, nan},
      {"end elevation", [](RvDbSegmentInfo& r, double v) { r.setZInEndOfSegment(v); }, 1e300},
      {"diameter", [](RvDbSegmentInfo& r, double v) { r.setPipeDiam(v); }, inf},
      {"filling", [](RvDbSegmentInfo& r, double v) { r.setWater(v); }, -inf},
      {"bias", [](RvDbSegmentInfo& r, double v) { r.setBias(v); }, nan},
  };
  RvDbNet net;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    RvDbSegmentInfo written(&net);
    fillSegment(written);
    c.set(written, c.value);
    const std::string bytes = rvnttest::recordBytes(written);
    RvDbSegmentInfo fromFile(&net);
    EXPECT_EQ(rvnttest::readRecord(fromFile, bytes), Acad::eInvalidInput);
    RvDbSegmentInfo fromUndo(&net);
    EXPECT_EQ(rvnttest::readRecord(fromUndo, bytes, nullptr, AcDb::kUndoFiler), Acad::eOk);
  }
  // The no-value marker is a value a measure may hold.
  RvDbSegmentInfo marked(&net);
  fillSegment(marked);
  marked.setZInStartOfSegment(-1e20);
  RvDbSegmentInfo read(&net);
  EXPECT_EQ(rvnttest::readRecord(read, rvnttest::recordBytes(marked)), Acad::eOk);
}

// The fields of versions 0 to 4 written by hand, in the order each version holds them.
std::string olderSegmentRecord(Adesk::Int16 version, bool pipes) {
  AcDbBinaryDwgFiler f;
  f.writeInt16(version);
  if (version >= 3) {
    f.writeBoolean(true);
    f.writeString(u"Бетонное");
    f.writeDouble(0.5);
  }
  if (version >= 2) {
    f.writeBoolean(true);
    f.writeInt16(1);  // the channel: version, id, width, height, thickness
    f.writeInt32(77);
    f.writeDouble(2.5);
    f.writeDouble(1.5);
    f.writeDouble(0.1);
    if (version >= 4) {
      f.writeInt32(3);
      f.writeInt32(5);
    } else {
      f.writeBool(pipes);
      f.writeBool(pipes);
    }
  }
  f.writeDouble(0.3);
  f.writeDouble(99.0);
  f.writeDouble(98.0);
  f.writeDouble(0.01);
  f.writeString(u"Сталь");
  f.writeString(u"Водопровод");
  f.writeDouble(7.0);
  if (version >= 1) {
    f.writeInt16(1);
    RvDbCase casing(nullptr);
    casing.setId(3);
    casing.dwgOutFields(&f);
  }
  return rvnttest::filedBytes(f);
}

TEST_F(SegmentFiling, OlderRecordsReadTheFieldsOfTheirVersion) {
  const struct {
    Adesk::Int16 version;
    bool pipes;
    Adesk::Int32 pipeCount, cableCount;
    bool foundation, channel;
    int cases;
  } cases[] = {
      {0, true, 1, 1, false, false, 0}, {1, true, 1, 1, false, false, 1}, {2, true, 1, 1, false, true, 1},
      {2, false, 0, 0, false, true, 1}, {3, false, 0, 0, true, true, 1},  {3, true, 1, 1, true, true, 1},
      {4, true, 3, 5, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + (c.pipes ? " pipes" : " none"));
    RvDbNet net;
    RvDbSegmentInfo read(&net);
    ASSERT_EQ(rvnttest::readRecord(read, olderSegmentRecord(c.version, c.pipes)), Acad::eOk);
    EXPECT_EQ(read.versionRvDbSegmentInfo(), c.version);
    EXPECT_EQ(read.pipeCount(), c.pipeCount);
    EXPECT_EQ(read.cableCount(), c.cableCount);
    EXPECT_EQ(read.isFoundationNatural(), c.foundation);
    EXPECT_EQ(read.foundationName(), c.foundation ? CString(u"Бетонное") : CString(u"Естественное"));
    EXPECT_EQ(read.isInChannel(), c.channel);
    EXPECT_DOUBLE_EQ(read.getChannel().width(), c.channel ? 2.5 : 1.0);
    EXPECT_EQ(read.getChannel().id(), c.channel ? 77u : 0u);
    EXPECT_EQ(read.numberCases(), c.cases);
    if (c.cases > 0) { EXPECT_EQ(read.getCase(0)->id(), 3u); }
    EXPECT_DOUBLE_EQ(read.zInStartOfSegment(), 99.0);
    EXPECT_DOUBLE_EQ(read.zInEndOfSegment(), 98.0);
    EXPECT_DOUBLE_EQ(read.bias(), 0.01);
    EXPECT_DOUBLE_EQ(read.water(), 7.0);
    EXPECT_EQ(read.materialPipe(), u"Сталь");
    EXPECT_EQ(read.typePipe(), u"Водопровод");
    EXPECT_DOUBLE_EQ(read.pipeDiam(), 0.3);
    // Fields of later versions keep their values from construction.
    EXPECT_TRUE(read.pipeName().IsEmpty());
    EXPECT_DOUBLE_EQ(read.wallWidth(), 0.0);
  }
}

// A newer record (or a newer channel or casing inside it) has a layout this reader does not know: it
// is refused with 301 rather than read out of step.
TEST_F(SegmentFiling, NewerRecordsAreRefused) {
  RvDbNet net;
  {
    AcDbBinaryDwgFiler f;
    f.writeInt16(6);
    f.writeDouble(0.01);
    RvDbSegmentInfo read(&net);
    EXPECT_EQ(rvnttest::readRecord(read, rvnttest::filedBytes(f)), Acad::eMakeMeProxy);
    EXPECT_EQ(read.versionRvDbSegmentInfo(), 5);
  }
  RvDbSegmentInfo written(&net);
  fillSegment(written);
  const std::string valid = rvnttest::recordBytes(written);
  // The channel's version follows the in-channel flag; the first casing's version the casing count.
  AcDbBinaryDwgFiler probe(reinterpret_cast<const Adesk::UInt8*>(valid.data()), valid.size());
  for (int item = 0; item < 16; ++item) ASSERT_TRUE(probe.skipItem());
  const size_t channelVersion = probe.position();
  for (int item = 0; item < 5 + 10; ++item) ASSERT_TRUE(probe.skipItem());
  const size_t caseVersion = probe.position();
  for (size_t at : {channelVersion, caseVersion}) {
    SCOPED_TRACE(at);
    ASSERT_EQ(static_cast<Adesk::UInt8>(valid[at]), AcDbBinaryDwgFiler::kTagInt16);
    std::string newer = valid;
    newer[at + 1] = 9;
    RvDbSegmentInfo read(&net);
    EXPECT_EQ(rvnttest::readRecord(read, newer), Acad::eMakeMeProxy);
  }
}

}  // namespace
