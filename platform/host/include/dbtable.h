#pragma once
// Host tables: the table style (text heights, text styles, alignments and margins by cell style, with
// the cell styles "_TITLE", "_HEADER" and "_DATA") kept in the "ACAD_TABLESTYLE" dictionary with its
// "Standard" style, and the table entity: a grid of rows and columns with merged cells, cell texts and
// their styles, row heights and column widths, drawn as its grid lines and texts, optionally broken
// into parts placed side by side.
//
// Geometry: the position is the table's top-left corner; rows run downwards (along -y of the table's
// plane, turned with its direction) and columns to the right. A cell's text sits at the point its
// alignment names inside the cell less the cell style's margins, measured with the stand-in's one text
// metric (gitextstyle.h).
#include <string>
#include <vector>

#include "dbmain.h"

class AcDbDictionary;

namespace AcDb {
enum RowType { kUnknownRow = 0, kDataRow = 1, kTitleRow = 2, kHeaderRow = 4 };
enum CellMargin { kCellMarginTop = 1, kCellMarginLeft = 2, kCellMarginBottom = 4, kCellMarginRight = 8 };
enum RotationAngle { kDegrees000 = 0, kDegrees090 = 1, kDegrees180 = 2, kDegrees270 = 3 };
}  // namespace AcDb

class AcDbTableStyle : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbTableStyle);
  // A style with the three cell styles and their defaults: text height 2.5 (title 3.5), the database's
  // standard text style (null here, the drawing's default), middle-centre alignment, margins 1.
  AcDbTableStyle();

  ACHAR* description() const;  // the caller frees it (acutDelString)
  Acad::ErrorStatus setDescription(const ACHAR* text);

  // By row type (a sum of AcDb::RowType bits when setting; kTitleRow, kHeaderRow or kDataRow when asking).
  double textHeight(AcDb::RowType rowType = AcDb::kDataRow) const;
  Acad::ErrorStatus setTextHeight(double height, int rowTypes = AcDb::kDataRow | AcDb::kTitleRow | AcDb::kHeaderRow);
  AcDbObjectId textStyle(AcDb::RowType rowType = AcDb::kDataRow) const;
  Acad::ErrorStatus setTextStyle(const AcDbObjectId& style,
                                 int rowTypes = AcDb::kDataRow | AcDb::kTitleRow | AcDb::kHeaderRow);
  AcDb::CellAlignment alignment(AcDb::RowType rowType = AcDb::kDataRow) const;
  Acad::ErrorStatus setAlignment(AcDb::CellAlignment alignment,
                                 int rowTypes = AcDb::kDataRow | AcDb::kTitleRow | AcDb::kHeaderRow);

  // By cell style name. eKeyNotFound for a name that is not a cell style of this style.
  Acad::ErrorStatus createCellStyle(const ACHAR* name);
  bool isCellStyle(const ACHAR* name) const;
  std::vector<std::u16string> cellStyles() const;
  double textHeight(const ACHAR* cellStyle) const;
  Acad::ErrorStatus setTextHeight(double height, const ACHAR* cellStyle);
  AcDbObjectId textStyle(const ACHAR* cellStyle) const;
  Acad::ErrorStatus setTextStyle(const AcDbObjectId& style, const ACHAR* cellStyle);
  AcDb::CellAlignment alignment(const ACHAR* cellStyle) const;
  Acad::ErrorStatus setAlignment(AcDb::CellAlignment alignment, const ACHAR* cellStyle);
  // One margin (AcDb::CellMargin) of a cell style; 0 for an unknown style.
  double margin(AcDb::CellMargin margin, const ACHAR* cellStyle) const;
  Acad::ErrorStatus setMargin(AcDb::CellMargin margin, double value, const ACHAR* cellStyle);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  struct CellStyle {
    std::u16string name;
    double textHeight = 2.5;
    AcDbObjectId textStyle;
    Adesk::Int16 alignment = AcDb::kMiddleCenter;
    double margins[4] = {1, 1, 1, 1};  // top, left, bottom, right
  };

private:
  CellStyle* find(const ACHAR* name);
  const CellStyle* find(const ACHAR* name) const;
  const CellStyle* byRowType(AcDb::RowType rowType) const;
  template <class F>
  Acad::ErrorStatus forRowTypes(int rowTypes, F apply);

  std::u16string mDescription;
  std::vector<CellStyle> mCellStyles;
};

// The "ACAD_TABLESTYLE" dictionary of the database's named objects, made with its "Standard" style when
// it is missing (so every drawing has them once asked). eOk, or the status of opening or adding.
Acad::ErrorStatus rvdbTableStyleDictionary(AcDbDatabase* db, AcDbObjectId& dictionaryId);
// The id of the "Standard" table style, made when missing.
Acad::ErrorStatus rvdbStandardTableStyle(AcDbDatabase* db, AcDbObjectId& styleId);

