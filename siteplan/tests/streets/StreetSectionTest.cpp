// The cross-section catalogue: a new catalogue and its copy, lookups by name and index, band colours, its
// DWG record, and its file byte for byte, loaded back, cut, under another header, and saved beside the
// old file so that a failed save keeps it.
#include <gtest/gtest.h>

#include "StreetTestSupport.h"
#include "afxarchive.h"
#include "afxexcept.h"
#include "afxfile.h"
#include "rvfilesizelimit.h"
#include "rvtesttext.h"
#include "rvutColors.h"

namespace {

using namespace rvcvstreettest;

// The section "A" of the file example: an empty note and one left band.
Section fileExampleSection() { return section(u"A", {band(0.02, 3.5, 1, u"x", u"y", trueColor(10, 20, 30))}, {}); }

template <class F>
bool raisesInvalidArgument(F&& f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

TEST(StreetSection, ANewCatalogueHasNoSectionsAndItsCopyNoFile) {
  RvRsStreetSection catalogue;
  EXPECT_EQ(catalogue.numSections(), 0);
  EXPECT_EQ(catalogue.getFileName(), CString(u"c:\\StreetTemp.log"));
  catalogue.appendSection(fileExampleSection());
  const RvRsStreetSection copy(catalogue);
  expectSameCatalogue(copy, catalogue);
  EXPECT_EQ(copy.getFileName(), CString());
  RvRsStreetSection unnamed(copy);
  EXPECT_EQ(unnamed.Load(), 0);
  EXPECT_EQ(unnamed.Save(), 0);
  // Assignment takes the sections and keeps the file name.
  RvRsStreetSection assigned;
  assigned.setFileName(u"d:\\other.log");
  assigned = catalogue;
  expectSameCatalogue(assigned, catalogue);
  EXPECT_EQ(assigned.getFileName(), CString(u"d:\\other.log"));
  EXPECT_EQ(&assigned, assigned = &copy);
}

TEST(StreetSection, SectionsByNameWithoutRegardToCaseAndByIndex) {
  RvRsStreetSection catalogue;
  EXPECT_EQ(catalogue.appendSection(section(u"MAIN", {}, {}, u"первая")), 0);
  EXPECT_EQ(catalogue.appendSection(section(u"Бульвар", {}, {})), 1);
  // A section of a known name is not taken: the known one's index, unchanged.
  EXPECT_EQ(catalogue.appendSection(section(u"main", {band(0, 1, 0, u"", u"", RvCmColor())}, {}, u"вторая")), 0);
  EXPECT_EQ(catalogue.numSections(), 2);
  EXPECT_EQ(catalogue.getSectionAt(0).note, CString(u"первая"));
  EXPECT_EQ(catalogue.getSectionAt(0).leftBands.GetSize(), 0);
  EXPECT_EQ(catalogue.getSectionByName(u"бульвар"), 1);
  EXPECT_EQ(catalogue.getSectionByName(u"Проспект"), -1);

  catalogue.setSectionAt(fileExampleSection(), 1);
  expectSameSection(catalogue.getSectionAt(1), fileExampleSection());
  for (int bad : {-1, 2}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(raisesInvalidArgument([&] { catalogue.getSectionAt(bad); }));
    EXPECT_TRUE(raisesInvalidArgument([&] { catalogue.setSectionAt(section(u"X", {}, {}), bad); }));
    EXPECT_TRUE(raisesInvalidArgument([&] { catalogue.removeSectionAt(bad); }));
  }
  EXPECT_EQ(catalogue.numSections(), 2);
  catalogue.removeSectionAt(0);
  ASSERT_EQ(catalogue.numSections(), 1);
  EXPECT_EQ(catalogue.getSectionAt(0).name, CString(u"A"));
}

TEST(StreetSection, BandColoursWithTheirIndicesBroughtIntoTheLists) {
  RvRsStreetSection catalogue;
  EXPECT_TRUE(raisesInvalidArgument([&] { catalogue.getBandColor(0, 0, 1); }));
  catalogue.appendSection(section(u"S1", {band(0, 1, 0, u"", u"", trueColor(1, 0, 0))}, {}));
  catalogue.appendSection(
      section(u"S2", {band(0, 1, 0, u"", u"", trueColor(2, 0, 0)), band(0, 2, 0, u"", u"", trueColor(3, 0, 0))},
              {band(0, 1, 0, u"", u"", trueColor(4, 0, 0))}));
  const struct {
    int section, band, left;
    int red;
  } cases[] = {
      {0, 0, 1, 1},  {1, 0, 1, 2}, {1, 1, 1, 3}, {1, 7, 1, 3},  // beyond the list: its last band
      {1, -3, 1, 2},                                            // below it: the first
      {5, 1, 1, 3},                                             // beyond the sections: the last section
      {1, 0, 0, 4},  {1, 2, 0, 4},                              // the right bands
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.section << " " << c.band << " " << c.left);
    EXPECT_EQ(catalogue.getBandColor(c.section, c.band, c.left).red(), c.red);
  }
  // A list without bands.
  EXPECT_TRUE(raisesInvalidArgument([&] { catalogue.getBandColor(0, 0, 0); }));
}

TEST(StreetSection, DwgRecordOfAnEmptyAndOfAFullCatalogue) {
  RvRsStreetSection empty;
  AcDbBinaryDwgFiler out;
  EXPECT_EQ(empty.dwgOutFields(&out), Acad::eOk);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), out.size()),
            filedBytes(nullptr, [](AcDbDwgFiler& f) { f.writeInt32(0); }));

  RvRsStreetSection full;
  full.appendSection(fileExampleSection());
  full.appendSection(section(
      u"Б", {band(-0.015, 6.0, -2, u"п1", u"п2", RvCmColor())},
      {band(0.03, 2.25, 7, u"", u"т", trueColor(200, 100, 0)), band(0.0, 4.0, 8, u"a", u"b", trueColor(0, 0, 255))},
      u"примечание"));
  // The record as its layout gives it: count, then per section name, note, and the bands with their
  // numbers first and their colour text last.
  const std::string expected = filedBytes(nullptr, [](AcDbDwgFiler& f) {
    f.writeInt32(2);
    f.writeString(u"A");
    f.writeString(u"");
    f.writeUInt32(1);
    f.writeDouble(0.02);
    f.writeDouble(3.5);
    f.writeUInt32(1);
    f.writeString(u"x");
    f.writeString(u"y");
    f.writeString(u"10,20,30");
    f.writeUInt32(0);
    f.writeString(u"Б");
    f.writeString(u"примечание");
    f.writeUInt32(1);
    f.writeDouble(-0.015);
    f.writeDouble(6.0);
    f.writeUInt32(static_cast<Adesk::UInt32>(-2));
    f.writeString(u"п1");
    f.writeString(u"п2");
    f.writeString(rvedColorToString(RvCmColor()).GetString());
    f.writeUInt32(2);
    for (const auto& [slope, width, code, t1, t2, text] :
         {std::tuple{0.03, 2.25, 7u, u"", u"т", u"200,100,0"}, std::tuple{0.0, 4.0, 8u, u"a", u"b", u"0,0,255"}}) {
      f.writeDouble(slope);
      f.writeDouble(width);
      f.writeUInt32(code);
      f.writeString(t1);
      f.writeString(t2);
      f.writeString(text);
    }
  });
  AcDbBinaryDwgFiler written;
  EXPECT_EQ(full.dwgOutFields(&written), Acad::eOk);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(written.data()), written.size()), expected);
  RvRsStreetSection read;
  AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(expected.data()), expected.size());
  EXPECT_EQ(read.dwgInFields(&in), Acad::eOk);
  expectSameCatalogue(read, full);
}

