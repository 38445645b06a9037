// The band style base: defaults, the layout registry by mode, station ranges, the band frame and title,
// the title's values, copies and filing.
#include <gtest/gtest.h>

#include <string>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvRsLabelLayout.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "girecord.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
// The fixture adds nothing of its own; the tests lean on what it inherits: db, which the records
// are written and read against, addStyle to file a style under a dictionary name, and idA for an
// id. Records are either written whole by recordBytes or joined from bandObjectStylePart and
// bandOwnPart, then fed back through readRecord.
class BandStyleTest : public rvpfviewtest::ViewDrawingTest {};

// The protected range tests, opened for the tests.
class RangeBandStyle : public RvDbProfileViewBandStyle {
public:
  using RvDbProfileViewBandStyle::inRange;
};

// Compares through the public accessors, so a field has to be listed here before a lost value
// shows up in the reload and copy tests. Of the display styles it compares name and visibility but
// not colour, and it leaves the layout registry out.
void expectSameBandStyle(RvDbProfileViewBandStyle& a, RvDbProfileViewBandStyle& b) {
  EXPECT_EQ(a.height(), b.height());
  EXPECT_EQ(a.textStyle(), b.textStyle());
  EXPECT_EQ(a.titleWidth(), b.titleWidth());
  EXPECT_EQ(a.titleOffset(), b.titleOffset());
  EXPECT_EQ(a.titleTextHeight(), b.titleTextHeight());
  EXPECT_EQ(a.titleTextStyle(), b.titleTextStyle());
  EXPECT_EQ(a.titleTextContent(), b.titleTextContent());
  EXPECT_EQ(a.titleTextAttachmentType(), b.titleTextAttachmentType());
  EXPECT_EQ(a.titleTextOffset(), b.titleTextOffset());
  EXPECT_EQ(a.drawLabelMode(), b.drawLabelMode());
  // The count has to match before the loop indexes both styles. A failed ASSERT leaves this helper
  // only; the calling test goes on.
  ASSERT_EQ(a.displayStyle2dCount(), b.displayStyle2dCount());
  for (int i = 0; i < a.displayStyle2dCount(); ++i) {
    EXPECT_EQ(a.displayStyle2dAt(i)->name(), b.displayStyle2dAt(i)->name());
    EXPECT_EQ(a.displayStyle2dAt(i)->visible(), b.displayStyle2dAt(i)->visible());
  }
}

// The object-style part of a new band style.
std::string bandObjectStylePart(AcDbDatabase* db) {
  // The qualified call runs the base class's writer instead of the band style's override, so the
  // bytes stop where the band style's own part begins. Tests append a handmade own part to them to
  // get a whole record.
  const RvDbProfileViewBandStyle style;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(style.RvDbObjectStyle::dwgOutFields(&filer), Acad::eOk);
  // The size is passed along because the bytes hold binary zeros, at which a plain C string would
  // end.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// The band style's own part in the layout of a version.
std::string bandOwnPart(AcDbDatabase* db, Adesk::UInt32 version, Adesk::UInt8 attachment) {
  // The order and width of these writes are the record format, so they must stay in step with the
  // reader. The version comes first because it decides which trailing fields follow: version 1
  // ends after the title text, version 2 adds the attachment and the text offset, version 3 adds
  // the draw label mode.
  return handBytes(db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(version);
    f.writeDouble(12.0);
    f.writeHardPointerId(AcDbHardPointerId());
    f.writeDouble(60.0);
    f.writeDouble(3.0);
    f.writeDouble(2.5);
    f.writeHardPointerId(AcDbHardPointerId());
    f.writeString(u"Старый заголовок");
    if (version >= 2) {
      f.writeUInt8(attachment);
      f.writeDouble(0.5);
    }
    // Zero reads back as kDrawLabelMode0, while a record without this field reads as
    // kDrawLabelMode1, so the two cases can be told apart.
    if (version >= 3) f.writeInt32(0);
  });
}

std::u16string variantText(const COleVariant& value) {
  // A variant of another type, a null string and an empty string all come out as empty text, so
  // this helper can't tell an untouched variant from one set to empty. Tests that care fill the
  // variant beforehand.
  return value.vt == VT_BSTR && value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}
}  // namespace

