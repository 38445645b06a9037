// The trench table style: the default columns of the segment and ditch tables, the column list, the
// captions, the host table style it names, and its filed form read back field for field.
#include <gtest/gtest.h>

#include <memory>

#include "../PipingTestSupport.h"
#include "RvDbNetTrenchTableStyle.h"
#include "RvStValueTypes.h"
#include "dbdict.h"
#include "dbtable.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;
using Style = RvDbNetTrenchTableStyle;
using Column = RvRsNetTrenchTableColumn;

class TrenchTableStyle : public rvnttest::PipingDrawingTest {};

TEST_F(TrenchTableStyle, NewStyles) {
  Style plain;
  EXPECT_EQ(static_cast<int>(plain.tableType()), -1);
  EXPECT_EQ(plain.separator(), u"; ");
  EXPECT_EQ(plain.rowHeight(), 5.0);
  EXPECT_TRUE(plain.totalValuesEnabled());
  EXPECT_FALSE(plain.singleRow());
  EXPECT_TRUE(plain.groupByTypeNet());
  EXPECT_TRUE(plain.emptyItemText().IsEmpty());
  EXPECT_TRUE(plain.cadTableStyle().IsEmpty());
  EXPECT_FALSE(plain.isInited());
  EXPECT_EQ(Style(Style::kTableTrenchDitch).tableType(), Style::kTableTrenchDitch);
}

TEST_F(TrenchTableStyle, TheDefaultDitchTable) {
  Style style(Style::kTableTrenchDitch);
  style.createDefault();
  style.createDefault();  // once more: still one set
  ASSERT_EQ(style.count(), 26);
  EXPECT_EQ(style.typeString(), u"Стиль таблицы котлованов");
  for (int i = 0; i < style.count(); ++i) {
    const Column* column = style.at(i);
    EXPECT_EQ(column->typeAsInt(), i);
    EXPECT_EQ(column->typeAsTrenchDitch(), i);
    EXPECT_EQ(column->typeAsTrenchSegment(), -1);
    EXPECT_EQ(column->visibility(), column->caption() != u"Номер колодца") << i;
    EXPECT_EQ(column->width(), 50.0);
    EXPECT_EQ(column->ownerDbObject(), &style);
  }
  const struct {
    int index;
    const char16_t* caption;
    bool editable;
    RvSt::ValueType kind;
  } rows[] = {{0, u"Номер", false, RvSt::kValueInteger},
              {1, u"Номер колодца", false, RvSt::kValueInteger},
              {3, u"Марка колодца", true, RvSt::kValueString},
              {7, u"Откос", true, RvSt::kValueGrade},
              {10, u"Плотность грунта", true, RvSt::kValueDouble},
              {14, u"Площадь верха", false, RvSt::kValueArea},
              {17, u"Объем колодца - объем котлована", false, RvSt::kValueVolume},
              {24, u"Периметр", false, RvSt::kValueDistance},
              {25, u"Описание", true, RvSt::kValueString}};
  for (const auto& row : rows) {
    const Column* column = style.columnByType(row.index);
    ASSERT_NE(column, nullptr) << row.index;
    EXPECT_EQ(column->caption(), row.caption);
    EXPECT_EQ(column->editable(), row.editable) << row.index;
    EXPECT_EQ(column->valueType(), row.kind) << row.index;
  }
  EXPECT_EQ(style.columnByType(26), nullptr);
}

TEST_F(TrenchTableStyle, TheDefaultSegmentTableAndTheSummary) {
  Style segments(Style::kTableTrenchSegment);
  segments.createDefault();
  ASSERT_EQ(segments.count(), 29);
  EXPECT_EQ(segments.typeString(), u"Стиль таблицы участков траншеи");
  int hidden = 0;
  for (int i = 0; i < segments.count(); ++i) {
    EXPECT_EQ(segments.at(i)->typeAsTrenchSegment(), i);
    if (!segments.at(i)->visibility()) ++hidden;
  }
  // "Средняя глубина", "Объем подсыпки песка" and "Местный грунт" are hidden.
  EXPECT_EQ(hidden, 3);
  EXPECT_FALSE(segments.columnByType(10)->visibility());
  EXPECT_FALSE(segments.columnByType(22)->visibility());
  EXPECT_EQ(segments.columnByType(3)->valueType(), RvSt::kValueStation);
  EXPECT_TRUE(segments.columnByType(16)->editable());
  EXPECT_EQ(segments.columnByType(16)->caption(), u"Толщина недобора");
  EXPECT_EQ(segments.columnByType(26)->valueType(), RvSt::kValueDouble);
  Style summary(Style::kTableTrenchSummary);
  summary.createDefault();
  EXPECT_EQ(summary.count(), 0);
  EXPECT_FALSE(summary.isInited());
}

