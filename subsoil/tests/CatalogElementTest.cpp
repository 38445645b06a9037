// The soil-class and index catalogues (index text, filing, creation, searches, import folders), the
// element and the element style.
#include "GeologyTestSupport.h"

#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbTreeNode.h"
#include "RvGoExports.h"
#include "RvGoStyleManager.h"
#include "RvGoTypes.h"
#include "dbobjptr.h"

using rvgotest::GeologyDrawingTest;

namespace {

void setIndexParts(RvDbGeologyClassGeoindex& index, const CString (&parts)[9]) {
  index.setN1(parts[0]);
  index.setH1(parts[1]);
  index.setL1(parts[2]);
  index.setN2(parts[3]);
  index.setH2(parts[4]);
  index.setL2(parts[5]);
  index.setN3(parts[6]);
  index.setH3(parts[7]);
  index.setL3(parts[8]);
}

AcDbObjectId addIndex(AcDbDatabase& db, const AcDbObjectId& folder, const CString& key, const CString (&parts)[9]) {
  auto* index = new RvDbGeologyClassGeoindex;
  index->setName(key);
  setIndexParts(*index, parts);
  return rvgotest::addOwnedEntry(db, folder, key, index);
}

}  // namespace

TEST_F(GeologyDrawingTest, IndexFormatStacksEachPartAndEscapesCodes) {
  struct Case {
    CString parts[9];
    const ACHAR* text;
  };
  const Case cases[] = {
      {{}, u"\\Q0;\\A1;{\\H0.6x;\\S^;}{\\H0.6x;\\S^;}{\\H0.6x;\\S^;}"},
      {{u"a", u"Q", u"IV"}, u"\\Q0;\\A1;a{\\H0.6x;\\SQ^IV;}{\\H0.6x;\\S^;}{\\H0.6x;\\S^;}"},
      {{u"a", u"1", u"2", u"b", u"3", u"4", u"c", u"5", u"6"},
       u"\\Q0;\\A1;a{\\H0.6x;\\S1^2;}b{\\H0.6x;\\S3^4;}c{\\H0.6x;\\S5^6;}"},
      // The catalogue's texts show as written: MText codes in them do not act.
      {{u"{x}", u"a^b", u"\\P"}, u"\\Q0;\\A1;\\{x\\}{\\H0.6x;\\Sa\\^b^\\\\P;}{\\H0.6x;\\S^;}{\\H0.6x;\\S^;}"},
      {{u"%s", u"%d"}, u"\\Q0;\\A1;%s{\\H0.6x;\\S%d^;}{\\H0.6x;\\S^;}{\\H0.6x;\\S^;}"},
  };
  for (const Case& c : cases) {
    RvDbGeologyClassGeoindex index;
    setIndexParts(index, c.parts);
    EXPECT_EQ(index.indexFormat(), CString(c.text)) << rv::toUtf8(c.text);
  }
}

// The record holds each triple as base, lower, upper; every text comes back to its own place.
TEST_F(GeologyDrawingTest, CatalogEntriesFileEveryField) {
  RvDbGeologyClassGeoindex index;
  setIndexParts(index, {u"n1", u"h1", u"l1", u"n2", u"h2", u"l2", u"n3", u"h3", u"l3"});
  RvCmColor color;
  color.setRGB(10, 20, 30);
  index.setColor(color);
  RvDbGeologyClassGeoindex indexBack;
  ASSERT_EQ(rvgotest::readRecord(indexBack, rvgotest::recordBytes(index)), Acad::eOk);
  for (int i = 0; i < RvDbGeologyClassGeoindex::kPartCount; ++i) EXPECT_EQ(indexBack.part(i), index.part(i)) << i;
  EXPECT_TRUE(indexBack.color() == color);

  RvDbGeologyClassGround ground;
  ground.setHatchMainName(u"ANSI31");
  ground.setHatchMainAngle(0.5);
  ground.setHatchMainScale(2.0);
  ground.setColorMain(color);
  ground.setHatchIncludeName(u"DOTS");
  ground.setHatchIncludeAngle(1.5);
  ground.setHatchIncludeScale(0.25);
  RvCmColor include;
  include.setColorIndex(3);
  ground.setColorInclude(include);
  RvDbGeologyClassGround groundBack;
  ASSERT_EQ(rvgotest::readRecord(groundBack, rvgotest::recordBytes(ground)), Acad::eOk);
  EXPECT_EQ(groundBack.hatchMainName(), CString(u"ANSI31"));
  EXPECT_EQ(groundBack.hatchMainAngle(), 0.5);
  EXPECT_EQ(groundBack.hatchMainScale(), 2.0);
  EXPECT_TRUE(groundBack.colorMain() == color);
  EXPECT_EQ(groundBack.hatchIncludeName(), CString(u"DOTS"));
  EXPECT_EQ(groundBack.hatchIncludeAngle(), 1.5);
  EXPECT_EQ(groundBack.hatchIncludeScale(), 0.25);
  EXPECT_TRUE(groundBack.colorInclude() == include);
  RvDbGeologyClassGround fresh;
  EXPECT_EQ(fresh.hatchMainName(), CString(u"SOLID"));
  EXPECT_EQ(fresh.colorMain().colorIndex(), 7);
}

