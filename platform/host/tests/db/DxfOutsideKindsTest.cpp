// Outside DXF files (written by ezdxf) of the kinds civil drawings carry: multiline texts in columns,
// wrapped at their width, with a line twice as high and a bold word; hatches with a gradient, of the
// three styles, bounded by ellipse arcs and splines; splines by fit points and by weighted control
// points; a line type with a text element. Each opens with nothing refused
// or reported, its pictures match what ezdxf's drawing add-on draws window by window, and `--dxf`
// writes a file whose entities ezdxf reads back with the values the original gave. An entity whose
// reader refuses its groups does not refuse the drawing: it is kept as a proxy, reported, and written
// back as read.
#include <bit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbmtext.h"
#include "dbproxy.h"
#include "dbspline.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdxftest.h"
#include "rvgifont.h"
#include "rvtext.h"

namespace dxfoutsidekinds_test {
namespace fs = std::filesystem;
using hostprogram::RunResult;
using outsidedxf::kPi;
using outsidedxf::transformModelSpace;

class DxfOutsideKinds : public outsidedxf::FolderTest {
protected:
  DxfOutsideKinds() : FolderTest("rv_dxf_kinds_", {"host", "outside"}) {}

  // The file `name` of the test's folder read into `db`, and its model space as the host draws it.
  void readAndDraw(const std::string& name, AcDbDatabase& db, RvGiDisplayList& drawn) const {
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(name)).c_str()), Acad::eOk);
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  }
  RunResult host(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx +
                                   " " + arguments);
  }

  // ezdxf writes the drawing `name` in `version`; the host audits it (nothing found), draws its windows
  // and writes it back; ezdxf's pictures of the windows look as the host's (the tolerances of the
  // demonstration's outside drawing test; `gradients` and `continuous` as expectPicturesAsEzdxfDraws
  // takes them), and ezdxf reads the file written back with the same values.
  // Kinds the host keeps as proxies (`proxies`: their report lines) are reported so and nothing else.
  void openDrawAndWriteBack(const std::string& name, const std::string& version,
                            const std::set<std::string>& gradients = {}, const std::set<std::string>& continuous = {},
                            const std::vector<std::string>& proxies = {}) {
    const std::string made = name + ".dxf";
    const RunResult written = ezdxf("kinds", made, " " + name + " " + version);
    ASSERT_EQ(written.status, 0) << written.output;
    std::ofstream(path("windows")) << written.output;
    std::string windows;
    int count = 0;
    for (std::istringstream in(written.output); in;) {
      std::string kind, window, box;
      if (!(in >> kind >> window >> box)) break;
      windows += " --window " + box + " '" + path("host/" + window + ".png") + "'";
      ++count;
    }
    ASSERT_GT(count, 0) << written.output;
    const RunResult audited = host("--audit '" + path(made) + "' --dxf '" + path("again.dxf") + "'" + windows);
    ASSERT_EQ(audited.status, 0) << audited.output;
    if (proxies.empty()) {
      EXPECT_NE(audited.output.find("audit:      nothing found"), std::string::npos) << audited.output;
    }
    size_t proxyLines = 0;
    for (size_t at = audited.output.find("\nproxy: "); at != std::string::npos;
         at = audited.output.find("\nproxy: ", at + 1))
      ++proxyLines;
    EXPECT_EQ(proxyLines, proxies.size()) << audited.output;
    for (const std::string& kept : proxies) EXPECT_NE(audited.output.find(kept), std::string::npos) << audited.output;

    expectPicturesAsEzdxfDraws(made, count, gradients, continuous);

    const RunResult same = ezdxf("same", made, " '" + path("again.dxf") + "'");
    EXPECT_EQ(same.status, 0) << same.output;
    const RunResult audit = ezdxf("audit", "again.dxf");
    EXPECT_EQ(audit.status, 0) << audit.output;
    rvdamage::writeSeed("dxf_file", (name + "-" + version + ".dxf").c_str(), textOf(made));
  }
};

// The texts of the drawing's model space as the host draws them.
std::vector<const RvGiPrimitive*> textsOf(const RvGiDisplayList& drawn) {
  std::vector<const RvGiPrimitive*> texts;
  for (const RvGiPrimitive& p : drawn.primitives())
    if (p.kind == RvGiPrimitive::kText && !p.text.empty()) texts.push_back(&p);
  return texts;
}

// Texts in columns of files before R2018 (R2000, R2007, R2013), as ezdxf writes them: the first text
// holds the columns as extended data and links the others, each a text of its own. Static columns of
// width 20 and gutter 2 at (0, 50), each column's text in its own; dynamic ones of heights 6, 6 and 10
// at (100, 50), the whole text in the first, which flows on into the next column when a line would
// stand below a column's height. Each is drawn as ezdxf draws it, window by window. The file written
// back is R2018's: ezdxf reads from it the same two texts in the same columns with the same text of
// every column, held as R2018 holds them (no linked texts, no columns in extended data), and the host
// draws it as it drew the original.
TEST_F(DxfOutsideKinds, MTextColumnsOfFilesBeforeR2018AreDrawnAndWrittenBackAsRead) {
  for (const char* version : {"R2000", "R2007", "R2013"}) {
    SCOPED_TRACE(version);
    openDrawAndWriteBack("columns", version);
    if (HasFatalFailure()) return;
    const RunResult before = ezdxf("mtexts", "columns.dxf"), after = ezdxf("mtexts", "again.dxf");
    ASSERT_EQ(before.status, 0) << before.output;
    ASSERT_EQ(after.status, 0) << after.output;
    EXPECT_NE(before.output.find("ACAD_MTEXT_COLUMN_INFO_BEGIN"), std::string::npos) << before.output;
    EXPECT_EQ(after.output.find("ACAD_MTEXT_COLUMN"), std::string::npos) << after.output;
    EXPECT_EQ(std::count(after.output.begin(), after.output.end(), '\n'), 2) << after.output;
    // The dynamic columns' lines: "два" and "три" in the second column (22 along), "четыре" and "пять"
    // in the third (44 along), each column's first line at the top; the file written back draws every
    // line where the original does.
    std::map<std::string, AcGePoint3d> at[2];
    for (int k = 0; k < 2; ++k) {
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(k ? "again.dxf" : "columns.dxf")).c_str()), Acad::eOk);
      RvGiDisplayList drawn;
      ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
      for (const RvGiPrimitive* t : textsOf(drawn)) at[k][rv::toUtf8(t->text)] = t->position;
    }
    for (const auto& [text, x] :
         std::vector<std::pair<std::string, double>>{{"два", 122}, {"три", 122}, {"четыре", 144}, {"пять", 144}}) {
      ASSERT_TRUE(at[0].count(text)) << text;
      EXPECT_NEAR(at[0][text].x, x, 1e-6) << text;
    }
    EXPECT_NEAR(at[0]["два"].y, at[0]["четыре"].y, 1e-6);
    EXPECT_LT(at[0]["три"].y, at[0]["два"].y);
    ASSERT_EQ(at[1].size(), at[0].size());
    for (const auto& [text, p] : at[0]) {
      ASSERT_TRUE(at[1].count(text)) << text;
      EXPECT_LT(at[1][text].distanceTo(p), 1e-6) << text;
    }
  }
}

