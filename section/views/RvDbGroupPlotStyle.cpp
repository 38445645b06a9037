// The group plot style: its parameters, their copy and record, and the layout of a view group's views
// on the sheet as a grid.
#include "RvDbGroupPlotStyle.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <optional>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "RvStStationEquation.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "rxboiler.h"

namespace {

// One measured view: its size, the distances from its sides to its centre line, its station and group;
// x, y and the alignment shift are given while the grid is laid out.
struct PlotCell {
  double w = 0.0;
  double h = 0.0;
  double lp = 0.0;
  double rp = 0.0;
  double a = 0.0;
  double x = 0.0;
  double y = 0.0;
  double station = 0.0;
  int group = INT_MIN;
  AcDbObjectId id;
};

// A count or ratio below 1 acts as 1.
int atLeastOne(Adesk::Int32 value) { return value < 1 ? 1 : value; }
// A code outside 0..last acts as 0.
int codeOrZero(Adesk::UInt8 code, int last) { return code > last ? 0 : code; }
int ceilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }

std::optional<PlotCell> measureView(const AcDbObjectId& viewId, RvDbAlignment* given, bool bandBound, int ratio) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  if (view.openStatus() != Acad::eOk) return std::nullopt;
  AcDbObjectPointer<RvDbSampleLine> line(view->sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return std::nullopt;
  RvDbAlignment* alignment = given;
  RvDbAlignment* own = nullptr;
  if (alignment == nullptr) alignment = own = line->alignment(AcDb::kForRead);
  if (alignment == nullptr) return std::nullopt;
  if (view->isElevationDynamic()) view->updateElevationDynamic();
  if (view->isOffsetDynamic() && view->upgradeOpen() == Acad::eOk) view->updateOffsetDynamic();
  PlotCell cell;
  cell.id = viewId;
  const AcGeBoundBlock2d bound = bandBound ? view->acadBoundFull() : view->acadBound();
  cell.w = std::fabs(bound.maxPoint().x - bound.minPoint().x);
  cell.h = std::fabs(bound.maxPoint().y - bound.minPoint().y);
  cell.lp = std::fabs(view->scaleHorizontal() * view->leftOffset());
  cell.rp = std::fabs(view->scaleHorizontal() * view->rightOffset());
  cell.station = line->station();
  int number = 0;
  double plus = 0.0;
  if (const RvStStationEquations* equations = alignment->workEquations();
      equations != nullptr &&
      equations->at(RvSt::kStationDigit2).externalStation(cell.station, number, plus, AcGeContext::gTol))
    cell.group = number / ratio;
  if (own != nullptr) own->close();
  return cell;
}

using GroupPlot = RvDbGroupPlotStyle;

