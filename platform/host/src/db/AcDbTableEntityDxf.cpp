// The DXF groups of the table entity: the standard table of DXF files, which other readers draw by its
// anonymous block (the drawing's DXF writer makes that block and names it to the table), then the
// table's own fields as typed groups, so that it reads back whole.
#include <cmath>

#include "DbDxf.h"
#include "DbGraphicsBlock.h"
#include "DbImpl.h"
#include "dbtable.h"

namespace {
// The groups of one cell in the standard table: kind (171, 1 a text), flags, merging, fitting, border
// extent, overrides, edges, rotation (145) and the text (1).
constexpr int kCellKindGroup = 171;
constexpr int kCellTextGroup = 1, kCellLongTextGroup = 302;
constexpr double kTableDegreesPerQuarter = 90.0;
// Tables of more cells than this are damage.
constexpr long long kMostTableCells = 1 << 20;

struct TableBlockOf {
  std::u16string name;
  AcDbHandle record;
};

// The block the drawing's DXF writer draws the table by (none outside a drawing being written).
TableBlockOf tableBlockOf(const AcDbObject* table) {
  AcDbDatabase* db = table->database();
  if (!db) return {};
  const auto& markers = db->impl()->dxfMarkers;
  auto it = markers.find(table->handle().value());
  if (it == markers.end()) return {};
  // The block its outside file drew it by, while it is as read: that block as it stands.
  const AcDbObjectId picture = rvdb::pictureOf(static_cast<const AcDbEntity*>(table));
  if (!picture.isNull()) return {it->second.block, picture.handle()};
  return {it->second.block, it->second.blockRecord};
}
}  // namespace

Acad::ErrorStatus AcDbTable::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  const TableBlockOf block = tableBlockOf(this);
  filer->writeString(AcDb::kDxfSubclass, u"AcDbBlockReference");
  filer->writeString(AcDb::kDxfSymbolTableName, block.name.c_str());
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  filer->writeString(AcDb::kDxfSubclass, u"AcDbTable");
  filer->writeInt16(AcDb::kDxfInt8, 0);
  if (!mStyle.isNull()) filer->writeObjectId(AcDb::DxfCode(342), mStyle);
  if (!block.record.isNull()) filer->writeAcDbHandle(AcDb::DxfCode(343), block.record);
  filer->writeVector3d(AcDb::DxfCode(11), mDirection);
  filer->writeInt32(AcDb::DxfCode(90), 0);
  filer->writeInt32(AcDb::DxfCode(91), Adesk::Int32(mRowHeights.size()));
  filer->writeInt32(AcDb::DxfCode(92), Adesk::Int32(mColumnWidths.size()));
  for (int code : {93, 94, 95, 96}) filer->writeInt32(AcDb::DxfCode(code), 0);
  for (double h : mRowHeights) filer->writeDouble(AcDb::DxfCode(141), h);
  for (double w : mColumnWidths) filer->writeDouble(AcDb::DxfCode(142), w);
  for (size_t i = 0; i < mCells.size(); ++i) {
    const int row = int(i / mColumnWidths.size()), column = int(i % mColumnWidths.size());
    int minRow = row, minColumn = column;
    const bool merged = isMergedCell(row, column, &minRow, nullptr, &minColumn);
    filer->writeInt16(AcDb::DxfCode(kCellKindGroup), 1);
    filer->writeInt16(AcDb::DxfCode(172), 0);
    // 173: 1 for a cell merged into another
    filer->writeInt16(AcDb::DxfCode(173), merged && (row != minRow || column != minColumn) ? 1 : 0);
    filer->writeInt16(AcDb::DxfCode(174), 0);
    filer->writeInt16(AcDb::DxfCode(175), 1);
    filer->writeInt16(AcDb::DxfCode(176), 1);
    filer->writeInt32(AcDb::DxfCode(91), 0);
    filer->writeInt16(AcDb::DxfCode(178), 0);
    filer->writeDouble(AcDb::DxfCode(145), mCells[i].rotation * kTableDegreesPerQuarter);
    filer->writeString(AcDb::DxfCode(kCellTextGroup), mCells[i].text.c_str());
  }
  // Every field, as the drawing file holds them.
  return rvdb::dxfOutEntityDwgFields(this, filer, u"AcDbTable");
}

Acad::ErrorStatus AcDbTable::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  // The older form that files of this host hold: its fields only, as the drawing file has them,
  // which the drawing's reader takes.
  if (es != Acad::eOk || rvdb::dxfAtDwgFields(filer, u"AcDbTable")) return es;
  es = rvdb::dxfSeekSubclass(filer, u"AcDbBlockReference");
  if (es != Acad::eOk) return es;
  AcGePoint3d position = mPosition;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == AcDb::kDxfXCoord) position = rvdb::dxfPoint(rb);
  });
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbTable");
  if (es != Acad::eOk) return es;
  AcGeVector3d direction = mDirection;
  AcDbObjectId style = mStyle;
  long long rows = -1, columns = -1;
  std::vector<double> heights, widths;
  std::vector<std::u16string> texts;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 342: style = rvdb::dxfId(rb); break;
      case 11: direction = rvdb::dxfVector(rb); break;
      case 91:
        // The number of rows, then (in each cell) the cell's override flags.
        if (rows < 0) rows = rb.resval.rlong;
        break;
      case 92:
        if (columns < 0) columns = rb.resval.rlong;
        break;
      case 141: heights.push_back(rb.resval.rreal); break;
      case 142: widths.push_back(rb.resval.rreal); break;
      case kCellKindGroup: texts.emplace_back(); break;
      case kCellTextGroup:
      case kCellLongTextGroup:
        if (!texts.empty()) texts.back() = rvdb::dxfText(rb);
        break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  auto invalid = [&](const ACHAR* what, int code) {
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid %s (group code %d)", what, code);
  };
  // A table without rows or columns (a new one) has none of either.
  if (rows < 0) rows = 0;
  if (columns < 0) columns = 0;
  if (rows * columns > kMostTableCells || (rows == 0) != (columns == 0)) return invalid(u"size", 91);
  if (heights.size() != size_t(rows)) return invalid(u"row heights", 141);
  if (widths.size() != size_t(columns)) return invalid(u"column widths", 142);
  for (double v : heights)
    if (!(v > 0)) return invalid(u"row height", 141);
  for (double v : widths)
    if (!(v > 0)) return invalid(u"column width", 142);
  if (!(direction.length() > 0)) return invalid(u"direction", 11);
  if (!style.isNull() && !(style.stub() && AcDbTableStyle::cast(style.stub()->object))) style = mStyle;
  mPosition = position;
  mDirection = direction.normal();
  mStyle = style;
  mRowHeights = std::move(heights);
  mColumnWidths = std::move(widths);
  mCells.assign(size_t(rows * columns), Cell());
  for (size_t i = 0; i < mCells.size() && i < texts.size(); ++i) mCells[i].text = texts[i];
  // The first row is the title, the second the header and the others data, as a new table has them.
  for (size_t i = 0; i < mCells.size(); ++i) {
    const size_t row = i / mColumnWidths.size();  // there are columns where there are cells
    mCells[i].cellStyle = row == 0 ? u"_TITLE" : row == 1 ? u"_HEADER" : u"_DATA";
  }
  mMerged.clear();
  return Acad::eOk;
}