// Static columns of width 20 and gutter 2 at (0, 50): "\N" breaks them; dynamic columns of heights
// 6, 6 and 10 at (100, 50): the text flows on into the next when a line would stand below a column's
// height. 62 characters at width 30 are wrapped at their spaces; the space below a line twice as high
// is twice as high; a bold word is drawn bold.
TEST_F(DxfOutsideKinds, MTextColumnsWrappingLineSpacingAndBoldAreDrawnAsEzdxfDraws) {
  openDrawAndWriteBack("mtext", "R2018");
  if (HasFatalFailure()) return;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("mtext.dxf")).c_str()), Acad::eOk);
  RvGiDisplayList drawn;
  ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  auto at = [&](const std::string& text) -> const RvGiPrimitive* {
    for (const RvGiPrimitive* t : textsOf(drawn))
      if (rv::toUtf8(t->text) == text) return t;
    ADD_FAILURE() << "\"" << text << "\" is not drawn";
    return nullptr;
  };
  // Each column 22 along from the one before, every column's first line 2 (its height) below the top.
  for (const auto& [text, x] : std::vector<std::pair<std::string, double>>{
           {"Первая", 0}, {"Вторая", 22}, {"Третья", 44}, {"Динамическая", 100}, {"два", 122}, {"четыре", 144}}) {
    const RvGiPrimitive* t = at(text);
    if (!t) continue;
    EXPECT_NEAR(t->position.x, x, 1e-9) << text;
    EXPECT_NEAR(t->position.y, 48, 1e-9) << text;
  }
  // Wrapped at 30: no line of the text wider than its width, every word kept, its lines 5/3 of the
  // height apart.
  std::string words;
  double lastY = 0;
  int lines = 0;
  for (const RvGiPrimitive* t : textsOf(drawn)) {
    if (t->position.x != 0 || t->position.y > 1 || t->position.y < -20) continue;
    words += (words.empty() ? "" : " ") + rv::toUtf8(t->text);
    EXPECT_LE(rvgiTextWidth(t->text, 2), 30) << rv::toUtf8(t->text);
    if (lines++ > 0) { EXPECT_NEAR(lastY - t->position.y, 2 * 5.0 / 3.0, 1e-9); }
    lastY = t->position.y;
  }
  EXPECT_EQ(words, "Длинный текст описания участка дороги, переносимый по ширине.");
  EXPECT_GE(lines, 4);
  // The line twice as high stands its own height below the space of the line above, and the line below
  // it twice the space below.
  const RvGiPrimitive *first = at("Обычная строка"), *tall = at("Высокая"), *third = at("Третья строка");
  ASSERT_TRUE(first && tall && third);
  EXPECT_NEAR(tall->height, 4, 1e-9);
  EXPECT_NEAR(first->position.y - tall->position.y, 2 * (5.0 / 3.0 - 1) + 4, 1e-9);
  EXPECT_NEAR(tall->position.y - third->position.y, 4 * (5.0 / 3.0 - 1) + 2, 1e-9);
  // Bold: drawn more than once, over a wider span than the same letters drawn plain.
  int bold = 0;
  for (const RvGiPrimitive* t : textsOf(drawn)) bold += rv::toUtf8(t->text) == "ЖИРНЫЙ ТЕКСТ";
  EXPECT_GT(bold, 1);
  const RvGiPrimitive* heavy = at("ЖИРНЫЙ ТЕКСТ");
  ASSERT_TRUE(heavy);
  EXPECT_GT(heavy->widthFactor, 1);
}

// The area each filled shell of the drawing covers, in order: its faces standing each inside the one
// before, filled and open by turns (even-odd).
std::vector<double> shellAreas(const RvGiDisplayList& drawn) {
  std::vector<double> areas;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.kind != RvGiPrimitive::kShell) continue;
    double area = 0;
    size_t i = 0, face = 0;
    while (i < p.faceList.size()) {
      const Adesk::Int32 n = std::abs(p.faceList[i]);
      double a = 0;
      for (Adesk::Int32 k = 0; k < n; ++k) {
        const AcGePoint3d &u = p.points[size_t(p.faceList[i + 1 + size_t(k)])],
                          &v = p.points[size_t(p.faceList[i + 1 + size_t((k + 1) % n)])];
        a += u.x * v.y - v.x * u.y;
      }
      area += (face++ % 2 == 0 ? 1 : -1) * std::fabs(a) / 2;
      i += size_t(n) + 1;
    }
    areas.push_back(area);
  }
  return areas;
}

// A gradient from red to blue at 30 degrees is drawn in its colours, a band of each share of the way
// across it; the outer style fills nested squares' outer ring only, the ignore style the whole outer
// square, the normal style the ring and the innermost square; a half ellipse and a spline bound their
// areas. Written back, the gradient and the boundaries of their edges are as the file gave them.
TEST_F(DxfOutsideKinds, HatchGradientStylesAndCurvedEdgesAreDrawnAndWrittenBackAsRead) {
  openDrawAndWriteBack("hatch", "R2018", {"gradient"});
  if (HasFatalFailure()) return;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("hatch.dxf")).c_str()), Acad::eOk);
  RvGiDisplayList drawn;
  ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  // The gradient's bands: red at the start of the way across (the lower left), blue at its end.
  const AcGeVector3d across(std::cos(kPi / 6), std::sin(kPi / 6), 0);
  double redmost = 1e300, bluemost = -1e300;
  int bands = 0;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.kind != RvGiPrimitive::kShell || !p.traits.trueColor.isByColor()) continue;
    const Adesk::UInt32 rgb = p.traits.trueColor.color() & 0xFFFFFF;
    if (rgb == 0xFF0000 || rgb == 0x0000FF || p.points.empty()) continue;
    ++bands;
    double at = 0;
    for (const AcGePoint3d& q : p.points) at += q.asVector().dotProduct(across) / double(p.points.size());
    if (p.traits.trueColor.red() > p.traits.trueColor.blue()) redmost = std::min(redmost, at);
    else bluemost = std::max(bluemost, at);
  }
  EXPECT_GT(bands, 10);
  EXPECT_LT(redmost, bluemost);
  // The filled area of each style (squares of 30, 20 and 10): normal 900 - 400 + 100, outer 900 - 400,
  // ignore 900; the half ellipse pi 20 10 / 2; below the spline's arch, the cubic of the control points
  // (0, 0), (10, 20), (30, 20), (40, 0) (x = 30t + 30t^2 - 20t^3, y = 60t - 60t^2), the integral of
  // y x' over t from 0 to 1: 900 + 600 - 1800 + 720 = 420.
  const std::vector<double> areas = shellAreas(drawn);
  ASSERT_GE(areas.size(), 5u);
  const size_t first = areas.size() - 5;
  EXPECT_NEAR(areas[first], 600, 1e-6);
  EXPECT_NEAR(areas[first + 1], 500, 1e-6);
  EXPECT_NEAR(areas[first + 2], 900, 1e-6);
  EXPECT_NEAR(areas[first + 3], kPi * 20 * 10 / 2, 0.2);
  EXPECT_NEAR(areas[first + 4], 420, 1);
}

// The transformation of the rows given (the last row 0 0 0 1).
AcGeMatrix3d placedBy(const double rows[3][4]) {
  AcGeMatrix3d xform;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) xform.entry[i][j] = rows[i][j];
  return xform;
}

