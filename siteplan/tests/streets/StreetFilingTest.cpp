// The plan street's record: every field of version 4 as its layout gives it and through save and reopen,
// true and book colours kept as they were, the older versions built by hand (derived names and radii, the
// colour blocks of versions 1 and 2, vertices without linetypes), version 0 and a newer version.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvstreettest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

class PlanStreetFiling : public rvcvtest::SitePlanDrawingTest {
protected:
  // The record's bytes after the host entity's fields (which the drawing's audit may set on a reopen).
  std::string ownBytes(const AcDbEntity& street) {
    const std::string entity = filedBytes(db(), [&](AcDbDwgFiler& f) { street.AcDbEntity::dwgOutFields(&f); });
    return recordBytes(street, db()).substr(entity.size());
  }
  AcDbObjectId append(AcDbEntity* entity) { return appendToModelSpace(db(), entity); }
  RvDbStreet entity;
};

RvCmColor bookColor() {
  RvCmColor color = trueColor(10, 200, 30);
  color.setNames(u"Зелёный", u"Каталог");
  return color;
}

TEST_F(PlanStreetFiling, EveryFieldOfTheRecordAndThroughSaveAndReopen) {
  StreetFields fields = filledStreetFields();
  giveStreetIds(fields, db());
  fields.colors.push_back(bookColor());
  const std::string hand = planStreetRecord(entity, 4, fields, db());
  auto* street = new RvDbStreet;
  ASSERT_EQ(readRecord(*street, hand, db()), Acad::eOk);
  EXPECT_EQ(recordBytes(*street, db()), hand);

  EXPECT_EQ(street->getStartId(), fields.startStreetId);
  EXPECT_EQ(street->getEndId(), fields.endStreetId);
  EXPECT_EQ(street->getStartJoin(), RvCv::kJoinStreet);
  EXPECT_EQ(street->getEndJoin(), RvCv::kJoinSelf);
  EXPECT_EQ(street->getStartDirection(), -1);
  EXPECT_EQ(street->getEndDirection(), 1);
  EXPECT_EQ(street->getShowVertex(), 0);
  EXPECT_EQ(street->numVerts(), 2);
  EXPECT_EQ(street->getWidthNum(), 3);
  EXPECT_EQ(street->getLeftEndVertex(1), 1);
  EXPECT_EQ(street->getRightStartVertex(2), -2);
  EXPECT_EQ(street->getNameOffset(2), CString(u"Тротуар"));
  EXPECT_EQ(street->getNameOffsetCoupling(1), CString(u"Проезд2"));
  EXPECT_EQ(street->getLeftStartRadius(), 6.0);
  EXPECT_EQ(street->getRightEndRadius(), 12.0);
  EXPECT_EQ(street->getColorIndexOffset(0), 3);
  EXPECT_EQ(street->getOffsetColorAt(1).getRGBM(), trueColor(200, 120, 40).getRGBM());
  EXPECT_EQ(CString(street->getOffsetColorAt(3).bookName()), CString(u"Каталог"));
  const RvRsStreetVertex* v = street->getVertexAt(2);
  EXPECT_EQ(v->ownerDbObject(), street);
  EXPECT_EQ(v->getVertex(), AcGePoint3d(20, 0, 0));
  EXPECT_EQ(v->getRadius(), 4.0);
  EXPECT_EQ(v->getSectionIndex(), 2);
  EXPECT_EQ(v->getScale(1), 1.5);

  const std::string own = ownBytes(*street);
  const AcDbObjectId id = append(street);
  AcApDocument* reopened = rvcvtest::saveAndReopen(db(), "plan_street");
  ASSERT_NE(reopened, nullptr);
  {
    AcDbObjectPointer<RvDbStreet> back(id, AcDb::kForRead);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    EXPECT_EQ(ownBytes(*back.object()), own);
    // The true colour and the book colour as they were, not reduced to colour indices.
    EXPECT_EQ(back->getOffsetColorAt(1).getRGBM(), trueColor(200, 120, 40).getRGBM());
    EXPECT_EQ(CString(back->getOffsetColorAt(3).colorName()), CString(u"Зелёный"));
  }
  acDocManager->closeDocument(reopened);
}