TEST(StreetSection, TheFileOfOneSectionByteForByteAndLoadedBack) {
  StreetFileFolder folder;
  RvRsStreetSection catalogue;
  catalogue.appendSection(fileExampleSection());
  catalogue.setFileName(folder.windowsPath("one.sec"));
  ASSERT_EQ(catalogue.Save(), 1);
  const std::string header = archiveText(u"Vestrel Street sections File.");
  ASSERT_EQ(header.size(), 4u + 58u);
  EXPECT_EQ(header.substr(0, 4), std::string("\xFF\xFE\xFF\x1D"));
  const std::string expected = header + archiveDouble(1.0) + std::string("\xFF\xFE\xFF\x01\x41\x00", 6) +
                               std::string("\xFF\xFE\xFF\x00", 4) + archiveInt32(1) + archiveText(u"10,20,30") +
                               archiveDouble(0.02) + archiveDouble(3.5) + archiveInt32(1) + archiveText(u"x") +
                               archiveText(u"y") + archiveInt32(0);
  EXPECT_EQ(readBytes(folder.path("one.sec")), expected);

  RvRsStreetSection loaded;
  loaded.appendSection(section(u"прежний", {}, {}));
  loaded.setFileName(folder.windowsPath("one.sec"));
  EXPECT_EQ(loaded.Load(), 1);
  expectSameCatalogue(loaded, catalogue);
}