// Texts in columns (R2018's embedded object, and the extended data of files before it) transformed
// with their drawing, turned by 30 degrees about (5, 3) and scaled by 2 about (1, 1): the file written
// gives ezdxf each text's columns as ezdxf reads them from the original, transformed by the same
// matrix (the insert as a point, the direction as a unit vector, the heights, widths, gutter and
// column heights by the scale).
TEST_F(DxfOutsideKinds, TransformedMTextColumnsGoWithTheirText) {
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  struct Placement {
    const char* name;
    double rows[3][4];
    double scale;
  };
  const Placement placements[] = {
      {"rotate", {{c, -s, 0, 5 - 5 * c + 3 * s}, {s, c, 0, 3 - 5 * s - 3 * c}, {0, 0, 1, 0}}, 1},
      {"scale", {{2, 0, 0, -1}, {0, 2, 0, -1}, {0, 0, 2, 0}}, 2},
  };
  // Each text's values by their names.
  auto columnsOf = [](const std::string& printed) {
    std::vector<std::map<std::string, std::vector<double>>> texts;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      std::string handle, item;
      in >> handle;
      std::map<std::string, std::vector<double>> values;
      while (in >> item) {
        const size_t equals = item.find('=');
        std::vector<double>& numbers = values[item.substr(0, equals)];
        std::istringstream list(item.substr(equals + 1));
        for (std::string number; std::getline(list, number, ',');) numbers.push_back(std::stod(number));
      }
      texts.push_back(values);
    }
    return texts;
  };
  for (const auto& [name, version] :
       std::vector<std::pair<std::string, std::string>>{{"mtext", "R2018"}, {"columns", "R2013"}}) {
    const std::string made = name + ".dxf";
    const RunResult written = ezdxf("kinds", made, " " + name + " " + version);
    ASSERT_EQ(written.status, 0) << written.output;
    const RunResult original = ezdxf("columns", made);
    ASSERT_EQ(original.status, 0) << original.output;
    const auto before = columnsOf(original.output);
    ASSERT_EQ(before.size(), 2u) << original.output;
    for (const Placement& placement : placements) {
      SCOPED_TRACE(name + " " + placement.name);
      const AcGeMatrix3d xform = placedBy(placement.rows);
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(made)).c_str()), Acad::eOk);
      transformModelSpace(db, xform);
      std::string text;
      ASSERT_EQ(db.dxfOutToText(text, 16, nullptr), Acad::eOk);
      std::ofstream(path("again.dxf"), std::ios::binary) << text;
      const RunResult read = ezdxf("columns", "again.dxf");
      ASSERT_EQ(read.status, 0) << read.output;
      const auto after = columnsOf(read.output);
      ASSERT_EQ(after.size(), before.size()) << read.output;
      for (size_t k = 0; k < before.size(); ++k) {
        std::map<std::string, std::vector<double>> expected = before[k];
        const std::vector<double> at = expected["insert"], along = expected["direction"];
        AcGePoint3d insert(at[0], at[1], at[2]);
        AcGeVector3d direction(along[0], along[1], along[2]);
        insert.transformBy(xform);
        direction = direction.transformBy(xform).normal();
        expected["insert"] = {insert.x, insert.y, insert.z};
        expected["direction"] = {direction.x, direction.y, direction.z};
        for (const char* length : {"height", "width", "defined", "column", "gutter", "total", "heights"})
          for (double& v : expected[length]) v *= placement.scale;
        for (const auto& [what, values] : expected) {
          const std::vector<double>& got = after[k].count(what) ? after[k].at(what) : std::vector<double>();
          ASSERT_EQ(got.size(), values.size()) << k << " " << what << "\n" << read.output;
          for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(got[i], values[i], 1e-9) << k << " " << what << "\n" << read.output;
        }
      }
    }
  }
}

// The gradient hatch of the hatch drawing (red to blue at 30 degrees, seed points (20, 15) and (5, 25))
// transformed with the drawing: turned by 30 degrees about (5, 3), mirrored in the line x = 10, scaled
// by 2 about (1, 1). The file written, and the one written after the drawing file of it is read back,
// give ezdxf the gradient turned (60, 150 and 30 degrees) and the seed points transformed.
TEST_F(DxfOutsideKinds, TransformedHatchesTurnTheirGradientAndMoveTheirSeedPoints) {
  const RunResult written = ezdxf("kinds", "hatch.dxf", " hatch R2018");
  ASSERT_EQ(written.status, 0) << written.output;
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  struct Placement {
    const char* name;
    double rows[3][4];
    double gradient;  // degrees
  };
  const Placement placements[] = {
      {"rotate", {{c, -s, 0, 5 - 5 * c + 3 * s}, {s, c, 0, 3 - 5 * s - 3 * c}, {0, 0, 1, 0}}, 60},
      {"mirror", {{-1, 0, 0, 20}, {0, 1, 0, 0}, {0, 0, 1, 0}}, 150},
      {"scale", {{2, 0, 0, -1}, {0, 2, 0, -1}, {0, 0, 2, 0}}, 30},
  };
  for (const Placement& placement : placements) {
    SCOPED_TRACE(placement.name);
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("hatch.dxf")).c_str()), Acad::eOk);
    transformModelSpace(db, placedBy(placement.rows));
    std::vector<Adesk::UInt8> bytes;
    ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
    for (AcDbDatabase* source : {&db, &back}) {
      SCOPED_TRACE(source == &db ? "written" : "through the drawing file");
      std::string text;
      ASSERT_EQ(source->dxfOutToText(text, 16, nullptr), Acad::eOk);
      std::ofstream(path("again.dxf"), std::ios::binary) << text;
      const RunResult read = ezdxf("hatches", "again.dxf");
      ASSERT_EQ(read.status, 0) << read.output;
      std::istringstream first(read.output.substr(0, read.output.find('\n')));
      std::string handle, rotation;
      first >> handle >> rotation;
      ASSERT_NE(rotation, "-") << read.output;
      const double turned = std::stod(rotation) * kPi / 180, expected = placement.gradient * kPi / 180;
      EXPECT_NEAR(std::cos(turned), std::cos(expected), 1e-9) << read.output;
      EXPECT_NEAR(std::sin(turned), std::sin(expected), 1e-9) << read.output;
      std::vector<AcGePoint3d> seeds;
      for (std::string seed; first >> seed;) {
        double x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(seed.c_str(), "%lf,%lf,%lf", &x, &y, &z), 3) << seed;
        seeds.emplace_back(x, y, z);
      }
      ASSERT_EQ(seeds.size(), 2u) << read.output;
      const AcGePoint3d given[2] = {AcGePoint3d(20, 15, 0), AcGePoint3d(5, 25, 0)};
      for (size_t k = 0; k < 2; ++k) {
        const auto& m = placement.rows;
        const AcGePoint3d p = given[k];
        const AcGePoint3d to(m[0][0] * p.x + m[0][1] * p.y + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][3], 0);
        EXPECT_NEAR(seeds[k].x, to.x, 1e-6) << k;
        EXPECT_NEAR(seeds[k].y, to.y, 1e-6) << k;
        EXPECT_NEAR(seeds[k].z, to.z, 1e-6) << k;
      }
    }
  }
}

