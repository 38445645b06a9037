// The DXF record of a network: the whole network comes back field for field; records holding only the
// two names are read as before; missing and wrong groups give their statuses.
#include <gtest/gtest.h>

#include <string>

#include "../PipingTestSupport.h"
#include "NetworkSample.h"
#include "dbfiler.h"
#include "dbsymtb.h"

namespace {

using rvnttest::addVertices;

class NetworkDxf : public rvnttest::PipingDrawingTest {
protected:
  // The DXF text of a sample network.
  std::u16string sampleText() {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getTextStyleTable(table), Acad::eOk);
    AcDbObjectId label;
    table->getAt(u"Standard", label);
    table->close();
    rvnttest::fillNetwork(written, label);
    AcDbDxfFiler out(&db);
    EXPECT_EQ(written.dxfOutFields(&out), Acad::eOk);
    return out.text();
  }

  Acad::ErrorStatus readText(RvDbNet& net, const std::u16string& text) {
    AcDbDxfFiler in(text.c_str(), &db);
    const Acad::ErrorStatus es = net.dxfInFields(&in);
    message = in.errorMessage();
    return es;
  }

  RvDbNet written;
  std::u16string message;
};

// The names as groups, then the rest of the network as the bytes of its record.
constexpr const char16_t* kNetDxfNames = u"100\nRvDbNet\n 70\n44\n  1\nВ1\n  2\nВодопровод\n 90\n";

TEST_F(NetworkDxf, ADxfCopyKeepsTheWholeNetwork) {
  const std::u16string text = sampleText();
  EXPECT_NE(text.find(kNetDxfNames), std::u16string::npos);
  EXPECT_NE(text.find(u"310\n"), std::u16string::npos);
  RvDbNet read;
  ASSERT_EQ(readText(read, text), Acad::eOk);
  rvnttest::expectSameNetwork(written, read, true);
  AcDbDxfFiler again(&db);
  ASSERT_EQ(read.dxfOutFields(&again), Acad::eOk);
  EXPECT_EQ(again.text(), text);
}

// A record of the names only (as written before the rest was kept) gives the names; the network keeps
// everything else.
TEST_F(NetworkDxf, ARecordOfTheNamesOnlyReadsAsBefore) {
  std::u16string text = sampleText();
  text.erase(text.find(u" 90\n"));
  RvDbNet read;
  addVertices(read, {{0, 0}, {5, 5}});
  ASSERT_EQ(readText(read, text), Acad::eOk);
  EXPECT_EQ(read.uniqueName(), u"В1");
  EXPECT_EQ(read.typeNet(), u"Водопровод");
  EXPECT_EQ(read.numVerts(), 2);
  // Other groups after the names are left to the reader after this one.
  RvDbNet followed;
  ASSERT_EQ(readText(followed, text + u"  8\nСлой\n"), Acad::eOk);
  EXPECT_EQ(followed.numVerts(), 0);
}

TEST_F(NetworkDxf, MissingAndWrongGroupsAreRefused) {
  const std::u16string text = sampleText();
  auto replaced = [&](const std::u16string& from, const std::u16string& to) {
    std::u16string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  const struct {
    std::u16string text;
    Acad::ErrorStatus status;
    const char16_t* message;
  } cases[] = {
      {replaced(u"100\nRvDbNet\n", u"100\nRvDbOther\n"), Acad::eBadDxfSequence, u""},
      {replaced(u" 70\n44\n", u""), Acad::eInvalidDxfCode, u"\nError: expected object version group code 70"},
      {replaced(u" 70\n44\n", u" 70\n45\n"), Acad::eMakeMeProxy, u""},
      {replaced(u"  1\nВ1\n", u"  3\nВ1\n"), Acad::eInvalidDxfCode, u"\nError: expected group code 1"},
      {replaced(u"  2\nВодопровод\n", u""), Acad::eInvalidDxfCode, u"\nError: expected group code 2"},
      {replaced(u" 90\n", u" 90\n-1\n 91\n"), Acad::eInvalidDxfCode, u"\nError: invalid binary data"},
      {replaced(u"310\n", u"310\nZZ"), Acad::eInvalidDxfCode, u"\nError: invalid binary data"},
      {text.substr(0, text.rfind(u"310\n")), Acad::eInvalidDxfCode, u"\nError: expected group code 310"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.status) << " " << rv::toUtf8(c.message));
    RvDbNet read;
    EXPECT_EQ(readText(read, c.text), c.status);
    if (c.message[0] != 0) { EXPECT_EQ(message, c.message); }
  }
}

}  // namespace
