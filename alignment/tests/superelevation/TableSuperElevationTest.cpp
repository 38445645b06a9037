// The superelevation design table: its default rows and limits, the lookups by radius, and its XML file
// written and read back, hand-written files and damaged files.
#include <gtest/gtest.h>

#include <regex>

#include "RvAgTableSuperElevation.h"
#include "RvUtXMLDocument.h"
#include "SuperElevationTestSupport.h"
#include "rvdamage.h"

namespace {

// What the table answers when it has no value. It lies far outside real grades and widths, so it
// cannot be confused with a valid 0.
constexpr double kTableNoValue = -1e20;

TEST(SuperElevationTable, DefaultLookupsInterpolateBetweenRowsAndStopAtTheEnds) {
  const RvAgTableSuperElevation table(u"T");
  // Expected values are the straight line through the neighbouring default rows.
  const struct {
    double radius;
    int extrapolate;
    double grade;
  } grades[] = {{575, 1, 0.06 + (0.05 - 0.06) * 75.0 / 150.0},
                {2000, 1, 0.03 + (0.02 - 0.03) * 1000.0 / 2000.0},
                {450, 0, 0.06},
                {5000, 1, 0.02},
                {5000, 0, kTableNoValue},
                {300, 1, 0.06},
                {300, 0, kTableNoValue},
                {3000, 0, 0.02},
                {400, 0, 0.06}};
  for (const auto& c : grades) {
    // Starts at a value no case expects, so a lookup that leaves its output untouched fails.
    double value = 1.0;
    table.getSuperElevationGrade(c.radius, value, c.extrapolate);
    EXPECT_NEAR(value, c.grade, 1e-9) << c.radius << " " << c.extrapolate;
  }
  double exact = 0.0;
  table.getSuperElevationGrade(450, exact, 0);
  // A radius equal to a row's must give that row's value exactly, hence no tolerance here.
  EXPECT_EQ(exact, 0.06);
  EXPECT_NEAR(
      0.055,
      [&] {
        double v;
        table.getSuperElevationGrade(575, v, 1);
        return v;
      }(),
      1e-9);
  // The last row, 610, has width 0. So 700 gives 0.0 with the flag and no value without it, and
  // the two answers must stay distinct.
  const struct {
    double radius;
    int extrapolate;
    double width;
  } widths[] = {{65, 1, 1.35}, {605, 1, 0.2}, {700, 1, 0.0}, {50, 1, 1.4}, {700, 0, kTableNoValue}, {60, 0, 1.4}};
  for (const auto& c : widths) {
    double value = 1.0;
    table.getSuperElevationWidth(c.radius, value, c.extrapolate);
    EXPECT_NEAR(value, c.width, 1e-9) << c.radius;
  }
  EXPECT_EQ(table.findRadiusForGrade(450), 1);
  // Finding a row needs its exact radius: 455 lies between rows and gives -1, where a lookup would
  // interpolate.
  EXPECT_EQ(table.findRadiusForGrade(455), -1);
  EXPECT_EQ(table.findRadiusForWidth(610), 11);
  EXPECT_EQ(table.maxRadius(), 3000);
}

TEST(SuperElevationTable, NewTableHoldsTheDefaultRowsAndLimits) {
  const RvAgTableSuperElevation table(u"Дорога");
  EXPECT_EQ(table.name(), CString(u"Дорога"));
  EXPECT_TRUE(table.description().IsEmpty());
  // The sizes are asserted before the rows are indexed, so a shorter default table ends the test
  // instead of reading past the end.
  ASSERT_EQ(table.superElevationGradeArray().size(), 8u);
  ASSERT_EQ(table.superElevationWidthArray().size(), 12u);
  EXPECT_EQ(table.superElevationGradeArray()[3].curveRadius, 650);
  EXPECT_EQ(table.superElevationGradeArray()[3].fullGrade, 0.05);
  EXPECT_EQ(table.superElevationWidthArray()[5].curveRadius, 150);
  EXPECT_EQ(table.superElevationWidthArray()[5].additionalWidth, 0.9);
  EXPECT_EQ(table.maxGrade(), 0);
  EXPECT_EQ(table.minShoulderWidth(), 1.5);
  EXPECT_EQ(table.shoulderElevationDistSameDir(), 10);
  EXPECT_EQ(table.shoulderElevationDistOppositeDir(), 20);
  EXPECT_EQ(table.minSuperElevationDist(), 50);
  EXPECT_EQ(table.minTangentLengthSameDir(), 100);
  EXPECT_EQ(table.minTangentLengthOppositeDir(), 60);
}

TEST(SuperElevationTable, TablesWithoutRowsOrWithOneRowAnswerAsTheirRowsAllow) {
  RvAgTableSuperElevation table(u"T");
  table.superElevationGradeArray().clear();
  double value = 0.0;
  // With no rows there is no end row to fall back on, so even the flag 1 gives no value.
  table.getSuperElevationGrade(500, value, 1);
  EXPECT_EQ(value, kTableNoValue);
  EXPECT_FALSE(table.hasGradeRows());
  EXPECT_EQ(table.maxRadius(), kTableNoValue);
  table.superElevationGradeArray().push_back({700, 0.04});
  // A single row is both ends at once: any other radius takes its value with the flag and none
  // without it, while its own radius matches either way.
  table.getSuperElevationGrade(100, value, 1);
  EXPECT_EQ(value, 0.04);
  table.getSuperElevationGrade(100, value, 0);
  EXPECT_EQ(value, kTableNoValue);
  table.getSuperElevationGrade(700, value, 0);
  EXPECT_EQ(value, 0.04);
  // The array is handed out for direct editing and push_back does not sort, so whoever adds rows
  // out of order must sort them afterwards.
  table.superElevationGradeArray().push_back({300, 0.08});
  table.sortSuperElevationGradeArray();
  EXPECT_EQ(table.superElevationGradeArray().front().curveRadius, 300);
  EXPECT_EQ(table.maxRadius(), 700);
}

// Compares exactly, without tolerance. That works after a trip through a file because the tests
// use numbers that fit into its eight decimals. A size mismatch leaves this function before the
// rows are indexed.
void expectSameTable(const RvAgTableSuperElevation& a, const RvAgTableSuperElevation& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  ASSERT_EQ(a.superElevationGradeArray().size(), b.superElevationGradeArray().size());
  for (size_t i = 0; i < a.superElevationGradeArray().size(); ++i) {
    EXPECT_EQ(a.superElevationGradeArray()[i].curveRadius, b.superElevationGradeArray()[i].curveRadius);
    EXPECT_EQ(a.superElevationGradeArray()[i].fullGrade, b.superElevationGradeArray()[i].fullGrade);
  }
  ASSERT_EQ(a.superElevationWidthArray().size(), b.superElevationWidthArray().size());
  for (size_t i = 0; i < a.superElevationWidthArray().size(); ++i) {
    EXPECT_EQ(a.superElevationWidthArray()[i].curveRadius, b.superElevationWidthArray()[i].curveRadius);
    EXPECT_EQ(a.superElevationWidthArray()[i].additionalWidth, b.superElevationWidthArray()[i].additionalWidth);
  }
  EXPECT_EQ(a.maxGrade(), b.maxGrade());
  EXPECT_EQ(a.minShoulderWidth(), b.minShoulderWidth());
  EXPECT_EQ(a.shoulderElevationDistSameDir(), b.shoulderElevationDistSameDir());
  EXPECT_EQ(a.shoulderElevationDistOppositeDir(), b.shoulderElevationDistOppositeDir());
  EXPECT_EQ(a.minSuperElevationDist(), b.minSuperElevationDist());
  EXPECT_EQ(a.minTangentLengthSameDir(), b.minTangentLengthSameDir());
  EXPECT_EQ(a.minTangentLengthOppositeDir(), b.minTangentLengthOppositeDir());
}

TEST(SuperElevationTable, SavedFileIsWellFormedWithEightDecimalNumbers) {
  rvsetest::TempFolder folder;
  const RvAgTableSuperElevation table(u"Дорога 1");
  const std::string path = folder.file("t.xml");
  ASSERT_NE(table.save(CString(rvsetest::managerPathOf(path))), 0);
  const std::string bytes = rvsetest::readFile(path);
  RvUtXMLDocument doc;
  // Reading the file with the XML class proves it well formed; the text searches below then pin
  // its exact spelling, which a parser would hide.
  ASSERT_EQ(doc.load(CString(rvsetest::managerPathOf(path))), 1);
  EXPECT_TRUE(doc.getNode(u"TableSuperElevation", nullptr));
  auto countOf = [&](const std::string& text) {
    size_t n = 0;
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++n;
    return n;
  };
  // The space after the tag name keeps "<GradeArray>" from being counted as a row.
  EXPECT_EQ(countOf("<Grade "), 8u);
  EXPECT_EQ(countOf("<Width "), 12u);
  EXPECT_NE(bytes.find("<TableSuperElevation Version=\"1\" Name=\"Дорога 1\">"), std::string::npos);
  EXPECT_NE(bytes.find("<Grade curveRadius=\"400.00000000\" fullGrade=\"0.06000000\"/>"), std::string::npos);
  EXPECT_NE(bytes.find("<Width curveRadius=\"610.00000000\" AdditionalWidth=\"0.00000000\"/>"), std::string::npos);
  EXPECT_NE(bytes.find("<TangentMinLengthOppositeDirection>60.00000000</TangentMinLengthOppositeDirection>"),
            std::string::npos);
  // One or more digits, a point and exactly eight decimals; an exponent or a decimal comma would
  // not match.
  const std::regex number("^-?\\d+\\.\\d{8}$");
  const std::regex attribute("(curveRadius|fullGrade|AdditionalWidth)=\"([^\"]*)\"");
  int numbers = 0;
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), attribute); it != std::sregex_iterator(); ++it) {
    EXPECT_TRUE(std::regex_match((*it)[2].str(), number)) << (*it)[2].str();
    ++numbers;
  }
  const std::regex limit(
      "<(MaxGrade|MinShoulderWidth|ShoulderElevationDist\\w+|MinSuperElevationDist|"
      "TangentMinLength\\w+)>([^<]*)<");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), limit); it != std::sregex_iterator(); ++it) {
    EXPECT_TRUE(std::regex_match((*it)[2].str(), number)) << (*it)[2].str();
    ++numbers;
  }
  // Two numbers in each of the 8 grade rows and 12 width rows plus 7 limits make 47. Without this
  // count, a pattern that matched nothing would let the loops above pass.
  EXPECT_EQ(numbers, 2 * 8 + 2 * 12 + 7);
}