// The grid of the views, row by row: the index of the measured view in each cell, -1 for an empty one.
struct PlotGrid {
  int rows = 0;
  int cols = 0;
  std::vector<int> cells;
  void reset(int r, int c) {
    rows = r;
    cols = c;
    cells.assign(static_cast<size_t>(rows * cols), -1);
  }
  void place(int r, int c, int index) { cells[static_cast<size_t>(r * cols + c)] = index; }
  int at(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
};

PlotCell* plotCellAt(std::vector<PlotCell>& measured, const PlotGrid& grid, int r, int c) {
  const int index = grid.at(r, c);
  return index < 0 ? nullptr : &measured[static_cast<size_t>(index)];
}

// The views in their order, row after row of `inRow` (or column after column of `inColumn`).
PlotGrid gridInOrder(int n, int rule, int inRow, int inColumn) {
  PlotGrid grid;
  if (rule == GroupPlot::kRowsInOrder) grid.reset(ceilDiv(n, inRow), inRow);
  else grid.reset(inColumn, ceilDiv(n, inColumn));
  for (int j = 0; j < n; ++j) {
    if (rule == GroupPlot::kRowsInOrder) grid.place(j / inRow, j % inRow, j);
    else grid.place(j % inColumn, j / inColumn, j);
  }
  return grid;
}

// The views ordered by station (an exchange sort), a row (or column) for each run of one group.
PlotGrid gridByGroups(std::vector<PlotCell>& measured, int rule) {
  for (size_t j = 0; j + 1 < measured.size(); ++j)
    for (size_t k = j + 1; k < measured.size(); ++k)
      if (measured[k].station < measured[j].station) std::swap(measured[j], measured[k]);
  const int n = static_cast<int>(measured.size());
  std::vector<std::pair<int, int>> runs;  // first index, length
  for (int j = 0; j < n; ++j) {
    if (j == 0 || measured[static_cast<size_t>(j)].group != measured[static_cast<size_t>(j - 1)].group) {
      runs.emplace_back(j, 1);
    } else {
      ++runs.back().second;
    }
  }
  int longest = 0;
  for (const auto& run : runs) longest = std::max(longest, run.second);
  const int groups = static_cast<int>(runs.size());
  PlotGrid grid;
  if (rule == GroupPlot::kRowPerGroup) grid.reset(groups, longest);
  else grid.reset(longest, groups);
  for (int i = 0; i < groups; ++i)
    for (int m = 0; m < runs[static_cast<size_t>(i)].second; ++m) {
      const int index = runs[static_cast<size_t>(i)].first + m;
      if (rule == GroupPlot::kRowPerGroup) grid.place(i, m, index);
      else grid.place(m, i, index);
    }
  return grid;
}

// The widths of the columns (centred: the widest left and right parts), the widest left part of each,
// the heights of the rows, and the common cell (the widest column or view, the highest view) when the
// cells are not sized per column and row.
struct PlotSizes {
  std::vector<double> colWidth, maxLp, rowHeight;
  double cw = 0.0, ch = 0.0;
};

PlotSizes plotSizes(std::vector<PlotCell>& measured, const PlotGrid& grid, int align, bool perColumn) {
  PlotSizes sizes;
  sizes.colWidth.assign(static_cast<size_t>(grid.cols), 0.0);
  sizes.maxLp.assign(static_cast<size_t>(grid.cols), 0.0);
  sizes.rowHeight.assign(static_cast<size_t>(grid.rows), 0.0);
  for (int c = 0; c < grid.cols; ++c) {
    double lp = 0.0, rp = 0.0, w = 0.0;
    for (int r = 0; r < grid.rows; ++r)
      if (const PlotCell* cell = plotCellAt(measured, grid, r, c)) {
        lp = std::max(lp, cell->lp);
        rp = std::max(rp, cell->rp);
        w = std::max(w, cell->w);
      }
    sizes.maxLp[static_cast<size_t>(c)] = lp;
    sizes.colWidth[static_cast<size_t>(c)] = align == GroupPlot::kAlignCentre ? lp + rp : w;
  }
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c)
      if (const PlotCell* cell = plotCellAt(measured, grid, r, c))
        sizes.rowHeight[static_cast<size_t>(r)] = std::max(sizes.rowHeight[static_cast<size_t>(r)], cell->h);
  if (perColumn) return sizes;
  if (align == GroupPlot::kAlignCentre) {
    for (double w : sizes.colWidth) sizes.cw = std::max(sizes.cw, w);
  } else {
    for (const PlotCell& cell : measured) sizes.cw = std::max(sizes.cw, cell.w);
  }
  for (const PlotCell& cell : measured) sizes.ch = std::max(sizes.ch, cell.h);
  return sizes;
}

// Columns from the start point, to the right for the left corners, to the left for the right ones; each
// view aligned in its column by its left side, its centre line or its right side.
void placeColumns(std::vector<PlotCell>& measured, const PlotGrid& grid, const PlotSizes& sizes, int align,
                  bool perColumn, bool leftward, double startX, double space) {
  double e = startX;
  if (leftward) e -= sizes.colWidth[0];
  for (int c = 0; c < grid.cols; ++c) {
    for (int r = 0; r < grid.rows; ++r) {
      PlotCell* cell = plotCellAt(measured, grid, r, c);
      if (cell == nullptr) continue;
      switch (align) {
        case GroupPlot::kAlignCentre: cell->a = sizes.maxLp[static_cast<size_t>(c)]; break;
        case GroupPlot::kAlignRight:
          cell->a = (perColumn ? sizes.colWidth[static_cast<size_t>(c)] : sizes.cw) - cell->rp;
          break;
        default: cell->a = cell->lp; break;
      }
      cell->x = e + cell->a;
    }
    if (c + 1 == grid.cols) break;
    const double s = !perColumn ? sizes.cw : sizes.colWidth[static_cast<size_t>(leftward ? c + 1 : c)];
    e += leftward ? -(s + space) : s + space;
  }
}