// A spline by five fit points with tangents at its ends is written back by them (no control points of
// the host's), and drawn through them; one by control points with weights keeps them. ezdxf reads the
// fit points, tangents, control points, knots and weights back as the file gave them.
TEST_F(DxfOutsideKinds, SplinesKeepWhatTheFileGaveThem) {
  openDrawAndWriteBack("spline", "R2018");
  if (HasFatalFailure()) return;
  const std::string again = textOf("again.dxf");
  const size_t fitted = again.find("\nAcDbSpline\n");
  ASSERT_NE(fitted, std::string::npos);
  EXPECT_NE(again.find(" 72\n0\n 73\n0\n 74\n5\n", fitted), std::string::npos) << "written with control points";
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("spline.dxf")).c_str()), Acad::eOk);
  RvGiDisplayList drawn;
  ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  // Every fit point lies on what is drawn.
  for (const AcGePoint3d& fit : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 15, 0), AcGePoint3d(25, 5, 0),
                                 AcGePoint3d(40, 20, 0), AcGePoint3d(60, 0, 0)}) {
    double nearest = 1e300;
    for (const RvGiPrimitive& p : drawn.primitives())
      for (const AcGePoint3d& q : p.outline(1e-4)) nearest = std::min(nearest, q.distanceTo(fit));
    EXPECT_LT(nearest, 1e-6) << fit.x << ", " << fit.y;
  }
}

// A line type of a dash 0.5, a gap 0.2 followed by the text "Г" (style STANDARD, scale 0.1, offset
// (-0.1, -0.05)) and a gap 0.25, on a line of 60 at line type scale 10: the text stands in each repeat
// of 9.5 at 7 - 1 along, 6 times (at 6, 15.5 ... 53.5), in its gap, 1 high; the line type is written
// back with its element as the file gave it, and ezdxf reads the same pattern.
TEST_F(DxfOutsideKinds, LineTypeElementsAreDrawnAndWrittenBackAsRead) {
  openDrawAndWriteBack("linetype", "R2018", {}, {"elements"});
  if (HasFatalFailure()) return;
  const RunResult drawn = host("--open '" + path("linetype.dxf") + "' --svg '" + path("linetype.svg") + "'");
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  const std::string svg = textOf("linetype.svg");
  int texts = 0;
  for (size_t at = svg.find(">Г</text>"); at != std::string::npos; at = svg.find(">Г</text>", at + 1)) ++texts;
  EXPECT_EQ(texts, 6) << svg.substr(0, 2000);
  const RunResult before = ezdxf("linetypes", "linetype.dxf"), after = ezdxf("linetypes", "again.dxf");
  ASSERT_EQ(before.status, 0) << before.output;
  EXPECT_NE(before.output.find("ГАЗ"), std::string::npos) << before.output;
  EXPECT_NE(before.output.find("Г"), std::string::npos) << before.output;
  EXPECT_EQ(after.output, before.output);
}

// A point as ezdxf_check.py prints it: "x,y,z".
AcGePoint3d pointOfText(const std::string& text) {
  double c[3] = {0, 0, 0};
  std::istringstream coordinates(text);
  for (double& v : c) {
    std::string number;
    if (std::getline(coordinates, number, ',')) v = std::stod(number);
  }
  return AcGePoint3d(c[0], c[1], c[2]);
}

// A solid area bounded by a line from (20, 0) to (40, 0), a spline by the control points (40, 0),
// (55, 5), (55, 25), (40, 30), a line back to (20, 30) and the half circle about (20, 15) of radius 15
// down to (20, 0): drawn as ezdxf draws it, its area the rectangle's 600, the half circle's 112.5 pi
// and the spline's bulge beyond x = 40 (x - 40 = 45 t (1 - t), y = 15 t + 45 t^2 - 30 t^3: the integral
// of (x - 40) y' over t from 0 to 1, 247.5), with no corner at the circle's centre.
TEST_F(DxfOutsideKinds, HatchEdgesOfALineASplineALineAndAnArcBoundTheirArea) {
  AcDbDatabase db(false, true);
  RvGiDisplayList drawn;
  openDrawAndWriteBack("edges", "R2018");
  if (!HasFatalFailure()) readAndDraw("edges.dxf", db, drawn);
  if (HasFatalFailure()) return;
  const std::vector<double> areas = shellAreas(drawn);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_NEAR(areas[0], 600 + 112.5 * kPi + 247.5, 1.0);
  for (const RvGiPrimitive& p : drawn.primitives())
    for (const AcGePoint3d& q : p.points) EXPECT_GT(q.distanceTo(AcGePoint3d(20, 15, 0)), 14.9);
}

// Splines by fit points over 60 by 25, without tangents and with a tangent at each end: each is the
// curve ezdxf makes of the same fit points (every one of its 401 points within 1e-6 of the host's
// spline), drawn within 0.1 of it, and ezdxf's pictures look the same.
TEST_F(DxfOutsideKinds, SplinesByFitPointsAreTheCurveEzdxfMakes) {
  openDrawAndWriteBack("fit", "R2018");
  if (HasFatalFailure()) return;
  const RunResult curves = ezdxf("curves", "fit.dxf");
  ASSERT_EQ(curves.status, 0) << curves.output;
  AcDbDatabase db(false, true);
  RvGiDisplayList drawn;
  readAndDraw("fit.dxf", db, drawn);
  if (HasFatalFailure()) return;
  std::vector<std::vector<AcGePoint3d>> outlines;
  for (const RvGiPrimitive& p : drawn.primitives()) outlines.push_back(p.outline(1e-4));
  // How far a point is from the chords drawn.
  auto fromDrawing = [&](const AcGePoint3d& q) {
    double nearest = 1e300;
    for (const std::vector<AcGePoint3d>& line : outlines)
      for (size_t k = 0; k + 1 < line.size(); ++k) {
        const AcGeVector3d d = line[k + 1] - line[k];
        const double t = d.lengthSqrd() > 0 ? std::clamp((q - line[k]).dotProduct(d) / d.lengthSqrd(), 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, q.distanceTo(line[k] + d * t));
      }
    return nearest;
  };
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.size(), 2u);
  std::istringstream lines(curves.output);
  size_t splines = 0;
  for (std::string line; std::getline(lines, line) && splines < ids.size(); ++splines) {
    AcDbSpline* spline = nullptr;
    ASSERT_EQ(acdbOpenObject(spline, ids[splines], AcDb::kForRead), Acad::eOk);
    std::istringstream in(line);
    std::string handle, point;
    in >> handle;
    double offCurve = 0, offDrawing = 0;
    int points = 0;
    while (in >> point) {
      const AcGePoint3d q = pointOfText(point);
      AcGePoint3d closest;
      EXPECT_EQ(spline->getClosestPointTo(q, closest), Acad::eOk);
      offCurve = std::max(offCurve, closest.distanceTo(q));
      offDrawing = std::max(offDrawing, fromDrawing(q));
      ++points;
    }
    spline->close();
    EXPECT_EQ(points, 401) << handle;
    EXPECT_LT(offCurve, 1e-6) << handle;
    EXPECT_LT(offDrawing, 0.1) << handle;
  }
  EXPECT_EQ(splines, 2u);
}

// Two texts of 36 lines each (height 4, lines 4 5/3 apart) in static columns of width 40, gutter 5
// and height 120: a line whose base line would stand below 120 goes on in the next column, so each
// text fills two columns of 18 lines (the 18th 4 + 17 20/3 below the top, the 19th would be 124
// below), the second text starting in the third; nothing stands below the height, over the line at
// -130. The pictures look as ezdxf's.
TEST_F(DxfOutsideKinds, StaticColumnsOfAGivenHeightAreBrokenAtThatHeight) {
  AcDbDatabase db(false, true);
  RvGiDisplayList drawn;
  openDrawAndWriteBack("tall", "R2018");
  if (!HasFatalFailure()) readAndDraw("tall.dxf", db, drawn);
  if (HasFatalFailure()) return;
  std::map<std::string, std::vector<AcGePoint3d>> at;
  for (const RvGiPrimitive* t : textsOf(drawn)) at[rv::toUtf8(t->text)].push_back(t->position);
  for (int k = 1; k <= 36; ++k) {
    const std::string text = "Строка " + std::to_string(k);
    ASSERT_EQ(at[text].size(), 2u) << text;
    const double down = 4 + (k - 1) % 18 * 20.0 / 3;
    for (int copy = 0; copy < 2; ++copy) {
      const double x = 90 * copy + (k > 18 ? 45 : 0);
      EXPECT_NEAR(at[text][size_t(copy)].x, x, 1e-9) << text;
      EXPECT_NEAR(at[text][size_t(copy)].y, -down, 1e-9) << text;
    }
  }
}