TEST(SuperElevationTable, SaveAndLoadGiveBackEveryFieldWithCyrillicTexts) {
  rvsetest::TempFolder folder;
  RvAgTableSuperElevation table(u"Дорога 1");
  // The quotes, angle brackets and ampersand have a meaning in XML and come back unchanged only if
  // they are escaped on writing.
  table.setDescription(u"Нормы для \"горных\" дорог <II> & прочее");
  // Both added rows have a larger radius than the defaults (3000 and 610), so sorting on load
  // keeps the order and the rows can be compared by index.
  table.superElevationGradeArray().push_back({5000, -0.015});
  // The mark for no value must survive as well: it is written as a plain number and read back as
  // the same double.
  table.superElevationWidthArray().push_back({700, kTableNoValue});
  table.setMaxGrade(0.08);
  table.setMinShoulderWidth(0.75);
  table.setShoulderElevationDistSameDir(12.5);
  table.setShoulderElevationDistOppositeDir(22.25);
  table.setMinSuperElevationDist(61);
  table.setMinTangentLengthSameDir(101.125);
  table.setMinTangentLengthOppositeDir(59.5);
  const CString path = rvsetest::managerPathOf(folder.file("Дорога 1.xml"));
  ASSERT_NE(table.save(path), 0);
  // The reader starts with another name and description and with default rows, so loading has to
  // replace the texts and the rows, not add to them.
  RvAgTableSuperElevation read(u"другая");
  read.setDescription(u"старое");
  EXPECT_EQ(read.load(path), 1);
  expectSameTable(read, table);
  EXPECT_EQ(read.name(), CString(u"Дорога 1"));
}