// The first version has no names or radii: the names follow the first vertex's number of offsets, the
// radii the first and the last own vertex; its colours are 40-byte blocks read as they were.
TEST_F(PlanStreetFiling, TheFirstVersionDerivesItsNamesAndRadii) {
  const struct {
    int offsets;
    std::vector<std::u16string> names;
  } cases[] = {
      {4, {u"Ось", u"Проезд", u"Тротуар", u"Газон"}},
      {3, {u"Ось", u"Проезд", u"Тротуар"}},
      {2, {u"Ось", u"Проезд"}},
      {5, {u"Ось", u"Проезд"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offsets);
    StreetFields fields = filledStreetFields();
    for (VertexFields& vertex : fields.vertices) {
      vertex.left.assign(size_t(c.offsets), 1.5);
      vertex.right.assign(size_t(c.offsets), 2.5);
    }
    RvDbStreet street;
    ASSERT_EQ(readRecord(street, planStreetRecord(entity, 1, fields, db()), db()), Acad::eOk);
    ASSERT_EQ(street.getWidthNum(), c.offsets);
    for (size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(street.getNameOffset(int(i)), CString(c.names[i]));
      EXPECT_EQ(street.getNameOffsetCoupling(int(i)), CString(c.names[i]));
    }
    EXPECT_EQ(street.getIndexOffsetByName(u"нет такого"), int(c.names.size()) - 1);
    // The last own vertex is vertex 1: vertex 2 continues the street.
    EXPECT_EQ(street.getLeftStartRadius(), 2.0);
    EXPECT_EQ(street.getRightStartRadius(), 2.0);
    EXPECT_EQ(street.getLeftEndRadius(), 3.0);
    EXPECT_EQ(street.getRightEndRadius(), 3.0);
    EXPECT_EQ(street.getOffsetColorAt(1).getRGBM(), trueColor(200, 120, 40).getRGBM());
    EXPECT_EQ(street.getColorIndexOffset(0), 3);
    EXPECT_EQ(street.getVertexAt(0)->LineTypeCount(), 3);
    EXPECT_EQ(street.getVertexAt(0)->getScale(2), 0.0);
  }
}

// Versions 2 and 3: the names and radii as filed, vertices without linetypes, the colours of version 2 as
// 20-byte blocks and of version 3 as the host writes them, each kept as it was.
TEST_F(PlanStreetFiling, VersionsTwoAndThreeKeepTheirColoursAsRead) {
  for (Adesk::UInt32 version : {2u, 3u}) {
    SCOPED_TRACE(version);
    StreetFields fields = filledStreetFields();
    RvDbStreet street;
    ASSERT_EQ(readRecord(street, planStreetRecord(entity, version, fields, db()), db()), Acad::eOk);
    EXPECT_EQ(street.getOffsetColorAt(1).getRGBM(), trueColor(200, 120, 40).getRGBM());
    EXPECT_EQ(street.getColorIndexOffset(0), 3);
    EXPECT_EQ(street.getNameOffsetCoupling(0), CString(u"ОСЬ"));
    EXPECT_EQ(street.getLeftEndRadius(), 10.0);
    EXPECT_EQ(street.getVertexAt(1)->getScale(0), 0.0);
    EXPECT_EQ(street.getVertexAt(1)->getThickness(1), 40);
    // Written again, it is a record of the current version with the same fields.
    RvDbStreet again;
    ASSERT_EQ(readRecord(again, recordBytes(street, db()), db()), Acad::eOk);
    EXPECT_EQ(recordBytes(again, db()), recordBytes(street, db()));
  }
}

// Version 0 holds no fields: the street is emptied (its radii and flags stay). A newer version is refused
// with 301 before anything changes.
TEST_F(PlanStreetFiling, VersionZeroEmptiesTheStreetAndANewerVersionIsRefused) {
  const StreetFields fields = filledStreetFields();
  RvDbStreet street;
  ASSERT_EQ(readRecord(street, planStreetRecord(entity, 4, fields, db()), db()), Acad::eOk);
  const std::string before = recordBytes(street, db());
  EXPECT_EQ(readRecord(street, planStreetRecord(entity, 5, fields, db()), db()), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(recordBytes(street, db()), before);

  const std::string empty = filedBytes(db(), [&](AcDbDwgFiler& f) {
    entity.AcDbEntity::dwgOutFields(&f);
    f.writeUInt32(0);
  });
  ASSERT_EQ(readRecord(street, empty, db()), Acad::eOk);
  EXPECT_EQ(street.getVertexAt(0), nullptr);
  EXPECT_EQ(street.getNameOffset(0), CString());
  EXPECT_EQ(street.getColorIndexOffset(0), -1);
  EXPECT_EQ(street.getLeftStartRadius(), 6.0);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinStreet);
}

}  // namespace