TEST_F(BandStyleTest, NewStyleDefaults) {
  RvDbProfileViewBandStyle style;
  EXPECT_EQ(style.height(), 8.0);
  EXPECT_EQ(style.titleWidth(), 80.0);
  EXPECT_EQ(style.titleOffset(), 5.0);
  EXPECT_EQ(style.titleTextHeight(), 2.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Заголовок"));
  EXPECT_EQ(style.titleTextAttachmentType(), 4);
  EXPECT_EQ(style.titleTextOffset(), 1.0);
  EXPECT_EQ(style.drawLabelMode(), RvPf::kDrawLabelMode0);
  // The style was not added to db, yet it starts with the text style db holds as current.
  EXPECT_EQ(style.textStyle(), db.textstyle());
  ASSERT_EQ(style.displayStyle2dCount(), 3);
  struct Case {
    RvRsDisplayStyle* display;
    const char16_t* name;
    int color;
  } cases[] = {{style.displayBandBorder(), u"Граница полоски", 5},
               {style.displayTitleBorder(), u"Граница заголовка", 5},
               {style.displayTitleText(), u"Текст заголовка", 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.display->name(), CString(c.name));
    EXPECT_TRUE(c.display->visible());
    EXPECT_EQ(c.display->color().colorIndex(), c.color);
  }
}

TEST_F(BandStyleTest, LayoutRegistryByMode) {
  RvDbProfileViewBandStyle style;
  // The layouts are locals and the registry hands back these same addresses, so it refers to them
  // and must not delete them.
  RvRsLabelLayout first, second, both, third;
  style.layoutAppend(&first, u"Первый", RvPf::kDrawLabelMode0);
  style.layoutAppend(&second, u"Второй", RvPf::kDrawLabelMode1);
  // A layout for both modes takes its place in registration order within each one: index 1 of mode
  // 0, between the first and the third, and index 1 of mode 1, after the second.
  style.layoutAppend(&both, u"Общий", RvPf::kDrawLabelModeBoth);
  style.layoutAppend(&third, u"Третий", RvPf::kDrawLabelMode0);
  // Indexes count within one mode, not over the whole registry. One past the end (3 in mode 0, 2
  // in mode 1) and -1 give a null layout and an empty name.
  struct Case {
    RvPf::ViewBandDrawLabelMode mode;
    int index;
    RvRsLabelLayout* layout;
    const char16_t* name;
  } cases[] = {{RvPf::kDrawLabelMode0, 0, &first, u"Первый"},  {RvPf::kDrawLabelMode0, 1, &both, u"Общий"},
               {RvPf::kDrawLabelMode0, 2, &third, u"Третий"},  {RvPf::kDrawLabelMode0, 3, nullptr, u""},
               {RvPf::kDrawLabelMode1, 0, &second, u"Второй"}, {RvPf::kDrawLabelMode1, 1, &both, u"Общий"},
               {RvPf::kDrawLabelMode1, 2, nullptr, u""},       {RvPf::kDrawLabelMode1, -1, nullptr, u""}};
  for (const Case& c : cases) {
    EXPECT_EQ(style.layoutObjectAt(c.index, c.mode), c.layout) << c.mode << " " << c.index;
    EXPECT_EQ(style.layoutNameAt(c.index, c.mode), CString(c.name)) << c.mode << " " << c.index;
  }
  EXPECT_EQ(style.layoutCount(RvPf::kDrawLabelMode0), 3);
  EXPECT_EQ(style.layoutCount(RvPf::kDrawLabelMode1), 2);
  // An assigned style keeps no pointer into the source's registry.
  RvDbProfileViewBandStyle copy;
  copy = style;
  EXPECT_EQ(copy.layoutCount(RvPf::kDrawLabelMode0), 0);
}

TEST_F(BandStyleTest, StationRanges) {
  RangeBandStyle style;
  // Both ends belong to the range, with a tolerance: 1e-12 outside still counts as inside, 1e-3
  // outside does not.
  struct Case {
    double value, from, to;
    int inside;
  } cases[] = {{100, 100, 200, 1},    {200, 100, 200, 1},         {150, 100, 200, 1},        {100 - 1e-3, 100, 200, 0},
               {200.01, 100, 200, 0}, {100 - 1e-12, 100, 200, 1}, {200 + 1e-12, 100, 200, 1}};
  for (const Case& c : cases) EXPECT_EQ(style.inRange(c.value, c.from, c.to), c.inside) << c.value;
  // Over a band of a view: the band's own ends where set, else the view's.
  RvDbProfileView view;
  // The view runs from station 0 to 1000, which is the range a band without ends of its own takes
  // over.
  view.setStationElevation(0, 0, 1000, 50);
  auto* band = new RvRsProfileViewBand;
  view.bandSet().append(band, 1);
  EXPECT_EQ(style.inRange(1000, band), 1);
  // The end station counts once its flag is set. With the end at 500, station 1000 falls outside
  // although the view still reaches it, and 500 itself stays inside.
  band->setUseEndStation(true);
  band->setEndStation(500);
  EXPECT_EQ(style.inRange(1000, band), 0);
  EXPECT_EQ(style.inRange(500, band), 1);
  // A band that belongs to no view has no range to fall back on, so even an ordinary station is
  // outside.
  RvRsProfileViewBand loose;
  EXPECT_EQ(style.inRange(10, &loose), 0);
}

TEST_F(BandStyleTest, BandFrameTakesTheNextMarkers) {
  RvDbProfileViewBandStyle style;
  RvDbProfileView view;
  RvRsProfileViewBand band;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  // The counter is passed in and out: the four sides take markers 5 to 8 and leave 9 for whatever
  // is drawn next. The title frame's lines don't advance it.
  int marker = 5;
  // One point is put in each list beforehand to show that drawing appends and doesn't clear. Hence
  // the length of 5 and the i + 1 below.
  AcArray<AcGePoint2d> starts, ends;
  starts.append(AcGePoint2d(-1, -1));
  ends.append(AcGePoint2d(-2, -2));
  style.drawBandBorder(context.worldDraw(), &view, &band, AcGePoint2d(10, 20), AcGePoint2d(110, 28), marker, starts,
                       ends);
  EXPECT_EQ(marker, 9);
  ASSERT_EQ(starts.length(), 5);
  ASSERT_EQ(ends.length(), 5);
  // The sides run left, top, right, bottom from the lower left corner, each starting where the one
  // before ended.
  const AcGePoint2d expectedStarts[] = {{10, 20}, {10, 28}, {110, 28}, {110, 20}};
  const AcGePoint2d expectedEnds[] = {{10, 28}, {110, 28}, {110, 20}, {10, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(starts[i + 1], expectedStarts[i]) << i;
    EXPECT_EQ(ends[i + 1], expectedEnds[i]) << i;
  }
  // The band's four sides come first and the title's four follow from index 4. The check is a
  // lower bound, so further primitives may come after them.
  ASSERT_GE(list.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list[i].kind, RvGiPrimitive::kPolyline);
    EXPECT_EQ(list[i].traits.selectionMarker, 5 + i);
    EXPECT_EQ(list[i].points.front(), AcGePoint3d(expectedStarts[i].x, expectedStarts[i].y, 0));
  }
  // The title frame stands titleOffset (5) and titleWidth (80) to the left: x from -75 to 5.
  EXPECT_EQ(list[4].points.front(), AcGePoint3d(-75, 20, 0));
  EXPECT_EQ(list[6].points.front(), AcGePoint3d(5, 28, 0));
  // An invisible band border leaves the counter and the lists alone; the title is still drawn.
  style.displayBandBorder()->setVisible(false);
  // A fresh list keeps the first draw's primitives out of the count, so the four or more found
  // here come from the title alone.
  RvGiDisplayList second;
  RvGiRecordingContext secondContext(second);
  style.drawBandBorder(secondContext.worldDraw(), &view, &band, AcGePoint2d(10, 20), AcGePoint2d(110, 28), marker,
                       starts, ends);
  EXPECT_EQ(marker, 9);
  EXPECT_EQ(starts.length(), 5);
  EXPECT_GE(second.size(), 4u);
}

TEST_F(BandStyleTest, TitleValues) {
  RvDbProfileViewBandStyle style;
  style.setName(u"Стиль А");
  struct Case {
    int kind;
    const char16_t* shown;
  } cases[] = {{3, u"Пикетажные данные"}, {0, u"Данные профиля"}, {4, u"Контроль нарушений"}, {9, u""}};
  for (const Case& c : cases) {
    RvRsProfileViewBand band(static_cast<RvRsProfileViewBand::BandType>(c.kind));
    band.setDescription(u"Описание");
    // The title's values come through the provider connected unbound and bound to the title's context.
    RvStFeatureData data;
    // Connecting comes before binding. The title context holds plain pointers, so band and style
    // must outlive the binding, and the binding must live while the values are asked for.
    style.connectToTitleData(data);
    const RvDbProfileViewBandStyle::LayoutData title{&band, &style};
    const RvStLayoutBinding bound(data, title);
    COleVariant value;
    EXPECT_EQ(data.getValue(u"Тип полоски", value, nullptr), 1);
    EXPECT_EQ(variantText(value), std::u16string(c.shown)) << c.kind;
    EXPECT_EQ(data.getValue(u"Описание полоски", value, nullptr), 1);
    EXPECT_EQ(variantText(value), u"Описание");
    EXPECT_EQ(data.getValue(u"Стиль полоски", value, nullptr), 1);
    EXPECT_EQ(variantText(value), u"Стиль А");
    // An unknown name is not answered and leaves the value as it was.
    COleVariant kept(CString(u"прежнее"));
    EXPECT_EQ(data.getValue(u"Высота", kept, nullptr), 0);
    EXPECT_EQ(variantText(kept), u"прежнее");
  }
}

// Outside a title's draw the title's values answer as unbound ones do: empty texts, from no band and no
// style; after a drawn title, never from the band the draw wrote.
TEST_F(BandStyleTest, OutsideTheTitlesDrawItsValuesAnswerAsUnbound) {
  RvDbProfileViewBandStyle style;
  style.setName(u"Стиль Б");
  RvRsProfileViewBand band(RvRsProfileViewBand::BandType(0));
  band.setDescription(u"Описание");
  RvStFeatureData data;
  // Called on the class, with no style object, so the provider can learn of a style only through a
  // binding.
  RvDbProfileViewBandStyle::connectToTitleData(data);
  const auto texts = [&data] {
    std::u16string all;
    for (const char16_t* name : {u"Тип полоски", u"Описание полоски", u"Стиль полоски"}) {
      // The old text is put in first, so an empty result proves that the provider wrote an empty
      // value and did not just leave the variant alone. Three empty answers join to ";;;".
      COleVariant value(CString(u"прежнее"));
      EXPECT_EQ(data.getValue(name, value, nullptr), 1) << std::string(CStringA(CString(name)));
      all += variantText(value) + u";";
    }
    return all;
  };
  EXPECT_EQ(texts(), u";;;");
  {
    const RvDbProfileViewBandStyle::LayoutData title{&band, &style};
    // The binding ends with this block. The band and the style are still alive at the last check,
    // so the empty texts there come from the unbinding.
    const RvStLayoutBinding bound(data, title);
    EXPECT_EQ(texts(), u"Данные профиля;Описание;Стиль Б;");
  }
  EXPECT_EQ(texts(), u";;;");
}

TEST_F(BandStyleTest, SaveAndReloadAndCopies) {
  RvDbProfileViewBandStyle source;
  // The values set here differ from a new style's defaults (height 15 against 8, attachment 8
  // against 4, mode 1 against 0), so a field that is not filed or copied shows up as a mismatch.
  source.setHeight(15);
  source.setTitleWidth(70);
  source.setTitleOffset(2);
  source.setTitleTextHeight(3);
  source.setTitleTextContent(u"Отметки");
  source.setTitleTextAttachmentType(8);
  source.setTitleTextOffset(0.75);
  source.setDrawLabelMode(RvPf::kDrawLabelMode1);
  source.setTextStyle(AcDbObjectId::kNull);
  source.displayTitleText()->setVisible(false);
  RvDbProfileViewBandStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameBandStyle(read, source);
  RvDbProfileViewBandStyle copy(source);
  expectSameBandStyle(copy, source);
}

TEST_F(BandStyleTest, OlderVersionsAndRepairedAttachment) {
  // Fields a version lacks get fixed values: version 1 yields attachment 4 and offset 1.0.
  // Versions 1 and 2 yield kDrawLabelMode1, although a new style starts with kDrawLabelMode0. An
  // attachment above 8 is replaced by 4 and reading still succeeds, so 8 is kept while 9 and 200
  // become 4.
  struct Case {
    Adesk::UInt32 version;
    Adesk::UInt8 attachment;
    int readAttachment;
    double textOffset;
    RvPf::ViewBandDrawLabelMode mode;
  } cases[] = {{1, 0, 4, 1.0, RvPf::kDrawLabelMode1},
               {2, 8, 8, 0.5, RvPf::kDrawLabelMode1},
               {2, 9, 4, 0.5, RvPf::kDrawLabelMode1},
               {3, 200, 4, 0.5, RvPf::kDrawLabelMode0},
               {3, 6, 6, 0.5, RvPf::kDrawLabelMode0}};
  for (const Case& c : cases) {
    RvDbProfileViewBandStyle style;
    ASSERT_EQ(readRecord(style, bandObjectStylePart(&db) + bandOwnPart(&db, c.version, c.attachment), &db), Acad::eOk);
    EXPECT_EQ(style.height(), 12.0) << c.version;
    EXPECT_EQ(style.titleTextContent(), CString(u"Старый заголовок")) << c.version;
    EXPECT_EQ(style.titleTextAttachmentType(), c.readAttachment) << c.version << " " << int(c.attachment);
    EXPECT_EQ(style.titleTextOffset(), c.textOffset) << c.version;
    EXPECT_EQ(style.drawLabelMode(), c.mode) << c.version;
  }
  RvDbProfileViewBandStyle newer;
  // The own part holds nothing but version 4, so the refusal has to come from the version number
  // before further fields are read. The height keeps its default of 8.
  EXPECT_EQ(
      readRecord(newer, bandObjectStylePart(&db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(4); }), &db),
      Acad::eMakeMeProxy);
  EXPECT_EQ(newer.height(), 8.0);
}