TEST_F(TrenchTableStyle, TheColumnList) {
  Style style(Style::kTableTrenchSegment);
  Column* first = style.createNewSegmentColumn(RvRsNetTrenchSegment::kPropertyLength);
  Column* second = style.createNewSegmentColumn(RvRsNetTrenchSegment::kPropertyGrade);
  Column* third = style.createNewSegmentColumn(RvRsNetTrenchSegment::kPropertyNetName);
  EXPECT_EQ(style.count(), 0);  // made, not appended
  style.append(first);
  style.append(second);
  style.insertAt(0, third);
  ASSERT_EQ(style.count(), 3);
  EXPECT_EQ(style.at(0), third);
  EXPECT_FALSE(style.moveColumnUp(0));
  EXPECT_FALSE(style.moveColumnDown(2));
  EXPECT_FALSE(style.moveColumnDown(-1));
  EXPECT_FALSE(style.moveColumnUp(3));
  EXPECT_TRUE(style.moveColumnDown(0));
  EXPECT_EQ(style.at(1), third);
  EXPECT_TRUE(style.moveColumnUp(2));
  EXPECT_EQ(style.at(1), second);
  EXPECT_EQ(style.columnByType(RvRsNetTrenchSegment::kPropertyNetName), third);
  style.removeAt(5);
  EXPECT_EQ(style.count(), 3);
  style.removeAt(0);
  EXPECT_EQ(style.at(0), second);
  style.removeAll();
  EXPECT_EQ(style.count(), 0);
  // A caption of its own stands for the property's name.
  Column* column = style.createNewDitchColumn(RvRsNetTrenchDitch::kPropertyPerimeter);
  style.append(column);
  EXPECT_EQ(column->caption(), u"Периметр");
  EXPECT_EQ(column->name(), u"Периметр");
  column->setCaption(u"P, м");
  EXPECT_EQ(column->caption(), u"P, м");
  EXPECT_EQ(Column::name(2, 0), u"");
}

TEST_F(TrenchTableStyle, TheHostTableStyleByNameOrTheCurrentOne) {
  AcDbObjectId standard, narrow, dictionaryId;
  ASSERT_EQ(rvdbStandardTableStyle(&db, standard), Acad::eOk);
  ASSERT_EQ(rvdbTableStyleDictionary(&db, dictionaryId), Acad::eOk);
  {
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTableStyle();
    ASSERT_EQ(dictionary->setAt(u"Узкая", style, narrow), Acad::eOk);
    style->close();
    dictionary->close();
  }
  ASSERT_EQ(db.setTablestyle(narrow), Acad::eOk);
  Style style;
  EXPECT_EQ(style.cadTableStyleId(), narrow);  // no name: the current one
  style.setCadTableStyle(u"Standard");
  EXPECT_EQ(style.cadTableStyleId(), standard);
  style.setCadTableStyle(u"Нет такого");
  EXPECT_EQ(style.cadTableStyleId(), narrow);
  ASSERT_EQ(db.setTablestyle(standard), Acad::eOk);
  EXPECT_EQ(style.cadTableStyleId(), standard);
}

