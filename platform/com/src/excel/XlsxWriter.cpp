// Saving the spreadsheet model as an .xlsx workbook through libxlsxwriter. The workbook is written as the
// host's other files are (rvfile.h): to a temporary file of this save's own, which takes the file's place
// only when complete, so a failed save leaves the old file as it was and another writer's save is said.
#include <xlsxwriter.h>

#include <map>
#include <tuple>

#include "XlModel.h"
#include "rvfile.h"
#include "rvtext.h"

namespace rvcom::xl {

namespace {

uint8_t horizontalAlign(int32_t value) {
  switch (value) {
    case kAlignLeft: return LXW_ALIGN_LEFT;
    case kAlignCenter: return LXW_ALIGN_CENTER;
    case kAlignRight: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
  }
}

uint8_t verticalAlign(int32_t value) {
  switch (value) {
    case kAlignTop: return LXW_ALIGN_VERTICAL_TOP;
    case kAlignCenter: return LXW_ALIGN_VERTICAL_CENTER;
    default: return LXW_ALIGN_NONE;  // bottom, the default
  }
}

int16_t rotation(int32_t orientation) {
  if (orientation == kOrientUpward) return 90;
  if (orientation == kOrientDownward) return -90;
  return 0;
}

// One workbook format per distinct cell style; the default style needs none.
class Formats {
public:
  explicit Formats(lxw_workbook* book) : book_(book) {}

  lxw_format* of(const Style& style) {
    if (style == Style()) return nullptr;
    const auto key = std::make_tuple(style.numberFormat, style.fontSize, style.bold, style.horizontal, style.vertical,
                                     style.wrap, style.orientation);
    auto known = formats_.find(key);
    if (known != formats_.end()) return known->second;
    lxw_format* f = workbook_add_format(book_);
    if (!f) return nullptr;
    if (style.numberFormat != u"General") format_set_num_format(f, rv::toUtf8(style.numberFormat).c_str());
    if (style.fontSize != kDefaultFontSize) format_set_font_size(f, style.fontSize);
    if (style.bold) format_set_bold(f);
    if (uint8_t h = horizontalAlign(style.horizontal)) format_set_align(f, h);
    if (uint8_t v = verticalAlign(style.vertical)) format_set_align(f, v);
    if (style.wrap) format_set_text_wrap(f);
    if (int16_t r = rotation(style.orientation)) format_set_rotation(f, r);
    formats_.emplace(key, f);
    return f;
  }

private:
  lxw_workbook* book_;
  std::map<std::tuple<std::u16string, double, bool, int32_t, int32_t, bool, int32_t>, lxw_format*> formats_;
};

lxw_error writeCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t column, const Cell& cell, lxw_format* format) {
  switch (cell.kind) {
    case Cell::Kind::Number: return worksheet_write_number(ws, row, column, cell.number, format);
    case Cell::Kind::Text:
      if (!cell.text.empty()) return worksheet_write_string(ws, row, column, rv::toUtf8(cell.text).c_str(), format);
      [[fallthrough]];
    default: return format ? worksheet_write_blank(ws, row, column, format) : LXW_NO_ERROR;
  }
}

bool writeSheet(lxw_workbook* book, Formats& formats, const Sheet& sheet, bool active) {
  lxw_worksheet* ws = workbook_add_worksheet(book, rv::toUtf8(sheet.name).c_str());
  if (!ws) return false;
  if (active) worksheet_activate(ws);
  for (const auto& [column, width] : sheet.columnWidths)
    if (worksheet_set_column(ws, column - 1, column - 1, width, nullptr) != LXW_NO_ERROR) return false;
  for (const auto& [row, height] : sheet.rowHeights)
    if (worksheet_set_row(ws, row - 1, height, nullptr) != LXW_NO_ERROR) return false;
  // A merge writes blank cells over its area; the sheet's own cells are written over them afterwards.
  for (const Area& a : sheet.merges) {
    const Cell* first = sheet.find(a.row1, a.column1);
    lxw_format* format = first ? formats.of(first->style) : nullptr;
    if (worksheet_merge_range(ws, a.row1 - 1, a.column1 - 1, a.row2 - 1, a.column2 - 1, "", format) != LXW_NO_ERROR)
      return false;
  }
  for (const auto& [key, cell] : sheet.cells)
    if (writeCell(ws, key.first - 1, key.second - 1, cell, formats.of(cell.style)) != LXW_NO_ERROR) return false;
  return true;
}

}  // namespace

bool saveXlsx(const Book& book, const std::string& path) {
  if (book.sheets.empty()) return false;
  // A folder that is not there fails making the temporary file, before the writer would report it on
  // the console.
  return rv::replaceFileBy(path, [&book](const std::string& temporary) {
    lxw_workbook* wb = workbook_new(temporary.c_str());
    if (!wb) return false;
    Formats formats(wb);
    bool ok = true;
    for (size_t i = 0; ok && i < book.sheets.size(); ++i) {
      ok = writeSheet(wb, formats, *book.sheets[i], i == book.active);
    }
    // The workbook is closed (and freed) in every case.
    const bool closed = workbook_close(wb) == LXW_NO_ERROR;
    return ok && closed;
  });
}

}  // namespace rvcom::xl