// An image of 640 by 360 pixels, 64 by 36 at the origin, clipped by a polygon of five of its pixels:
// its frame is drawn through the corners ezdxf places the boundary at. A mesh of a square and a
// triangle is drawn as ezdxf draws it, each face a closed outline. Both are kept as proxies and
// written back as read.
TEST_F(DxfOutsideKinds, ImageFramesAndMeshFacesAreDrawn) {
  openDrawAndWriteBack("shapes", "R2018", {}, {},
                       {"proxy:      1 AcDbRasterImage kept as a proxy", "proxy:      1 AcDbSubDMesh kept as a proxy"});
  if (HasFatalFailure()) return;
  const RunResult frames = ezdxf("frames", "shapes.dxf");
  ASSERT_EQ(frames.status, 0) << frames.output;
  std::vector<AcGePoint3d> corners;
  std::istringstream in(frames.output);
  std::string handle, point;
  in >> handle;
  while (in >> point) { corners.push_back(pointOfText(point)); }
  ASSERT_EQ(corners.size(), 6u) << frames.output;
  AcDbDatabase db(false, true);
  RvGiDisplayList drawn;
  readAndDraw("shapes.dxf", db, drawn);
  if (HasFatalFailure()) return;
  std::vector<const RvGiPrimitive*> outlines;
  for (const RvGiPrimitive& p : drawn.primitives())
    if (p.kind == RvGiPrimitive::kPolyline) outlines.push_back(&p);
  ASSERT_EQ(outlines.size(), 3u);
  ASSERT_EQ(outlines[0]->points.size(), corners.size());
  for (size_t k = 0; k < corners.size(); ++k) EXPECT_LT(outlines[0]->points[k].distanceTo(corners[k]), 1e-9) << k;
  const std::vector<std::vector<AcGePoint3d>> faces = {{{80, 0, 0}, {100, 0, 0}, {100, 20, 0}, {80, 20, 0}, {80, 0, 0}},
                                                       {{100, 0, 0}, {120, 10, 0}, {100, 20, 0}, {100, 0, 0}}};
  for (size_t f = 0; f < faces.size(); ++f) {
    ASSERT_EQ(outlines[f + 1]->points.size(), faces[f].size()) << f;
    for (size_t k = 0; k < faces[f].size(); ++k) EXPECT_EQ(outlines[f + 1]->points[k], faces[f][k]) << f << " " << k;
  }
}

// A feature control frame "{\Fgdt;j}%%v{\Fgdt;n}0.5{\Fgdt;m}%%vA" at (10, 20), whose letters of the
// symbols' font stand for position, diameter and maximum material condition (ezdxf draws no frame):
// no letter "j", "n" or "m" is drawn; position is a circle of 0.3 of the text's height about its
// square's middle (the first box's middle) crossed by its lines, diameter a circle of 0.4 with its
// stroke, maximum material a circle of 0.5 around "M", each in the square of the text's height where
// it stands; "0.5" and "A" are drawn as text.
TEST_F(DxfOutsideKinds, FeatureControlFrameSymbolsAreDrawnAsSymbols) {
  const RunResult written = ezdxf("kinds", "symbols.dxf", " symbols R2018");
  ASSERT_EQ(written.status, 0) << written.output;
  AcDbDatabase db(false, true);
  RvGiDisplayList drawn;
  readAndDraw("symbols.dxf", db, drawn);
  if (HasFatalFailure()) return;
  double h = 0;
  {
    AcDbDimStyleTable* table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbDimStyleTableRecord* style = nullptr;
    ASSERT_EQ(table->getAt(u"EZDXF", style, AcDb::kForRead), Acad::eOk);
    table->close();
    h = style->dimtxt() * style->dimscale();
    style->close();
  }
  ASSERT_GT(h, 0);
  std::vector<std::string> texts;
  std::vector<const RvGiPrimitive*> circles;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.kind == RvGiPrimitive::kText) texts.push_back(rv::toUtf8(p.text));
    if (p.kind == RvGiPrimitive::kCircle) circles.push_back(&p);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"0.5", "M", "A"}));
  ASSERT_EQ(circles.size(), 3u);
  // The first box 2h square from (10, 20 + h); the second's text from half the height in.
  const double secondLeft = 10 + 2 * h + h / 2;
  const AcGePoint3d middles[] = {AcGePoint3d(10 + h, 20, 0), AcGePoint3d(secondLeft + h / 2, 20, 0),
                                 AcGePoint3d(secondLeft + h + rvgiTextWidth(u"0.5", h) + h / 2, 20, 0)};
  const double radii[] = {0.3, 0.4, 0.5};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_LT(circles[k]->center.distanceTo(middles[k]), 1e-9) << k;
    EXPECT_NEAR(circles[k]->radius, radii[k] * h, 1e-9) << k;
  }
  const RunResult back = host("--open '" + path("symbols.dxf") + "' --dxf '" + path("again.dxf") + "'");
  ASSERT_EQ(back.status, 0) << back.output;
  const RunResult same = ezdxf("same", "symbols.dxf", " '" + path("again.dxf") + "'");
  EXPECT_EQ(same.status, 0) << same.output;
}

// The drawings of the kinds above saved as the host's drawing file, opened again and written to DXF:
// ezdxf reads the entities back with the original's values.
TEST_F(DxfOutsideKinds, NewKindsOutliveTheDrawingFile) {
  for (const char* name : {"edges", "fit", "tall", "shapes", "symbols", "faces"}) {
    SCOPED_TRACE(name);
    const std::string made = std::string(name) + ".dxf", drawing = std::string(name) + ".dwg";
    const RunResult written = ezdxf("kinds", made, std::string(" ") + name + " R2018");
    ASSERT_EQ(written.status, 0) << written.output;
    const RunResult saved = host("--open '" + path(made) + "' --save '" + path(drawing) + "'");
    ASSERT_EQ(saved.status, 0) << saved.output;
    const RunResult reopened = host("--audit '" + path(drawing) + "' --dxf '" + path("again.dxf") + "'");
    ASSERT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_NE(reopened.output.find("audit:      nothing found"), std::string::npos) << reopened.output;
    const RunResult same = ezdxf("same", made, " '" + path("again.dxf") + "'");
    EXPECT_EQ(same.status, 0) << same.output;
  }
}