TEST_F(GeologyDrawingTest, CatalogCreationSearchesAndImportFolders) {
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db, false);
  const RvGoStyleManager styles;
  const AcDbObjectId sand = styles.createDefaultClassGround(u"Песок", &db);
  ASSERT_FALSE(sand.isNull());
  EXPECT_TRUE(styles.createDefaultClassGround(u"Песок", &db).isNull());
  {
    AcDbObjectPointer<RvDbGeologyClassGround> entry(sand, AcDb::kForRead);
    EXPECT_EQ(entry->typeString(), CString(u"Класс грунта"));
    EXPECT_EQ(entry->name(), CString(u"Песок"));
  }
  EXPECT_TRUE(styles.folderImportGround(&db, 0).isNull());
  const AcDbObjectId imported = styles.folderImportGround(&db, 1);
  ASSERT_FALSE(imported.isNull());
  EXPECT_EQ(styles.folderImportGround(&db, 1), imported);
  EXPECT_EQ(styles.folderImportGround(&db, 0), imported);
  {
    AcDbObjectPointer<RvDbTreeNode> node(imported, AcDb::kForRead);
    EXPECT_EQ(node->data(), 11);
    EXPECT_TRUE(node->needSort());
  }
  // A key of the folder itself wins over the same key in a sub-folder; letter case is ignored.
  auto* deeper = new RvDbGeologyClassGround;
  const AcDbObjectId deepSand = rvgotest::addOwnedEntry(db, imported, u"Глина", deeper);
  {
    AcDbObjectPointer<RvDbTreeNode> folder(branch.folders.at(12), AcDb::kForRead);
    EXPECT_EQ(styles.findClassGround(folder.object(), u"песок"), sand);
    EXPECT_EQ(styles.findClassGround(folder.object(), u"ГЛИНА"), deepSand);
    EXPECT_TRUE(styles.findClassGround(folder.object(), u"Суглинок").isNull());
  }
  // A sub-folder that does not open is passed over.
  {
    AcDbObjectId broken;
    {
      AcDbObjectPointer<RvDbTreeNode> folder(branch.folders.at(12), AcDb::kForWrite);
      broken = folder->create(u"Старые", u"Старые");
      folder->moveKey(u"Старые", 0);
    }
    AcDbObjectPointer<RvDbTreeNode> old(broken, AcDb::kForWrite);
    ASSERT_EQ(old->erase(), Acad::eOk);
  }
  {
    AcDbObjectPointer<RvDbTreeNode> folder(branch.folders.at(12), AcDb::kForRead);
    EXPECT_EQ(styles.findClassGround(folder.object(), u"Глина"), deepSand);
  }
  // Two indexes of the same texts: the later one in the walk; letter case counts.
  const CString parts[9] = {u"a", u"Q", u"IV"};
  const AcDbObjectId first = addIndex(db, branch.folders.at(14), u"Первый", parts);
  const AcDbObjectId importIndex = styles.folderImportGeoindex(&db, 1);
  const AcDbObjectId second = addIndex(db, importIndex, u"Второй", parts);
  AcDbObjectPointer<RvDbTreeNode> folder(branch.folders.at(14), AcDb::kForRead);
  AcArray<CString> wanted;
  for (const CString& part : parts) wanted.append(part);
  EXPECT_EQ(styles.findClassGeoindexByFormat(folder.object(), wanted), second);
  wanted[1] = u"q";
  EXPECT_TRUE(styles.findClassGeoindexByFormat(folder.object(), wanted).isNull());
  EXPECT_EQ(styles.findClassGeoindexByName(folder.object(), u"первый"), first);
}