TEST(SuperElevationTable, HandWrittenFilesAreReadRowByRow) {
  rvsetest::TempFolder folder;
  const std::string path = folder.file("h.xml");
  rvsetest::writeFile(path,
                      "<TableSuperElevation Version=\"1\">\n"
                      "  <GradeArray>\n"
                      "    <Grade curveRadius=\"900\" fullGrade=\"0.03\"/>\n"
                      "    <!-- a note -->\n"
                      "    <Other curveRadius=\"1\" fullGrade=\"1\"/>\n"
                      "    <Grade curveRadius=\"200\" fullGrade=\"7e-2\"/>\n"
                      "    <Grade curveRadius=\"500\"/>\n"
                      "  </GradeArray>\n"
                      "  <MaxGrade>.</MaxGrade>\n"
                      "  <MinShoulderWidth>abc</MinShoulderWidth>\n"
                      "  <MinSuperElevationDist> 40 </MinSuperElevationDist>\n"
                      "</TableSuperElevation>\n");
  RvAgTableSuperElevation table(u"Старое");
  table.setDescription(u"остается");
  ASSERT_EQ(table.load(CString(rvsetest::managerPathOf(path))), 1);
  // A missing name empties the old one, but a missing description leaves the old text.
  EXPECT_TRUE(table.name().IsEmpty());
  EXPECT_EQ(table.description(), CString(u"остается"));
  const auto& rows = table.superElevationGradeArray();
  // The comment and the unknown element give no rows, and the three real ones come back sorted:
  // 200, 500, 900. The row without a grade is kept and marked as having no value.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].curveRadius, 200);
  EXPECT_EQ(rows[0].fullGrade, 0.07);
  EXPECT_EQ(rows[1].curveRadius, 500);
  EXPECT_EQ(rows[1].fullGrade, kTableNoValue);
  EXPECT_EQ(rows[2].curveRadius, 900);
  // The file has no width array, so the default widths are gone too.
  EXPECT_TRUE(table.superElevationWidthArray().empty());
  // Unusable texts are treated in two ways: a lone point gives no value, while "abc" leaves the
  // limit at 1.5. Spaces around a number, as in " 40 ", do no harm.
  EXPECT_EQ(table.maxGrade(), kTableNoValue);
  EXPECT_EQ(table.minShoulderWidth(), 1.5);
  EXPECT_EQ(table.minSuperElevationDist(), 40);
}