// Every field of the two styles and their columns is the same.
void expectSameStyle(const Style& a, const Style& b) {
  EXPECT_EQ(a.tableType(), b.tableType());
  EXPECT_EQ(a.emptyItemText(), b.emptyItemText());
  EXPECT_EQ(a.rowHeight(), b.rowHeight());
  EXPECT_EQ(a.cadTableStyle(), b.cadTableStyle());
  EXPECT_EQ(a.separator(), b.separator());
  EXPECT_EQ(a.totalValuesEnabled(), b.totalValuesEnabled());
  EXPECT_EQ(a.singleRow(), b.singleRow());
  EXPECT_EQ(a.groupByTypeNet(), b.groupByTypeNet());
  EXPECT_EQ(a.typeString(), b.typeString());
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    const Column& x = *a.at(i);
    const Column& y = *b.at(i);
    EXPECT_EQ(x.typeAsInt(), y.typeAsInt()) << i;
    EXPECT_EQ(x.typeAsTrenchSegment(), y.typeAsTrenchSegment()) << i;
    EXPECT_EQ(x.typeAsTrenchDitch(), y.typeAsTrenchDitch()) << i;
    EXPECT_EQ(x.caption(), y.caption()) << i;
    EXPECT_EQ(x.visibility(), y.visibility()) << i;
    EXPECT_EQ(x.editable(), y.editable()) << i;
    EXPECT_EQ(x.width(), y.width()) << i;
    EXPECT_EQ(x.totalValueEnabled(), y.totalValueEnabled()) << i;
    EXPECT_EQ(x.prefix(), y.prefix()) << i;
    EXPECT_EQ(x.suffix(), y.suffix()) << i;
    EXPECT_EQ(x.formatString(), y.formatString()) << i;
    EXPECT_EQ(x.valueType(), y.valueType()) << i;
    EXPECT_EQ(y.ownerDbObject(), &b);
  }
}

// A ditch style with every own field set and one column of each kind of change.
void fillDitchStyle(Style& style) {
  style.createDefault();
  style.setEmptyItemText(u"—");
  style.setRowHeight(6.5);
  style.setCadTableStyle(u"Узкая");
  style.setSeparator(u" / ");
  style.setTotalValuesEnabled(false);
  style.setSingleRow(true);
  style.setGroupByTypeNet(false);
  Column* column = style.at(4);
  column->setCaption(u"Ø, м");
  column->setEditable(true);
  column->setWidth(32.5);
  column->setTotalValueEnabled(true);
  column->setPrefix(u"≈");
  column->setSuffix(u" м");
  column->setFormatString(u"%.3f");
  column->setValueType(RvSt::kValueDouble);
}

TEST_F(TrenchTableStyle, FiledAndReadBack) {
  Style written(Style::kTableTrenchDitch);
  fillDitchStyle(written);
  written.setTitleTextContent(u"Ведомость котлованов");
  const std::string bytes = recordBytes(written, &db);
  Style read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameStyle(written, read);
  EXPECT_EQ(read.titleTextContent(), u"Ведомость котлованов");
  // The caption set stays; a default column still shows the property's name.
  EXPECT_EQ(read.at(4)->caption(), u"Ø, м");
  EXPECT_EQ(read.at(5)->caption(), u"A");
  EXPECT_EQ(read.at(4)->typeAsTrenchDitch(), 4);
  EXPECT_EQ(read.at(4)->typeAsTrenchSegment(), -1);
  EXPECT_EQ(recordBytes(read, &db), bytes);
}

TEST_F(TrenchTableStyle, NewerStylesAndColumnsAreRefused) {
  Style source(Style::kTableTrenchDitch);
  source.createDefault();
  // The base's fields, then the version 2 of the style.
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  source.RvDbTableStyle::dwgOutFields(&newer);
  newer.writeUInt32(2);
  // The base's fields are taken; the style's own fields and columns stay.
  Style read(Style::kTableTrenchSegment);
  read.createDefault();
  read.setRowHeight(7.0);
  EXPECT_EQ(readRecord(read, rvnttest::filedBytes(newer), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.count(), 29);
  EXPECT_EQ(read.tableType(), Style::kTableTrenchSegment);
  EXPECT_EQ(read.rowHeight(), 7.0);
  // A column of version 2: the same.
  AcDbBinaryDwgFiler withColumn(AcDb::kFileFiler, &db);
  source.RvDbTableStyle::dwgOutFields(&withColumn);
  withColumn.writeUInt32(1);
  withColumn.writeInt32(Style::kTableTrenchDitch);
  withColumn.writeString(u"");
  withColumn.writeDouble(5.0);
  withColumn.writeString(u"");
  withColumn.writeString(u"; ");
  for (int i = 0; i < 3; ++i) withColumn.writeBool(true);
  withColumn.writeInt32(1);
  withColumn.writeUInt32(2);
  EXPECT_EQ(readRecord(read, rvnttest::filedBytes(withColumn), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.count(), 29);
  EXPECT_EQ(read.tableType(), Style::kTableTrenchSegment);
  EXPECT_EQ(read.rowHeight(), 7.0);
  EXPECT_EQ(read.at(0)->typeAsTrenchSegment(), 0);
}

}  // namespace
