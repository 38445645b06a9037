// Damaged extension line records, DWG and DXF: every cut of a small valid record is refused and leaves
// the line being read as it was; every single-byte change is refused the same way or read as the format
// allows, and a taken line is drawn, exploded, gripped and filed again. The valid records are the seeds
// of the fuzz target extension_line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../fuzz/ExtensionLineExercise.h"
#include "../PipingTestSupport.h"
#include "RvDbExtensionLine.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace {

// The seeds begin with the kind of record they hold: 'w' DWG, 'x' DXF text.
constexpr char kExtDwgSeed = 'w';
constexpr char kExtDxfSeed = 'x';

class ExtensionLineDamage : public rvnttest::PipingDrawingTest {
protected:
  // A fixed frame, both texts with their symbols, a template.
  std::unique_ptr<RvDbExtensionLine> source() {
    auto line = std::make_unique<RvDbExtensionLine>(AcGePoint3d(1, 2, 0), AcGePoint3d(6, 4, 0), u"$100", u"45@", false,
                                                    u"Standard", false, 2.6, 1.0);
    line->setTemplate(u"<[Пикет]>");
    return line;
  }
  // What the line being read holds before: other values under the same host fields.
  std::unique_ptr<RvDbExtensionLine> other() {
    return std::make_unique<RvDbExtensionLine>(AcGePoint3d(9, 9, 0), AcGePoint3d(3, 3, 0), u"В1", u"", true,
                                               u"Standard", true, 1.8, 0.5);
  }
  std::string dxfText(const RvDbExtensionLine& line) {
    AcDbDxfFiler out(&db);
    EXPECT_EQ(line.dxfOutFields(&out), Acad::eOk);
    return rv::toUtf8(out.text());
  }
  Acad::ErrorStatus readDxf(RvDbExtensionLine& line, const std::string& text) {
    const std::u16string wide = rv::fromUtf8(text);
    AcDbDxfFiler in(wide.c_str(), &db);
    return line.dxfInFields(&in);
  }
};

TEST_F(ExtensionLineDamage, EveryCutOrChangedDwgRecord) {
  const std::string valid = rvnttest::recordBytes(*source(), &db);
  rvdamage::writeSeed("extension_line", "dwg", std::string(1, kExtDwgSeed) + valid);
  const std::string before = rvnttest::recordBytes(*other(), &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    auto read = other();
    EXPECT_NE(rvnttest::readRecord(*read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(rvnttest::recordBytes(*read, &db), before) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    auto read = other();
    if (rvnttest::readRecord(*read, changed, &db) != Acad::eOk) {
      EXPECT_EQ(rvnttest::recordBytes(*read, &db), before);
      return;
    }
    rvntextline::exerciseExtensionLine(*read, &db);
  });
}

TEST_F(ExtensionLineDamage, EveryCutOrChangedDxfRecord) {
  const std::string valid = dxfText(*source());
  rvdamage::writeSeed("extension_line", "dxf", std::string(1, kExtDxfSeed) + valid);
  const std::string before = dxfText(*other());
  // A cut inside the last item's value may still read as a shorter value: only cuts before it must fail.
  const size_t lastItem = valid.rfind("290\n");
  rvdamage::forEachPrefix(valid.substr(0, lastItem), [&](const std::string& cut) {
    auto read = other();
    EXPECT_NE(readDxf(*read, cut), Acad::eOk) << cut.size();
    EXPECT_EQ(dxfText(*read), before) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    auto read = other();
    if (readDxf(*read, changed) != Acad::eOk) {
      EXPECT_EQ(dxfText(*read), before);
      return;
    }
    rvntextline::exerciseExtensionLine(*read, &db);
  });
}

}  // namespace