TEST(SuperElevationTable, OtherVersionsAndForeignFilesLeaveNoRows) {
  rvsetest::TempFolder folder;
  // The result tells whether the root element was recognised, not whether rows were read: another
  // version, or none, gives 1 and a foreign root or unreadable text gives 0.
  const struct {
    const char* bytes;
    int result;
  } cases[] = {
      {"<TableSuperElevation Version=\"2\" Name=\"Новое\"><GradeArray><Grade curveRadius=\"1\" fullGrade=\"1\"/>"
       "</GradeArray><MaxGrade>5</MaxGrade></TableSuperElevation>",
       1},
      {"<TableSuperElevation Name=\"Новое\"/>", 1},
      {"<Table Version=\"1\" Name=\"Новое\"/>", 0},
      {"not xml at all", 0},
      {"<TableSuperElevation Version=\"1\"", 0},
  };
  for (const auto& c : cases) {
    const std::string path = folder.file("v.xml");
    rvsetest::writeFile(path, c.bytes);
    RvAgTableSuperElevation table(u"Прежнее");
    EXPECT_EQ(table.load(CString(rvsetest::managerPathOf(path))), c.result) << c.bytes;
    EXPECT_EQ(table.name(), CString(u"Прежнее"));
    // The default rows are cleared whatever the result, so a failed load does not leave the table
    // as it was. The name and limits do stay: the 5 in the first case is not taken over.
    EXPECT_TRUE(table.superElevationGradeArray().empty());
    EXPECT_TRUE(table.superElevationWidthArray().empty());
    EXPECT_EQ(table.maxGrade(), 0);
  }
  RvAgTableSuperElevation missing(u"Прежнее");
  // A file that does not exist also clears the rows.
  EXPECT_EQ(missing.load(CString(rvsetest::managerPathOf(folder.file("none.xml")))), 0);
  EXPECT_TRUE(missing.superElevationGradeArray().empty());
}