// An outside file saved as the host's drawing file, opened again and written to DXF keeps what only DXF
// kept before: the header variables the host does not use, a line type's text and shape elements, and
// a spline's fit points, tangents and flags, the columns of texts of a file before R2018 (their
// linked texts among the drawing's entities). ezdxf reads the file written back with the original's
// values (its entities, every header variable, every line type's pattern).
TEST_F(DxfOutsideKinds, WhatDxfKeepsOutlivesTheDrawingFile) {
  for (const auto& [name, version] : std::vector<std::pair<std::string, std::string>>{
           {"spline", "R2018"}, {"linetype", "R2018"}, {"columns", "R2013"}, {"hatch", "R2018"}}) {
    SCOPED_TRACE(name + " " + version);
    const std::string made = name + ".dxf", drawing = name + ".dwg";
    const RunResult written = ezdxf("kinds", made, " " + name + " " + version);
    ASSERT_EQ(written.status, 0) << written.output;
    const RunResult saved = host("--open '" + path(made) + "' --save '" + path(drawing) + "'");
    ASSERT_EQ(saved.status, 0) << saved.output;
    const RunResult reopened = host("--audit '" + path(drawing) + "' --dxf '" + path("again.dxf") + "'");
    ASSERT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_NE(reopened.output.find("audit:      nothing found"), std::string::npos) << reopened.output;
    EXPECT_EQ(reopened.output.find("proxy:"), std::string::npos) << reopened.output;
    const RunResult same = ezdxf("same", made, " '" + path("again.dxf") + "'");
    EXPECT_EQ(same.status, 0) << same.output;
    const RunResult header = ezdxf("header", made, " '" + path("again.dxf") + "'");
    EXPECT_EQ(header.status, 0) << header.output;
    EXPECT_NE(header.output.find("differing 0 of "), std::string::npos) << header.output;
    const RunResult before = ezdxf("linetypes", made), after = ezdxf("linetypes", "again.dxf");
    ASSERT_EQ(before.status, 0) << before.output;
    EXPECT_EQ(after.output, before.output);
  }
}

// The drawing file of an outside file's line type with a text element, its header variables, a spline
// by fit points and a gradient hatch with seed points. Within the header (its first 8 KiB: the variables
// kept) and the last objects (the line type's element, the spline) or the hatch's seed points, a prefix
// (its checksum made right) is refused, and a byte changed behind the checksum is refused or opens a
// drawing that draws and writes DXF.
TEST_F(DxfOutsideKinds, DamagedDrawingFilesOfWhatDxfKeepsAreRefusedOrOpen) {
  constexpr size_t kFilePrefix = 8 + 4 + 8;  // magic, format version, body length
  for (const char* name : {"spline", "linetype", "hatch"}) {
    SCOPED_TRACE(name);
    const std::string made = std::string(name) + ".dxf";
    const RunResult written = ezdxf("kinds", made, std::string(" ") + name + " R2018");
    ASSERT_EQ(written.status, 0) << written.output;
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(made)).c_str()), Acad::eOk);
    std::vector<Adesk::UInt8> bytes;
    ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    const std::string valid(bytes.begin(), bytes.end());
    ASSERT_GT(valid.size(), size_t(16384));
    rvdamage::writeSeed("drawing_file", (std::string("outside-") + name + ".dwg").c_str(), valid);
    const auto load = [](AcDbDatabase& into, const std::string& file) {
      return into.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
    };
    {
      AcDbDatabase again(false, true);
      ASSERT_EQ(load(again, valid), Acad::eOk);
    }
    // The hatch's first seed point, (20, 15), filed as its two coordinates' bits in a row.
    size_t last = valid.size() - 800;
    if (std::string(name) == "hatch") {
      std::string seed(16, '\0');
      for (int k = 0; k < 2; ++k) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(k == 0 ? 20.0 : 15.0);
        for (int b = 0; b < 8; ++b) seed[size_t(8 * k + b)] = char((bits >> (8 * b)) & 0xFF);
      }
      const size_t at = valid.find(seed);
      ASSERT_NE(at, std::string::npos);
      last = std::min(at - 400, valid.size() - 804);
    }
    const struct Part { size_t from, to, stride; } parts[] = {{kFilePrefix, 8192, 53}, {last, last + 800, 5}};
    for (const Part& part : parts) {
      for (size_t n = part.from; n < part.to; n += 8 * part.stride) {
        AcDbDatabase cut(false, true);
        EXPECT_NE(load(cut, rvdamage::withBodyChecksum(valid.substr(0, n), kFilePrefix)), Acad::eOk) << n;
      }
      for (size_t at = part.from; at < part.to; at += part.stride) {
        for (const char with : {'\x00', '\xFF', char(valid[at] ^ 1), char(valid[at] ^ 0x80)}) {
          std::string changed = valid;
          changed[at] = with;
          outsidedxf::expectRefusedOrOpens(changed, kFilePrefix, at);
        }
      }
    }
  }
}

// Entities of kinds the host does not read (a mesh, a helix) are kept as proxies, reported, and written
// back as read: ezdxf reads them back with the same values and its audit finds nothing.
TEST_F(DxfOutsideKinds, EntitiesKeptAsProxiesAreWrittenBackAsRead) {
  const RunResult written = ezdxf("kinds", "proxies.dxf", " proxies R2018");
  ASSERT_EQ(written.status, 0) << written.output;
  const RunResult opened = host("--audit '" + path("proxies.dxf") + "' --dxf '" + path("again.dxf") + "'");
  EXPECT_EQ(opened.status, 0) << opened.output;
  EXPECT_NE(opened.output.find("proxy:      1 AcDbSubDMesh kept as a proxy"), std::string::npos) << opened.output;
  EXPECT_NE(opened.output.find("proxy:      1 AcDbHelix kept as a proxy"), std::string::npos) << opened.output;
  const RunResult same = ezdxf("same", "proxies.dxf", " '" + path("again.dxf") + "'");
  EXPECT_EQ(same.status, 0) << same.output;
  const RunResult audit = ezdxf("audit", "again.dxf");
  EXPECT_EQ(audit.status, 0) << audit.output;
}

// The classes of model space's entities, in order.
std::vector<std::string> kindsOfModelSpace(AcDbDatabase& db) {
  std::vector<std::string> kinds;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return kinds;
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    kinds.push_back(rv::toUtf8(e->isA()->name()));
    e->close();
  }
  return kinds;
}

// Random single-byte changes of the entities of ezdxf's files of texts in columns (R2018's form and the
// older one) and of hatches: each damaged copy is refused with a message that names a line, or opens
// with a report the valid file does not have, or opens with the same entities, which are drawn.
TEST_F(DxfOutsideKinds, ByteChangesOfTheNewKindsOpenNothingSilentlyDifferent) {
  for (const auto& [name, version] :
       std::vector<std::pair<std::string, std::string>>{{"mtext", "R2018"}, {"hatch", "R2018"}, {"columns", "R2013"}}) {
    SCOPED_TRACE(name + " " + version);
    const std::string made = name + ".dxf";
    const RunResult written = ezdxf("kinds", made, " " + name + " " + version);
    ASSERT_EQ(written.status, 0) << written.output;
    const std::string valid = textOf(made);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
    const std::vector<std::string> kinds = kindsOfModelSpace(read);
    ASSERT_FALSE(kinds.empty());
    // The bytes of the ENTITIES section.
    const size_t from = valid.find("ENTITIES"), to = from == std::string::npos ? from : valid.find("ENDSEC", from);
    ASSERT_LT(to, valid.size());
    rvdxftest::expectByteChangesRefusedReportedOrSame(
        valid, from, to, 300, 175, [&](AcDbDatabase& db, const std::string& what) {
          EXPECT_EQ(kindsOfModelSpace(db), kinds) << what << " opens silently different";
          RvGiDisplayList list;
          EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk) << what;
        });
  }
}