TEST_F(BandStyleTest, BandsAnswerTheirStyleHeight) {
  auto* style = new RvDbProfileViewBandStyle;
  style->setHeight(11.5);
  const AcDbObjectId styleId = addStyle(u"View_Band_VG", u"Высокий", style);
  RvRsProfileViewBand band;
  // The height is looked up through the style id, so a band without a style has none and answers
  // 0.
  EXPECT_EQ(band.height(), 0.0);
  band.setStyle(styleId);
  EXPECT_EQ(band.height(), 11.5);
  // An id that leads to no band style gives 0 again; the 11.5 of the former style is not
  // remembered.
  band.setStyle(idA());
  EXPECT_EQ(band.height(), 0.0);
}

TEST_F(BandStyleTest, DamagedRecordsAreRefused) {
  RvDbProfileViewBandStyle source;
  source.setTitleTextContent(u"Профиль");
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_view_records", "band_style", valid);
  // Title text has no bearing on the object-style part, so the length taken from a default style
  // also marks where the own part starts in the valid record.
  const size_t base = bandObjectStylePart(&db).size();
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbProfileViewBandStyle style;
    style.setTitleTextContent(u"Прежний");
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    // Past base the cut falls within the own part. Even when it comes after the title text, the
    // old title must remain, so the reader may not store that text until the rest of the part has
    // been read.
    if (prefix.size() > base) { EXPECT_EQ(style.titleTextContent(), CString(u"Прежний")) << prefix.size(); }
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbProfileViewBandStyle style;
    // The status is ignored because a changed byte can still form a readable record. What must
    // hold either way is that the attachment stays within 8.
    readRecord(style, changed, &db);
    EXPECT_LE(style.titleTextAttachmentType(), 8);
  });
}