TEST_F(GeologyDrawingTest, ElementValuesAndFiling) {
  RvDbGeologyElement element;
  EXPECT_EQ(int(element.consistency()), 255);
  EXPECT_EQ(rvgoConsistencyTypeString(element.consistency()), CString(u"Неизвестно"));
  element.setConsistency(static_cast<RvGo::ConsistencyType>(300));
  EXPECT_EQ(int(element.consistency()), 44);
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId style = rvgotest::addSite(db, u"Стиль");
  element.setGeologySiteId(site);
  element.setGroundMain(site);
  element.setGroundInclude(style);
  element.setGeoindex(site);
  element.setConsistency(RvGo::kConsistencyPlastic);
  element.setStyleId(style);
  RvCmColor color;
  color.setColorIndex(5);
  element.setColor(color);
  const std::string bytes = rvgotest::recordBytes(element, &db);
  RvDbGeologyElement back;
  ASSERT_EQ(rvgotest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_EQ(back.geologySiteId(), site);
  EXPECT_EQ(back.groundMain(), site);
  EXPECT_EQ(back.groundInclude(), style);
  EXPECT_EQ(back.geoindex(), site);
  EXPECT_EQ(back.consistency(), RvGo::kConsistencyPlastic);
  EXPECT_EQ(back.styleId(), style);
  EXPECT_TRUE(back.color() == color);
}

TEST_F(GeologyDrawingTest, ElementStyleReplacesInvalidSourcesAndCopies) {
  RvDbGeologyElementStyle style;
  EXPECT_EQ(style.color2dHatch(), 5);
  EXPECT_EQ(style.color2dBackground(), 7);
  EXPECT_EQ(style.color3d(), 3);
  // Values outside their sets, as a file may hold them, are replaced when read.
  style.setColor2dHatch(static_cast<RvDbGeologyElementStyle::ColorSourceType>(3));
  style.setColor2dBackground(static_cast<RvDbGeologyElementStyle::ColorSourceType>(0));
  style.setColor3d(static_cast<RvDbGeologyElementStyle::ColorSourceType>(9));
  RvDbGeologyElementStyle back;
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(style)), Acad::eOk);
  EXPECT_EQ(back.color2dHatch(), 5);
  EXPECT_EQ(back.color2dBackground(), 7);
  EXPECT_EQ(back.color3d(), 1);
  style.setColor2dHatch(RvDbGeologyElementStyle::kColorFixed);
  style.setColor2dBackground(RvDbGeologyElementStyle::kColorGeoindex);
  style.setColor3d(RvDbGeologyElementStyle::kColorGroundMain);
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(style)), Acad::eOk);
  EXPECT_EQ(back.color2dHatch(), 6);
  EXPECT_EQ(back.color2dBackground(), 2);
  EXPECT_EQ(back.color3d(), 3);

  RvDbGeologyElementStyle target;
  RvDbGeologyClassGround ground;
  EXPECT_EQ(int(target.copyFrom(&ground)), 46);
  EXPECT_EQ(target.color2dHatch(), 5);
  EXPECT_EQ(int(target.copyFrom(nullptr)), 15);
  EXPECT_EQ(target.copyFrom(&target), Acad::eOk);
  EXPECT_EQ(target.copyFrom(&style), Acad::eOk);
  EXPECT_EQ(target.color2dHatch(), 6);
  EXPECT_EQ(target.color3d(), 3);
  std::unique_ptr<AcRxObject> clone(style.clone());
  auto* copy = RvDbGeologyElementStyle::cast(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->color2dBackground(), 2);
}

// Element colours by the style's sources; a catalogue entry that does not open leaves its colour.
TEST_F(GeologyDrawingTest, ElementColorsFollowTheStyleSources) {
  rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db, false);
  const RvGoStyleManager styles;
  const AcDbObjectId mainId = styles.createDefaultClassGround(u"Основной", &db);
  const AcDbObjectId includeId = styles.createDefaultClassGround(u"Включения", &db);
  {
    AcDbObjectPointer<RvDbGeologyClassGround> main(mainId, AcDb::kForWrite);
    RvCmColor c;
    c.setColorIndex(1);
    main->setColorMain(c);
    AcDbObjectPointer<RvDbGeologyClassGround> include(includeId, AcDb::kForWrite);
    c.setColorIndex(2);
    include->setColorInclude(c);
  }
  const AcDbObjectId styleId = branch.standards.at(RvGo::kStyleElementObject);
  RvDbGeologyElement element;
  element.setStyleId(styleId);
  element.setGroundMain(mainId);
  element.setGroundInclude(includeId);
  RvCmColor own;
  own.setColorIndex(4);
  element.setColor(own);
  struct Case {
    int hatch, background;
    int hatch1, hatch2, backgroundIndex;
  };
  // 0 in a colour: left as the caller set it (index 250).
  const Case cases[] = {
      {5, 3, 1, 2, 1}, {5, 4, 1, 2, 2}, {1, 1, 4, 4, 4}, {6, 5, 7, 7, 250}, {2, 2, 250, 250, 250},
  };
  for (const Case& c : cases) {
    {
      AcDbObjectPointer<RvDbGeologyElementStyle> style(styleId, AcDb::kForWrite);
      style->setColor2dHatch(static_cast<RvDbGeologyElementStyle::ColorSourceType>(c.hatch));
      style->setColor2dBackground(static_cast<RvDbGeologyElementStyle::ColorSourceType>(c.background));
    }
    RvCmColor h1, h2, bg;
    h1.setColorIndex(250);
    h2.setColorIndex(250);
    bg.setColorIndex(250);
    ASSERT_TRUE(rvgoGetElementColors(&element, h1, h2, bg, nullptr));
    EXPECT_EQ(h1.colorIndex(), c.hatch1) << c.hatch;
    EXPECT_EQ(h2.colorIndex(), c.hatch2) << c.hatch;
    EXPECT_EQ(bg.colorIndex(), c.backgroundIndex) << c.background;
  }
  EXPECT_FALSE(rvgoGetElementColors(nullptr, own, own, own, nullptr));
  RvDbGeologyElement unstyled;
  EXPECT_FALSE(rvgoGetElementColors(&unstyled, own, own, own, nullptr));
}