TEST(StreetSection, LongNamesForeignHeadersNarrowTextsAndAFileOfNoSections) {
  StreetFileFolder folder;
  RvRsStreetSection catalogue;
  catalogue.appendSection(section(CString(std::u16string(300, u'ж')), {}, {}));
  catalogue.setFileName(folder.windowsPath("long.sec"));
  ASSERT_EQ(catalogue.Save(), 1);
  const std::string bytes = readBytes(folder.path("long.sec"));
  EXPECT_EQ(bytes.substr(62 + 8, 6), std::string("\xFF\xFE\xFF\xFF\x2C\x01"));

  // Another header, and texts without the Unicode mark (one byte a character).
  const std::string foreign = archiveText(u"Other file.") + archiveDouble(2.0) + std::string("\x02QW", 3) +
                              std::string("\x00", 1) + archiveInt32(0) + archiveInt32(0);
  writeBytes(folder.path("foreign.sec"), foreign);
  RvRsStreetSection read;
  read.setFileName(folder.windowsPath("foreign.sec"));
  EXPECT_EQ(read.Load(), 1);
  ASSERT_EQ(read.numSections(), 1);
  EXPECT_EQ(read.getSectionAt(0).name, CString(u"QW"));

  writeBytes(folder.path("empty.sec"), archiveText(u"Vestrel Street sections File.") + archiveDouble(1.0));
  read.setFileName(folder.windowsPath("empty.sec"));
  EXPECT_EQ(read.Load(), 1);
  EXPECT_EQ(read.numSections(), 0);
  read.setFileName(folder.windowsPath("missing.sec"));
  EXPECT_EQ(read.Load(), 0);
}

// A file that ends inside a section is not whole: 0, with the whole sections before the cut kept. One
// that ends between sections is whole.
TEST(StreetSection, AFileCutInASectionAnswersZeroAndKeepsTheWholeSections) {
  StreetFileFolder folder;
  RvRsStreetSection catalogue;
  catalogue.appendSection(fileExampleSection());
  catalogue.appendSection(section(u"Второй", {}, {band(0.01, 2.0, 3, u"", u"", trueColor(5, 6, 7))}));
  catalogue.setFileName(folder.windowsPath("two.sec"));
  ASSERT_EQ(catalogue.Save(), 1);
  const std::string bytes = readBytes(folder.path("two.sec"));
  const size_t firstEnds = 62 + 8 + 6 + 4 + 4 + archiveText(u"10,20,30").size() + 8 + 8 + 4 + 6 + 6 + 4;
  for (const auto& [cut, answer, sections] : {std::tuple{firstEnds, 1, 1}, std::tuple{firstEnds + 3, 0, 1},
                                              std::tuple{bytes.size() - 1, 0, 1}, std::tuple{size_t(62 + 4), 0, 0}}) {
    SCOPED_TRACE(cut);
    writeBytes(folder.path("cut.sec"), bytes.substr(0, cut));
    RvRsStreetSection read;
    read.setFileName(folder.windowsPath("cut.sec"));
    EXPECT_EQ(read.Load(), answer);
    ASSERT_EQ(read.numSections(), sections);
    if (sections == 1) expectSameSection(read.getSectionAt(0), fileExampleSection());
  }
}

// The file is written beside the old one and takes its place only when whole: a write that cannot be made
// answers 0 and leaves the old file as it was.
TEST(StreetSection, AFailedSaveKeepsTheOldFile) {
  StreetFileFolder folder;
  writeBytes(folder.path("kept.sec"), "old");
  RvRsStreetSection catalogue;
  catalogue.appendSection(fileExampleSection());
  catalogue.setFileName(folder.windowsPath("kept.sec"));
  {
    // Files of at most 4 bytes: the write fails part way.
    rvtest::FileSizeLimit limit(4);
    EXPECT_EQ(catalogue.Save(), 0);
  }
  EXPECT_EQ(readBytes(folder.path("kept.sec")), "old");
  catalogue.setFileName(folder.windowsPath("no-such-folder/x.sec"));
  EXPECT_EQ(catalogue.Save(), 0);
  catalogue.setFileName(u"");
  EXPECT_EQ(catalogue.Save(), 0);
}

}  // namespace
