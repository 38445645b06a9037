// The kernel's drawing-wide settings: kept in the drawing's settings record and filed with the drawing;
// records of the first version still read; damaged records are refused and lose nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RvDbSettingsDrawing.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "rvdamage.h"
#include "rvobServices.h"
#include "rvtesttext.h"

namespace rvdb_settings_drawing_test {

// Every setting away from its default.
RvObSettingsDrawing allChanged() {
  RvObSettingsDrawing s;
  s.showVertexElevations = true;
  s.elevationTextStyle = u"Отметки";
  s.elevationTextHeight = 3.5;
  s.elevationColor = 3;
  s.elevationOffsetX = -1.25;
  s.elevationOffsetY = 0.75;
  s.snapTo3dPolyline = false;
  s.faultOffset = 2.5;
  s.faultColor = 6;
  s.gradeUnit = 2;
  s.markerPrecision = 4;
  s.tolerance = 1e-4;
  s.boundaryLabels = true;
  s.boundaryLabelTextStyle = u"Границы";
  s.boundaryLabelHeight = 1.8;
  s.boundaryLabelColor = u"255,0,128";
  s.boundaryLabelOffsetX = 0.5;
  s.boundaryLabelOffsetY = -0.5;
  s.boundarySnap = false;
  s.breaklineLabels = true;
  s.breaklineLabelTextStyle = u"Линии";
  s.breaklineLabelHeight = 2.2;
  s.breaklineLabelColor = u"5";
  s.breaklineLabelOffsetX = 1.5;
  s.breaklineLabelOffsetY = 2.5;
  s.breaklineSnap = false;
  s.faultPlan = true;
  s.faultPlanOffset = 0.8;
  s.faultPlanColor = u"BYBLOCK";
  s.faultLineOffset = 0.3;
  return s;
}

void expectSame(const RvObSettingsDrawing& a, const RvObSettingsDrawing& b) {
  EXPECT_EQ(a.showVertexElevations, b.showVertexElevations);
  EXPECT_EQ(a.elevationTextStyle, b.elevationTextStyle);
  EXPECT_EQ(a.elevationTextHeight, b.elevationTextHeight);
  EXPECT_EQ(a.elevationColor, b.elevationColor);
  EXPECT_EQ(a.elevationOffsetX, b.elevationOffsetX);
  EXPECT_EQ(a.elevationOffsetY, b.elevationOffsetY);
  EXPECT_EQ(a.snapTo3dPolyline, b.snapTo3dPolyline);
  EXPECT_EQ(a.faultOffset, b.faultOffset);
  EXPECT_EQ(a.faultColor, b.faultColor);
  EXPECT_EQ(a.gradeUnit, b.gradeUnit);
  EXPECT_EQ(a.markerPrecision, b.markerPrecision);
  EXPECT_EQ(a.tolerance, b.tolerance);
  EXPECT_EQ(a.boundaryLabels, b.boundaryLabels);
  EXPECT_EQ(a.boundaryLabelTextStyle, b.boundaryLabelTextStyle);
  EXPECT_EQ(a.boundaryLabelHeight, b.boundaryLabelHeight);
  EXPECT_EQ(a.boundaryLabelColor, b.boundaryLabelColor);
  EXPECT_EQ(a.boundaryLabelOffsetX, b.boundaryLabelOffsetX);
  EXPECT_EQ(a.boundaryLabelOffsetY, b.boundaryLabelOffsetY);
  EXPECT_EQ(a.boundarySnap, b.boundarySnap);
  EXPECT_EQ(a.breaklineLabels, b.breaklineLabels);
  EXPECT_EQ(a.breaklineLabelTextStyle, b.breaklineLabelTextStyle);
  EXPECT_EQ(a.breaklineLabelHeight, b.breaklineLabelHeight);
  EXPECT_EQ(a.breaklineLabelColor, b.breaklineLabelColor);
  EXPECT_EQ(a.breaklineLabelOffsetX, b.breaklineLabelOffsetX);
  EXPECT_EQ(a.breaklineLabelOffsetY, b.breaklineLabelOffsetY);
  EXPECT_EQ(a.breaklineSnap, b.breaklineSnap);
  EXPECT_EQ(a.faultPlan, b.faultPlan);
  EXPECT_EQ(a.faultPlanOffset, b.faultPlanOffset);
  EXPECT_EQ(a.faultPlanColor, b.faultPlanColor);
  EXPECT_EQ(a.faultLineOffset, b.faultLineOffset);
}

std::vector<Adesk::UInt8> saved(const AcDbDatabase& db) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  return bytes;
}