TEST(SuperElevationTable, ExternalEntitiesAreNotResolved) {
  rvsetest::TempFolder folder;
  rvsetest::writeFile(folder.file("secret.txt"), "SECRET");
  const std::string path = folder.file("e.xml");
  rvsetest::writeFile(path, "<?xml version=\"1.0\"?>\n<!DOCTYPE TableSuperElevation [<!ENTITY s SYSTEM \"" +
                                folder.file("secret.txt") +
                                "\">]>\n<TableSuperElevation Version=\"1\" Name=\"a\"><Description>&s;</Description>"
                                "</TableSuperElevation>");
  RvAgTableSuperElevation table(u"T");
  // The result is left unchecked, because refusing the file and reading it without the entity are
  // both acceptable. What counts is that the other file's text does not turn up in the
  // description.
  table.load(CString(rvsetest::managerPathOf(path)));
  EXPECT_EQ(table.description().Find(u"SECRET"), -1);
}

TEST(SuperElevationTable, DamagedFilesNeverBreakTheReader) {
  rvsetest::TempFolder folder;
  // A small table keeps the run short: one row of each kind, every element present.
  RvAgTableSuperElevation source(u"Д");
  source.setDescription(u"О");
  source.superElevationGradeArray() = {{500, 0.06}};
  source.superElevationWidthArray() = {{60, 1.4}};
  const CString path = rvsetest::managerPathOf(folder.file("d.xml"));
  ASSERT_NE(source.save(path), 0);
  const std::string bytes = rvsetest::readFile(folder.file("d.xml"));
  const std::string damaged = folder.file("damaged.xml");
  const CString damagedPath = rvsetest::managerPathOf(damaged);
  // Each content is loaded into a new table, so nothing carries over from the previous one.
  // Whatever was read, the result must be 0 or 1, both lookups must return, and the rows must be
  // in order.
  auto check = [&](const std::string& content) {
    rvsetest::writeFile(damaged, content);
    RvAgTableSuperElevation table(u"T");
    const int result = table.load(damagedPath);
    EXPECT_TRUE(result == 0 || result == 1);
    double value = 0.0;
    table.getSuperElevationGrade(575, value, 1);
    table.getSuperElevationWidth(65, value, 0);
    const auto& rows = table.superElevationGradeArray();
    // Written as "not smaller" so that equal radii pass, as does a radius that is not a number,
    // for which every comparison is false. Starting at 1 also covers an empty array.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i].curveRadius < rows[i - 1].curveRadius);
  };
  rvdamage::forEachPrefix(bytes, check);
  rvdamage::forEachByteChange(bytes, check, 4);
  rvdamage::writeSeed("superelevation_table", "table", bytes);
}

}  // namespace