// ezdxf's drawings of 3D faces (with the visual styles and layouts of every new drawing) and of an
// image and a mesh, each damaged in the ways that once opened silently and were written so that ezdxf
// refused the file: a byte of a visual style's number, of a layout's coordinate, of a header
// variable's name, the group code 0 that starts a face made 100, a layout's block record made the
// handle of none, a visual style's subclass marker's code changed, a NUL in a visual style's colour, a
// layout's coordinate's code made binary data's, a block end's handle made its record's, a layout's
// groups made bare codes 0 and a material's text code made a real's. Each opens
// with a report that names the line, all four faces are kept, and what the host writes, directly and
// through its drawing file, ezdxf reads.
TEST_F(DxfOutsideKinds, DamagedObjectsHeaderNamesAndObjectStartsAreReportedAndWrittenReadably) {
  const RunResult written = ezdxf("kinds", "faces.dxf", " faces R2018");
  ASSERT_EQ(written.status, 0) << written.output;
  const std::string valid = textOf("faces.dxf");
  // The value after the first group `code` that follows `after` (from the file's start).
  auto valueAt = [&](const std::string& after, const std::string& code) {
    const size_t from = valid.find(after);
    const size_t at = from == std::string::npos ? from : valid.find("\n" + code + "\n", from);
    return at == std::string::npos ? at : at + code.size() + 2;
  };
  // Where the first group `code` after `after` starts (its code's first character).
  auto codeAt = [&](const std::string& after, const std::string& code) {
    const size_t from = valid.find(after);
    const size_t at = from == std::string::npos ? from : valid.find("\n" + code + "\n", from);
    return at == std::string::npos ? at : at + 1;
  };
  const struct Case {
    const char* what;
    size_t at;
    std::string with;  // the bytes from there
    const char* said;  // in the finding, after the line
  } cases[] = {
      {"a visual style's number", valueAt("  0\nVISUALSTYLE\n", "176"), "p",
       "which is no value of its form; written as 0"},
      {"a layout's coordinate", valueAt("  0\nLAYOUT\n", " 27") + 1, "\xFF",
       "which is no value of its form; written as 0"},
      {"a header variable's name", valid.find("\n$MEASUREMENT\n") + 1, "\xFF", "is no name of one; passed over"},
      {"a face's start", valid.find("  0\n3DFACE\n", valid.find("3DFACE") + 1), "100", "stands where an object starts"},
      // Readers find a layout's block by its record, which must be one of the file's ("17" made "B7").
      {"a layout's block record", valueAt("\nAcDbLayout\n  1\nModel\n", "330"), "B",
       "is no block record of the file; taken as"},
      // Readers refuse an object without its subclass marker.
      {"a visual style's marker", codeAt("  0\nVISUALSTYLE\n", "100") + 2, "8", "stands where a subclass marker does"},
      // A NUL ends a value wherever it is passed on as a C string (the rest of the object lost with it).
      {"a visual style's colour", valueAt("  0\nVISUALSTYLE\n", "420") + 4, std::string(1, '\0'),
       "a value holding a NUL byte was read with it replaced by U+FFFD"},
      // A coordinate's code made one of binary data ( 10 made 310), whose 0 would be no value of its form.
      {"a layout's coordinate code", codeAt("100\nAcDbLayout\n", " 10"), "3",
       "which is no value of its form; left out"},
      // A block end's handle made its block record's ("1D" made "1B"): readers take the one for the other.
      {"a block end's handle", valueAt("*Paper_Space\n  1\n\n  0\nENDBLK\n", "  5") + 1, "B",
       "of a block's or a sequence's start or end is another object's; given one of its own"},
      // A layout's group made a bare code 0 ( 70 made  0), which would split the layout in two.
      {"a layout's flag", codeAt("100\nAcDbLayout\n", " 70") + 1, " ",
       "stands where no object starts (a damaged code); left out"},
      // A point's x made a bare code 0 ( 10 made -0) before its y: read as the x again.
      {"a layout's point", codeAt("100\nAcDbLayout\n", " 10") + 1, "-",
       "stands where no object starts (a damaged code); read as the 10 of the point it starts"},
      // A text's code made a real's (9 made 19) with no value.
      {"a material's code", codeAt("  0\nMATERIAL\n", "  9") + 1, "1", "which is no value of its form; written as 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.at, valid.size());
    std::string damaged = valid;
    damaged.replace(c.at, c.with.size(), c.with);
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(damaged.data(), damaged.size(), &message), Acad::eOk) << rv::toUtf8(message);
    bool found = false;
    for (const std::u16string& f : rvdbOpenReport(&db).findings) {
      const std::string finding = rv::toUtf8(f);
      if (finding.find(c.said) == std::string::npos) continue;
      found = true;
      EXPECT_EQ(finding.rfind("line ", 0), 0u) << finding;
      const size_t line = size_t(std::stoul(finding.substr(5)));
      const size_t damageLine = size_t(std::count(damaged.begin(), damaged.begin() + std::ptrdiff_t(c.at), '\n')) + 1;
      EXPECT_LE(line, damageLine + 1) << finding;
      EXPECT_GE(line + 1, damageLine) << finding;
    }
    EXPECT_TRUE(found) << c.said;
    EXPECT_EQ(kindsOfModelSpace(db), std::vector<std::string>(4, "AcDbFace"));
    std::string again;
    ASSERT_EQ(db.dxfOutToText(again, 16, &message), Acad::eOk) << rv::toUtf8(message);
    std::ofstream(path("again.dxf"), std::ios::binary) << again;
    std::vector<Adesk::UInt8> bytes;
    ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
    ASSERT_EQ(back.dxfOutToText(again, 16, &message), Acad::eOk) << rv::toUtf8(message);
    std::ofstream(path("host/through.dxf"), std::ios::binary) << again;
    std::ofstream(path("host/direct.dxf"), std::ios::binary) << textOf("again.dxf");
    const RunResult read = hostprogram::runCommand(rvdxftest::ezdxfCommand("readable", path("host")));
    EXPECT_EQ(read.status, 0) << read.output;
    EXPECT_NE(read.output.find("refused 0 of 2"), std::string::npos) << read.output;
  }
}

// A group of a code DXF gives no value among the groups a multileader style keeps (its 140 made 120, a
// y without its x) would be written back without its value, which other readers refuse: the file is
// refused, naming the line and the code.
TEST_F(DxfOutsideKinds, AKeptGroupOfNoCodeOfDxfIsRefused) {
  const RunResult written = ezdxf("kinds", "faces.dxf", " faces R2018");
  ASSERT_EQ(written.status, 0) << written.output;
  std::string text = textOf("faces.dxf");
  const size_t style = text.find("\nAcDbMLeaderStyle\n", text.find("  0\nMLEADERSTYLE\n"));
  ASSERT_NE(style, std::string::npos);
  const size_t code = text.find("\n140\n", style);
  ASSERT_NE(code, std::string::npos);
  text[code + 2] = '2';
  AcDbDatabase db(false, true);
  std::u16string message;
  EXPECT_NE(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk);
  const std::string said = rv::toUtf8(message);
  EXPECT_EQ(said.rfind("line ", 0), 0u) << said;
  EXPECT_NE(said.find("MLEADERSTYLE"), std::string::npos) << said;
  EXPECT_NE(said.find("group code 120 is no code of DXF's"), std::string::npos) << said;
}