// The fields a record of version 1 holds, after the object's own: the settings of the first version.
std::vector<Adesk::UInt8> versionOneRecord(const RvObSettingsDrawing& s) {
  RvDbSettingsDrawing base;
  AcDbBinaryDwgFiler f;
  EXPECT_EQ(base.AcDbObject::dwgOutFields(&f), Acad::eOk);
  f.writeUInt16(1);
  f.writeBool(s.showVertexElevations);
  f.writeString(static_cast<const ACHAR*>(s.elevationTextStyle));
  f.writeDouble(s.elevationTextHeight);
  f.writeUInt16(s.elevationColor);
  f.writeDouble(s.elevationOffsetX);
  f.writeDouble(s.elevationOffsetY);
  f.writeBool(s.snapTo3dPolyline);
  f.writeDouble(s.faultOffset);
  f.writeUInt16(s.faultColor);
  f.writeInt32(s.gradeUnit);
  f.writeInt32(s.markerPrecision);
  f.writeDouble(s.tolerance);
  return std::vector<Adesk::UInt8>(f.data(), f.data() + f.size());
}

TEST(RvDbSettingsDrawing, SettingsAreTheDrawingsAndSurviveSaveAndReopen) {
  AcDbDatabase db;
  RvObSettingsDrawing& settings = rvobSettingsDrawing(&db);
  expectSame(settings, RvObSettingsDrawing());
  EXPECT_EQ(&rvobSettingsDrawing(&db), &settings);  // the same settings each time
  settings = allChanged();
  // The drawing holds its settings record under its key.
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObjectId recordId;
  EXPECT_EQ(nod->getAt(kRvobSettingsDrawingKey, recordId), Acad::eOk);
  nod->close();
  const std::vector<Adesk::UInt8> bytes = saved(db);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  expectSame(rvobSettingsDrawing(&back), allChanged());
  EXPECT_EQ(saved(back), bytes);
  // Another drawing keeps its own.
  AcDbDatabase other;
  expectSame(rvobSettingsDrawing(&other), RvObSettingsDrawing());
}

TEST(RvDbSettingsDrawing, ADrawingSavedBeforeOpensWithTheDefaults) {
  // Saved by the host program before the settings were filed: no settings record.
  // The host's test drawings lie in platform/host/tests/data; this tree's data folder is platform/kernel/tests/data.
  const std::string path = (std::filesystem::path(RV_TEST_DATA_DIR).parent_path().parent_path().parent_path() /
                            "host/tests/data/drawing-before-platform-services.dwg")
                               .string();
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(std::u16string(path.begin(), path.end()).c_str()), Acad::eOk);
  const int before = db.objectIds().length();
  expectSame(rvobSettingsDrawing(&db), RvObSettingsDrawing());
  EXPECT_EQ(db.objectIds().length(), before + 1);  // the record, made when first asked for
}

TEST(RvDbSettingsDrawing, AVersionOneRecordReadsWithTheNewSettingsAtTheirDefaults) {
  RvObSettingsDrawing first;
  first.showVertexElevations = true;
  first.elevationTextStyle = u"Старый";
  first.markerPrecision = 3;
  first.tolerance = 1e-3;
  first.faultOffset = 4.0;
  const std::vector<Adesk::UInt8> bytes = versionOneRecord(first);
  AcDbBinaryDwgFiler in(bytes.data(), bytes.size());
  RvDbSettingsDrawing record;
  ASSERT_EQ(record.dwgInFields(&in), Acad::eOk);
  expectSame(record.settings(), first);
  // A record of a newer version makes a proxy; one cut short is refused and changes nothing.
  std::vector<Adesk::UInt8> newer = bytes;
  AcDbBinaryDwgFiler probe;
  RvDbSettingsDrawing().AcDbObject::dwgOutFields(&probe);
  newer[probe.size() + 1] = 3;  // the version's low byte follows the object's fields and its tag
  AcDbBinaryDwgFiler newerIn(newer.data(), newer.size());
  RvDbSettingsDrawing untouched(allChanged());
  EXPECT_EQ(untouched.dwgInFields(&newerIn), Acad::eMakeMeProxy);
  AcDbBinaryDwgFiler cut(bytes.data(), bytes.size() - 3);
  EXPECT_NE(untouched.dwgInFields(&cut), Acad::eOk);
  expectSame(untouched.settings(), allChanged());
}