// Rows from the start point, upwards for the lower corners, downwards for the upper ones.
void placeRows(std::vector<PlotCell>& measured, const PlotGrid& grid, const PlotSizes& sizes, bool perColumn,
               bool downward, double startY, double space) {
  double g = startY;
  if (downward) g -= sizes.rowHeight[0];
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c)
      if (PlotCell* cell = plotCellAt(measured, grid, r, c)) cell->y = g;
    if (r + 1 == grid.rows) break;
    const double t = !perColumn ? sizes.ch : sizes.rowHeight[static_cast<size_t>(downward ? r + 1 : r)];
    g += downward ? -(t + space) : t + space;
  }
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbGroupPlotStyle, rvscClass(u"RvDbObjectStyle", u"RVDBGROUPPLOTSTYLE", u"RvSection",
                                                  u"Стиль вычерчивания окон сечения", RvSc::kSeparatorLong))

RvDbGroupPlotStyle::RvDbGroupPlotStyle() = default;
RvDbGroupPlotStyle::RvDbGroupPlotStyle(const RvDbGroupPlotStyle& other) : RvDbObjectStyle() { *this = other; }
RvDbGroupPlotStyle::~RvDbGroupPlotStyle() = default;

RvDbGroupPlotStyle& RvDbGroupPlotStyle::operator=(const RvDbGroupPlotStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mParams = other.mParams;
  return *this;
}

AcRxObject* RvDbGroupPlotStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGroupPlotStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvDbGroupPlotStyle::PlotRule RvDbGroupPlotStyle::plotRule() const {
  assertReadEnabled();
  return static_cast<PlotRule>(mParams.plotRule);
}
void RvDbGroupPlotStyle::setPlotRule(PlotRule rule) {
  assertWriteEnabled();
  mParams.plotRule = rule;
}
Adesk::Int32 RvDbGroupPlotStyle::inRowCount() const {
  assertReadEnabled();
  return mParams.inRowCount;
}
bool RvDbGroupPlotStyle::setInRowCount(Adesk::Int32 count) {
  assertWriteEnabled();
  if (count < 1) return false;
  mParams.inRowCount = count;
  return true;
}
Adesk::Int32 RvDbGroupPlotStyle::inColumnCount() const {
  assertReadEnabled();
  return mParams.inColumnCount;
}
bool RvDbGroupPlotStyle::setInColumnCount(Adesk::Int32 count) {
  assertWriteEnabled();
  if (count < 1) return false;
  mParams.inColumnCount = count;
  return true;
}
RvDbGroupPlotStyle::StartCorner RvDbGroupPlotStyle::startCorner() const {
  assertReadEnabled();
  return static_cast<StartCorner>(mParams.startCorner);
}
void RvDbGroupPlotStyle::setStartCorner(StartCorner corner) {
  assertWriteEnabled();
  mParams.startCorner = corner;
}
RvDbGroupPlotStyle::AlignView RvDbGroupPlotStyle::alignView() const {
  assertReadEnabled();
  return static_cast<AlignView>(mParams.alignView);
}
void RvDbGroupPlotStyle::setAlignView(AlignView align) {
  assertWriteEnabled();
  mParams.alignView = align;
}
RvDbGroupPlotStyle::CellSize RvDbGroupPlotStyle::cellSize() const {
  assertReadEnabled();
  return static_cast<CellSize>(mParams.cellSize);
}
void RvDbGroupPlotStyle::setCellSize(CellSize size) {
  assertWriteEnabled();
  mParams.cellSize = size;
}
double RvDbGroupPlotStyle::rowSpace() const {
  assertReadEnabled();
  return mParams.rowSpace;
}
void RvDbGroupPlotStyle::setRowSpace(double space) {
  assertWriteEnabled();
  mParams.rowSpace = space;
}
double RvDbGroupPlotStyle::columnSpace() const {
  assertReadEnabled();
  return mParams.columnSpace;
}
void RvDbGroupPlotStyle::setColumnSpace(double space) {
  assertWriteEnabled();
  mParams.columnSpace = space;
}
bool RvDbGroupPlotStyle::useBandBound() const {
  assertReadEnabled();
  return mParams.useBandBound;
}
void RvDbGroupPlotStyle::setUseBandBound(bool use) {
  assertWriteEnabled();
  mParams.useBandBound = use;
}
Adesk::Int32 RvDbGroupPlotStyle::kilometreRatio() const {
  assertReadEnabled();
  return mParams.kilometreRatio;
}
bool RvDbGroupPlotStyle::setKilometreRatio(Adesk::Int32 ratio) {
  assertWriteEnabled();
  if (ratio < 1) return false;
  mParams.kilometreRatio = ratio;
  return true;
}

