#pragma once
// The spreadsheet model behind the spreadsheet automation objects: workbooks of named sheets whose cells
// hold a number or a text with a number format, a font size and weight, alignment, wrapping and text
// orientation; merged areas, column widths and row heights. Rows and columns count from 1, as the
// automation interface counts them. Saved and read as .xlsx workbooks.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rvcom::xl {

constexpr int32_t kMaxRow = 1048576;
constexpr int32_t kMaxColumn = 16384;
constexpr size_t kMaxSheetName = 31;
// The cells that the merged areas of a sheet may cover together: a merged area is written cell by cell.
// The longest text a cell holds, and the longest number format.
constexpr size_t kMaxCellText = 32767;
constexpr size_t kMaxNumberFormat = 255;
constexpr int64_t kMaxMergedCells = int64_t{1} << 20;

// Spreadsheet constants as the automation interface states them.
constexpr int32_t kAlignGeneral = 1;
constexpr int32_t kAlignCenter = -4108;
constexpr int32_t kAlignLeft = -4131;
constexpr int32_t kAlignRight = -4152;
constexpr int32_t kAlignTop = -4160;
constexpr int32_t kAlignBottom = -4107;
constexpr int32_t kOrientUpward = -4171;
constexpr int32_t kOrientDownward = -4170;
constexpr int32_t kOrientHorizontal = -4128;

constexpr double kDefaultFontSize = 11.0;
constexpr double kDefaultRowHeight = 15.0;
constexpr double kDefaultColumnWidth = 8.43;

struct Style {
  std::u16string numberFormat = u"General";
  double fontSize = kDefaultFontSize;
  bool bold = false;
  int32_t horizontal = kAlignGeneral;
  int32_t vertical = kAlignBottom;
  bool wrap = false;
  int32_t orientation = kOrientHorizontal;

  bool operator==(const Style&) const = default;
};

struct Cell {
  enum class Kind { Empty, Number, Text };
  Kind kind = Kind::Empty;
  double number = 0.0;
  std::u16string text;
  Style style;

  bool operator==(const Cell&) const = default;
};

// A rectangle of cells, corners included.
struct Area {
  int32_t row1 = 1, column1 = 1, row2 = 1, column2 = 1;

  bool contains(int32_t row, int32_t column) const {
    return row >= row1 && row <= row2 && column >= column1 && column <= column2;
  }
  bool overlaps(const Area& o) const {
    return row1 <= o.row2 && o.row1 <= row2 && column1 <= o.column2 && o.column1 <= column2;
  }
  int64_t cellCount() const { return int64_t{row2 - row1 + 1} * (column2 - column1 + 1); }
  bool operator==(const Area&) const = default;
};

using CellKey = std::pair<int32_t, int32_t>;  // row, column

struct Sheet {
  std::u16string name;
  std::map<CellKey, Cell> cells;
  std::vector<Area> merges;
  std::map<int32_t, double> columnWidths;
  std::map<int32_t, double> rowHeights;
  // Counts the changes, so that a workbook knows whether it is saved.
  uint64_t revision = 0;

  Cell& cell(int32_t row, int32_t column) { return cells[{row, column}]; }
  const Cell* find(int32_t row, int32_t column) const {
    auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
  }
  int64_t mergedCells() const {
    int64_t n = 0;
    for (const Area& m : merges) n += m.cellCount();
    return n;
  }
  // The merged area holding the cell, or null.
  const Area* mergeAt(int32_t row, int32_t column) const {
    for (const Area& m : merges)
      if (m.contains(row, column)) return &m;
    return nullptr;
  }
  double columnWidth(int32_t column) const {
    auto it = columnWidths.find(column);
    return it == columnWidths.end() ? kDefaultColumnWidth : it->second;
  }
  double rowHeight(int32_t row) const {
    auto it = rowHeights.find(row);
    return it == rowHeights.end() ? kDefaultRowHeight : it->second;
  }
};

struct Book {
  std::vector<std::shared_ptr<Sheet>> sheets;
  size_t active = 0;
  // The file the workbook was opened from or saved to (empty for a new one).
  std::string path;
  uint64_t structureRevision = 0;
  uint64_t savedRevision = 0;

  uint64_t revision() const {
    uint64_t r = structureRevision;
    for (const auto& s : sheets) r += s->revision;
    return r;
  }
};

// A sheet name the spreadsheet accepts: 1 to 31 characters, none of []:*?/\, not starting or ending
// with an apostrophe.
bool validSheetName(const std::u16string& name);

// Writes the book as an .xlsx workbook; false (and no complete file) when it cannot be written.
bool saveXlsx(const Book& book, const std::string& path);
// Reads an .xlsx workbook; null when the file is missing, damaged or beyond the reader's bounds.
std::unique_ptr<Book> loadXlsx(const std::string& path);

// Column widths are whole pixels of the default font (7 pixels a character, 5 of padding); a width set
// is kept as the width of the pixels it gives, as the spreadsheet keeps it.
int32_t widthPixels(double width);
double widthOfPixels(int32_t pixels);
inline double snapWidth(double width) { return widthOfPixels(widthPixels(width)); }

// Text of a number for a cell's value read as text: the shortest of up to 15 significant digits.
std::u16string numberText(double value);
// A text as the spreadsheet reads a typed number ("1.5", "-2", "3e4", spaces around); false for others.
bool parseNumber(const std::u16string& text, double& value);

}  // namespace rvcom::xl