// Random single-byte changes over the whole of two of ezdxf's drawings of the new kinds (3D faces
// with the visual styles and layouts of a new drawing; an image and a mesh): each damaged copy is
// refused with a message that names a line, or opens with a report the valid file does not have, or
// opens with the same entities; every file the host writes of a copy it opened ezdxf reads (one
// process reads them all).
TEST_F(DxfOutsideKinds, ByteChangesOfTheNewKindsWriteOnlyFilesEzdxfReads) {
  // A longer run by hand: RV_DXF_DAMAGE_CHANGES changes of each file, drawn from RV_DXF_DAMAGE_SEED (the
  // second file's seed one more).
  const char* changes = std::getenv("RV_DXF_DAMAGE_CHANGES");
  const char* seed = std::getenv("RV_DXF_DAMAGE_SEED");
  const int count = changes ? std::atoi(changes) : 400;
  const std::uint64_t firstSeed = seed ? std::strtoull(seed, nullptr, 10) : 182;
  // The files written, by name: a change drawn twice writes one.
  std::set<std::string> opened;
  for (const char* name : {"faces", "shapes"}) {
    SCOPED_TRACE(name);
    const std::string made = std::string(name) + ".dxf";
    const RunResult written = ezdxf("kinds", made, std::string(" ") + name + " R2018");
    ASSERT_EQ(written.status, 0) << written.output;
    const std::string valid = textOf(made);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
    const std::vector<std::string> kinds = kindsOfModelSpace(read);
    ASSERT_FALSE(kinds.empty());
    rvdxftest::expectByteChangesRefusedReportedOrSame(
        valid, 0, valid.size(), count, std::string(name) == "faces" ? firstSeed : firstSeed + 1,
        [&](AcDbDatabase& db, const std::string& what) {
          EXPECT_EQ(kindsOfModelSpace(db), kinds) << what << " opens silently different";
        },
        [&](AcDbDatabase& db, const std::string& what) {
          std::string text;
          EXPECT_EQ(db.dxfOutToText(text, 16), Acad::eOk) << what;
          // Named by the change ("byte N as V"), for the message of a file refused.
          std::string file = std::string(name) + " " + what + ".dxf";
          std::replace(file.begin(), file.end(), ' ', '-');
          std::ofstream(path("host/" + file), std::ios::binary) << text;
          opened.insert(file);
        });
  }
  ASSERT_GT(opened.size(), 100u);
  const RunResult read = hostprogram::runCommand(rvdxftest::ezdxfCommand("readable", path("host")));
  EXPECT_EQ(read.status, 0) << read.output;
  EXPECT_NE(read.output.find("refused 0 of " + std::to_string(opened.size())), std::string::npos) << read.output;
}

// One entity of a kind the host reads but whose reader refuses its groups, all of their forms (a zero
// normal, an attachment or a flow direction out of range), in a file of other entities: the file
// opens, that entity is kept as a proxy of its class and reported once, with the line and the reason,
// the others are read, and the file written back holds its groups as they stood.
TEST_F(DxfOutsideKinds, OneUnreadableEntityOfAnyKindIsKeptAndReportedAndTheRestOpens) {
  const RunResult made = ezdxf("make", "valid.dxf");
  ASSERT_EQ(made.status, 0) << made.output;
  std::string valid = textOf("valid.dxf");
  // ezdxf's `make` drawing holds a line, an arc, a circle, a polyline and a text; an MTEXT is added.
  const std::string mtext =
      "  0\nMTEXT\n  5\nFFF0\n100\nAcDbEntity\n  8\n0\n100\nAcDbMText\n 10\n0.0\n 20\n0.0\n"
      " 30\n0.0\n 40\n2.0\n 71\n1\n 72\n1\n  1\nТекст\n";
  const size_t entitiesEnd = valid.find("  0\nENDSEC\n", valid.find("ENTITIES"));
  ASSERT_NE(entitiesEnd, std::string::npos);
  valid.insert(entitiesEnd, mtext);
  const struct Case {
    const char* kind;
    const char* className;
    std::string from, to;  // the first after the ENTITIES section's start
    const char* reason;
  } cases[] = {
      {"LINE", "AcDbLine", "100\nAcDbLine\n", "100\nAcDbLine\n210\n0.0\n220\n0.0\n230\n0.0\n", "zero normal"},
      {"ARC", "AcDbArc", "100\nAcDbCircle\n", "100\nAcDbCircle\n210\n0.0\n220\n0.0\n230\n0.0\n", "zero normal"},
      {"MTEXT", "AcDbMText", " 71\n1\n 72\n1\n", " 71\n12\n 72\n1\n", "invalid attachment"},
      {"MTEXT", "AcDbMText", " 71\n1\n 72\n1\n", " 71\n1\n 72\n9\n", "invalid flow direction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.reason);
    std::string damaged = valid;
    const size_t where = damaged.find(c.from, damaged.find("ENTITIES"));
    ASSERT_NE(where, std::string::npos);
    damaged.replace(where, c.from.size(), c.to);
    AcDbDatabase db(false, true);
    std::u16string message;
    ASSERT_EQ(db.dxfInFromText(damaged.data(), damaged.size(), &message), Acad::eOk) << rv::toUtf8(message);
    const RvDbOpenReport& report = rvdbOpenReport(&db);
    // One line of the report for the one entity: its finding, not a count of proxies beside it.
    EXPECT_EQ(report.lines().size(), 1u);
    EXPECT_TRUE(report.proxies.empty());
    EXPECT_TRUE(report.damaged());
    ASSERT_EQ(report.findings.size(), 1u);
    const std::string finding = rv::toUtf8(report.findings[0]);
    EXPECT_EQ(finding.rfind("line ", 0), 0u) << finding;
    EXPECT_NE(finding.find(std::string(c.kind) + " "), std::string::npos) << finding;
    EXPECT_NE(finding.find(c.reason), std::string::npos) << finding;
    EXPECT_NE(finding.find("kept as a proxy"), std::string::npos) << finding;
    // The finding's line is the damaged entity's: where its reader stopped, near the damage.
    const size_t line = size_t(std::stoul(finding.substr(5)));
    const size_t damageLine = size_t(std::count(damaged.begin(), damaged.begin() + std::ptrdiff_t(where), '\n')) + 1;
    EXPECT_GE(line, damageLine - 40);
    EXPECT_LE(line, damageLine + 40);
    // Every other entity is read as the host's own; the one kept is a proxy.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    EXPECT_EQ(ids.size(), 6u);
    int proxies = 0;
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* e = nullptr;
      ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
      if (const AcDbProxyEntity* p = AcDbProxyEntity::cast(e)) {
        ++proxies;
        EXPECT_EQ(rv::toUtf8(p->originalClassName()), c.className);
      }
      e->close();
    }
    EXPECT_EQ(proxies, 1);
    // Written back with its groups as they stood; read again, the same entity kept the same way.
    std::string again;
    ASSERT_EQ(db.dxfOutToText(again, 16, &message), Acad::eOk) << rv::toUtf8(message);
    EXPECT_NE(again.find(c.to), std::string::npos) << "the kept entity's groups are not written back";
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfInFromText(again.data(), again.size(), &message), Acad::eOk) << rv::toUtf8(message);
    ASSERT_EQ(rvdbOpenReport(&back).lines().size(), 1u);
    ASSERT_EQ(rvdbOpenReport(&back).findings.size(), 1u);
    EXPECT_NE(rv::toUtf8(rvdbOpenReport(&back).findings[0]).find(std::string(c.kind) + " "), std::string::npos);
    EXPECT_NE(rv::toUtf8(rvdbOpenReport(&back).findings[0]).find("kept as a proxy"), std::string::npos);
  }
}

}  // namespace dxfoutsidekinds_test