// ---- layout ----

void RvDbGroupPlotStyle::plotViews(const AcDbObjectIdArray& views, const AcGePoint2d& origin,
                                   RvDbAlignment* alignment) const {
  assertReadEnabled();
  const int rule = codeOrZero(mParams.plotRule, kColumnPerGroup);
  const int corner = codeOrZero(mParams.startCorner, kUpperRight);
  const int align = codeOrZero(mParams.alignView, kAlignRight);
  const bool perColumn = codeOrZero(mParams.cellSize, kCellPerColumnRow) == kCellPerColumnRow;
  const int inRow = atLeastOne(mParams.inRowCount);
  const int inColumn = atLeastOne(mParams.inColumnCount);
  const int ratio = atLeastOne(mParams.kilometreRatio);

  std::vector<PlotCell> measured;
  for (int i = 0; i < views.length(); ++i)
    if (std::optional<PlotCell> cell = measureView(views[i], alignment, mParams.useBandBound, ratio))
      measured.push_back(*cell);
  if (measured.empty()) return;

  const bool inOrder = rule == kRowsInOrder || rule == kColumnsInOrder;
  const PlotGrid grid =
      inOrder ? gridInOrder(static_cast<int>(measured.size()), rule, inRow, inColumn) : gridByGroups(measured, rule);
  const PlotSizes sizes = plotSizes(measured, grid, align, perColumn);
  placeColumns(measured, grid, sizes, align, perColumn, corner == kLowerRight || corner == kUpperRight, origin.x,
               mParams.columnSpace);
  placeRows(measured, grid, sizes, perColumn, corner == kUpperLeft || corner == kUpperRight, origin.y,
            mParams.rowSpace);

  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c)
      if (const PlotCell* cell = plotCellAt(measured, grid, r, c)) {
        // A view that does not open for write now stays where it was.
        AcDbObjectPointer<RvDbSectionView> view(cell->id, AcDb::kForWrite);
        if (view.openStatus() == Acad::eOk) view->setPosition(AcGePoint3d(cell->x, cell->y, 0.0));
      }
}

// ---- filing ----

Acad::ErrorStatus RvDbGroupPlotStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mParams.plotRule);
  filer->writeInt32(mParams.inRowCount);
  filer->writeInt32(mParams.inColumnCount);
  filer->writeUInt8(mParams.startCorner);
  filer->writeUInt8(mParams.alignView);
  filer->writeUInt8(mParams.cellSize);
  filer->writeDouble(mParams.rowSpace);
  filer->writeDouble(mParams.columnSpace);
  filer->writeBool(mParams.useBandBound);
  filer->writeInt32(mParams.kilometreRatio);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGroupPlotStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return refuse(es);
  Parameters read = mParams;
  if (version >= 1) {
    in.read(read.plotRule).read(read.inRowCount).read(read.inColumnCount).read(read.startCorner);
    in.read(read.alignView).read(read.cellSize).measure(read.rowSpace).measure(read.columnSpace);
  }
  if (version >= 2) in.read(read.useBandBound);
  if (version >= 3) in.read(read.kilometreRatio);
  if (!in.ok()) return refuse(in.status());
  mParams = read;
  return filer->filerStatus();
}