class AcDbTable : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbTable);
  AcDbTable();
  ~AcDbTable() override;

  AcDbObjectId tableStyle() const;
  Acad::ErrorStatus setTableStyle(const AcDbObjectId& style);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& point);
  AcGeVector3d direction() const;
  Acad::ErrorStatus setDirection(const AcGeVector3d& horizontal);
  AcGeVector3d normal() const;

  int numRows() const;
  int numColumns() const;
  // Rows of height 10 and columns of width 40 until set; the cells empty, in the cell style "_DATA"
  // but the first row ("_TITLE") and the second ("_HEADER"). eInvalidInput for fewer than one of each.
  Acad::ErrorStatus setSize(int rows, int columns);
  Acad::ErrorStatus setNumRows(int rows);
  Acad::ErrorStatus setNumColumns(int columns);
  Acad::ErrorStatus insertRows(int row, double height, int count = 1);
  Acad::ErrorStatus deleteRows(int row, int count = 1);
  Acad::ErrorStatus insertColumns(int column, double width, int count = 1);
  Acad::ErrorStatus deleteColumns(int column, int count = 1);

  // A row's height as drawn: the height set, or more where a cell's text wraps to the cell's width and
  // needs more lines than the set height holds, as the host grows its rows.
  double rowHeight(int row) const;
  Acad::ErrorStatus setRowHeight(int row, double height);
  Acad::ErrorStatus setRowHeight(double height);
  double columnWidth(int column) const;
  Acad::ErrorStatus setColumnWidth(int column, double width);
  Acad::ErrorStatus setColumnWidth(double width);
  double width() const;
  double height() const;

  // Cell texts: the caller frees the text (acutDelString); null outside the table.
  ACHAR* textString(int row, int column) const;
  Acad::ErrorStatus setTextString(int row, int column, const ACHAR* text);
  // The cell's own text height, else its cell style's.
  double textHeight(int row, int column) const;
  Acad::ErrorStatus setTextHeight(int row, int column, double height);
  AcDbObjectId textStyle(int row, int column) const;
  Acad::ErrorStatus setTextStyle(int row, int column, const AcDbObjectId& style);
  AcDb::CellAlignment alignment(int row, int column) const;
  Acad::ErrorStatus setAlignment(int row, int column, AcDb::CellAlignment alignment);
  AcDb::RotationAngle textRotation(int row, int column) const;
  Acad::ErrorStatus setTextRotation(int row, int column, AcDb::RotationAngle rotation);
  // The cell style of a cell; column -1 sets it for the whole row.
  std::u16string cellStyle(int row, int column) const;
  Acad::ErrorStatus setCellStyle(int row, int column, const ACHAR* cellStyle);

  // Merged ranges may not overlap one another: eInvalidInput for a range that does, or that lies
  // outside the table or holds a single cell.
  Acad::ErrorStatus mergeCells(int minRow, int maxRow, int minColumn, int maxColumn);
  Acad::ErrorStatus unmergeCells(int minRow, int maxRow, int minColumn, int maxColumn);
  bool isMergedCell(int row, int column, int* minRow = nullptr, int* maxRow = nullptr, int* minColumn = nullptr,
                    int* maxColumn = nullptr) const;

  // Breaking into parts: when on, the rows are cut into parts no higher than the break height (each
  // holds at least one row), drawn side by side with the spacing between them.
  bool isBreakEnabled() const;
  Acad::ErrorStatus enableBreak(bool enable);
  double breakHeight() const;
  Acad::ErrorStatus setBreakHeight(double height);
  double breakSpacing() const;
  Acad::ErrorStatus setBreakSpacing(double spacing);
  // The first row of every part (one part when breaking is off).
  std::vector<int> partFirstRows() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // DXF: the standard table entity (ACAD_TABLE), whose anonymous block draws it for other readers,
  // then every field as the drawing file holds them. A file's table without those fields gives its
  // position, direction, row heights, column widths and cell texts.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Cell {
    std::u16string text;
    std::u16string cellStyle;
    double textHeight = 0;       // 0: the cell style's
    AcDbObjectId textStyle;      // null: the cell style's
    Adesk::Int16 alignment = 0;  // 0: the cell style's
    Adesk::Int16 rotation = AcDb::kDegrees000;
  };
  struct MergedRange {
    Adesk::Int32 minRow, maxRow, minColumn, maxColumn;
    bool contains(int row, int column) const {
      return row >= minRow && row <= maxRow && column >= minColumn && column <= maxColumn;
    }
  };

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  bool inTable(int row, int column) const;
  Cell* cell(int row, int column);
  const Cell* cell(int row, int column) const;
  template <class F>
  Acad::ErrorStatus editCell(int row, int column, F apply);
  // The cell style's values from the table style; false when the style or the cell style is missing.
  bool styleOf(const Cell& c, AcDbTableStyle::CellStyle& found) const;
  // The values in force: the cell's own, else its cell style's, else the defaults.
  AcDbTableStyle::CellStyle lookOf(const Cell& c) const;
  // The lines a cell's text is drawn in when the cell is `width` wide: a text along the row wraps to the
  // room between the cell's margins.
  std::vector<std::u16string> cellLines(const Cell& c, const AcDbTableStyle::CellStyle& look, double width) const;
  // The height a row is drawn at: its own, or more where a cell's wrapped text needs more.
  double drawnRowHeight(int row) const;
  std::vector<double> drawnRowHeights() const;
  void drawCell(AcGiWorldDraw* mode, int row, int column, int partEnd, const AcGePoint3d& corner,
                const std::vector<double>& heights) const;
  void dropMergesOutside();

  AcDbObjectId mStyle;
  AcGePoint3d mPosition;
  AcGeVector3d mDirection = AcGeVector3d(1, 0, 0);
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  std::vector<double> mRowHeights;
  std::vector<double> mColumnWidths;
  std::vector<Cell> mCells;  // row by row
  std::vector<MergedRange> mMerged;
  bool mBreak = false;
  double mBreakHeight = 0;
  double mBreakSpacing = 0;
  // The block its outside file drew it by, as its drawing file gave it (version 2: saved while the block
  // drew it, as it draws it then).
  AcDbObjectId mFiledPicture;
  friend void rvdbNoteFilePictures(AcDbDatabase& db);
};