TEST(RvDbSettingsDrawing, ValuesThatMakeNoSettingsAreRefused) {
  struct BadCase {
    const char* what;
    void (*spoil)(RvObSettingsDrawing&);
  } cases[] = {
      {"tolerance 0", [](RvObSettingsDrawing& s) { s.tolerance = 0.0; }},
      {"negative height", [](RvObSettingsDrawing& s) { s.boundaryLabelHeight = -1.0; }},
      {"offset not a number", [](RvObSettingsDrawing& s) { s.faultLineOffset = std::nan(""); }},
      {"colour index 300", [](RvObSettingsDrawing& s) { s.faultColor = 300; }},
      {"precision 16", [](RvObSettingsDrawing& s) { s.markerPrecision = 16; }},
  };
  for (const BadCase& c : cases) {
    RvObSettingsDrawing spoiled = allChanged();
    c.spoil(spoiled);
    AcDbBinaryDwgFiler out;
    ASSERT_EQ(RvDbSettingsDrawing(spoiled).dwgOutFields(&out), Acad::eOk);
    AcDbBinaryDwgFiler in(out.data(), out.size());
    RvDbSettingsDrawing record;
    EXPECT_EQ(record.dwgInFields(&in), Acad::eInvalidInput) << c.what;
    expectSame(record.settings(), RvObSettingsDrawing());
    // DXF has no text for a real that is not finite: such a value is refused when written.
    AcDbDxfFiler dxfOut;
    const Acad::ErrorStatus written = RvDbSettingsDrawing(spoiled).dxfOutFields(&dxfOut);
    if (written != Acad::eOk) {
      EXPECT_EQ(written, Acad::eInvalidInput) << c.what;
      continue;
    }
    AcDbDxfFiler dxfIn(dxfOut.text());
    EXPECT_NE(record.dxfInFields(&dxfIn), Acad::eOk) << c.what;
  }
}

TEST(RvDbSettingsDrawing, DxfKeepsEverySetting) {
  AcDbDxfFiler out;
  ASSERT_EQ(RvDbSettingsDrawing(allChanged()).dxfOutFields(&out), Acad::eOk);
  AcDbDxfFiler in(out.text());
  RvDbSettingsDrawing record;
  ASSERT_EQ(record.dxfInFields(&in), Acad::eOk);
  expectSame(record.settings(), allChanged());
}

TEST(KernelDamage, EveryCutAndChangedByteOfTheSettingsRecordIsRefusedOrReadSafely) {
  AcDbDatabase db;
  rvobSettingsDrawing(&db) = allChanged();
  const std::vector<Adesk::UInt8> file = saved(db);
  rvdamage::writeSeed("kernel_drawing", "settings.dwg", std::string(file.begin(), file.end()));
  AcDbBinaryDwgFiler out;
  ASSERT_EQ(RvDbSettingsDrawing(allChanged()).dwgOutFields(&out), Acad::eOk);
  const std::string bytes(reinterpret_cast<const char*>(out.data()), out.size());
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), cut);
    RvDbSettingsDrawing record;
    EXPECT_NE(record.dwgInFields(&in), Acad::eOk) << cut;
    expectSame(record.settings(), RvObSettingsDrawing());
  }
  rvdamage::forEachByteChange(bytes, [](const std::string& changed) {
    AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(changed.data()), changed.size());
    RvDbSettingsDrawing record;
    if (record.dwgInFields(&in) != Acad::eOk) return;
    // What reads is usable settings.
    const RvObSettingsDrawing& s = record.settings();
    EXPECT_TRUE(std::isfinite(s.faultPlanOffset));
    EXPECT_GT(s.tolerance, 0.0);
    EXPECT_GE(s.markerPrecision, 0);
    EXPECT_LE(s.markerPrecision, 15);
  });
}

}  // namespace rvdb_settings_drawing_test
