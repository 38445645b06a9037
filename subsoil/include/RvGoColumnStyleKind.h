#pragma once
// RvGoColumnStyleKind<Kind, kLayouts, Settings>: what the column style kinds share (each its Kind): the
// kind's label layouts, registered and connected to the style with the values and locations the kind
// publishes; the kind's own settings; whole copies, whose layouts are connected to the copy; clone and
// copyFrom; the drawing of a column's content in plan views only; and the record: the column's part, the
// kind's version, then in that version the kind's own part, read aside and taken only when the whole record
// is read. What it needs of Kind it reaches through rvgocolumn::KindAccess, which Kind befriends: its
// layouts' names (kLayoutNames), what they publish (publish), its drawing (drawContent) and, where the kind
// has them, the filing of its own part (writeOwnPart, readOwnPart) and its own layout callbacks.
#include <array>
#include <cmath>
#include <utility>

#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvRsLabelLayout.h"
#include "RvStLayoutBinding.h"
#include "RvStObjectCopies.h"
#include "RvViewLayoutRegistry.h"
#include "dbfiler.h"
#include "geblok2d.h"

class RvDbGeologyBorehole;
namespace rvscfile {
class Reader;
}

namespace rvgocolumn {

// A record's layouts read aside, taken when the whole record is read.
using LayoutsReadAside = RvViewLayoutsReadAside;

// A kind without settings of its own.
struct NoSettings {};

// A filled sign at a level across the column: its size and its offsets from the column's left edge at the
// level.
struct LevelSign {
  double size = 1.0;
  double offsetX = 1.5;
  double offsetY = 0.5;
};

// One drawing of a column's content: where it draws, for which view and borehole, the column's box, and
// the snappable segments it adds, each with the next marker.
struct ColumnDraw {
  AcGiWorldDraw* worldDraw;
  RvDbGeologyBoreholeView* view;
  RvDbGeologyBorehole* borehole;
  AcGeBoundBlock2d box;
  int& marker;
  AcArray<AcGePoint2d>& starts;
  AcArray<AcGePoint2d>& ends;

  double left() const { return box.minPoint().x; }
  double right() const { return box.maxPoint().x; }
  double bottom() const { return box.minPoint().y; }
  double top() const { return box.maxPoint().y; }
  double center() const { return left() + std::abs(right() - left()) * 0.5; }
  // The snappable segment from one point to another.
  void segment(const AcGePoint2d& from, const AcGePoint2d& to) const {
    RvDbGeologyBoreholeViewColumnStyle::drawMarkedSegment(worldDraw, from, to, marker, starts, ends);
  }
  // The segment across the column at a Y.
  void across(double y) const { segment(AcGePoint2d(left(), y), AcGePoint2d(right(), y)); }
};

// What the column style kind base reaches of its kind.
struct KindAccess {
  template <class Kind>
  static const ACHAR* layoutName(int layout) {
    return Kind::kLayoutNames[layout];
  }
  template <class Kind>
  static void publish(RvStFeatureData& data) {
    Kind::publish(data);
  }
  template <class Kind>
  static void drawContent(const Kind& kind, const ColumnDraw& draw) {
    kind.drawContent(draw);
  }
  template <class Kind>
  static Acad::ErrorStatus writeOwnPart(const Kind& kind, AcDbDwgFiler* filer) {
    return kind.writeOwnPart(filer);
  }
  template <class Kind, class Settings>
  static Acad::ErrorStatus readOwnPart(Kind& kind, rvscfile::Reader& in, LayoutsReadAside& layouts, Settings& read) {
    return kind.readOwnPart(in, layouts, read);
  }
};

}  // namespace rvgocolumn

template <class Kind, int kLayouts, class Settings = rvgocolumn::NoSettings>
class RvGoColumnStyleKind : public RvDbGeologyBoreholeViewColumnStyle {
public:
  static constexpr int kLayoutCount = kLayouts;

  // A new full copy; the caller owns it.
  AcRxObject* clone() const override { return rvstCloneOf(kind()); }
  // Assigns another style of the kind: eNullObjectPointer for null, eNotThatKindOfClass (and nothing
  // copied) for an object of another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override { return rvstCopyFromOf(kind(), other); }

  // 0 outside plan views; else the kind's content of the column; 1.
  int drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view, RvDbGeologyBorehole* borehole,
                 RvRsGeologyBoreholeViewColumn* column, int& marker, AcArray<AcGePoint2d>& starts,
                 AcArray<AcGePoint2d>& ends) const {
    assertReadEnabled();
    if (!isView2D(worldDraw)) return 0;
    Access::drawContent(kind(), {worldDraw, view, borehole, column->acadBound(), marker, starts, ends});
    return 1;
  }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    assertReadEnabled();
    if (const Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(filer); es != Acad::eOk)
      return es;
    filer->writeUInt32(Kind::kCurrentVersionNumber);
    if (const Acad::ErrorStatus es = Access::writeOwnPart(kind(), filer); es != Acad::eOk) return es;
    return filer->filerStatus();
  }
  // A newer version gives eMakeMeProxy (301); an older one reads none of the kind's own part; a refused
  // record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    rvgocolumn::LayoutsReadAside layouts;
    Settings read = mSettings;
    const Acad::ErrorStatus es = readKindRecord(filer, Kind::kCurrentVersionNumber, [&](rvscfile::Reader& in) {
      return Access::readOwnPart(kind(), in, layouts, read);
    });
    if (es != Acad::eOk) return es;
    layouts.take();
    mSettings = std::move(read);
    return es;
  }

protected:
  // The own part of a kind that has only its layouts: them in order.
  Acad::ErrorStatus writeOwnPart(AcDbDwgFiler* filer) const { return writeLayouts(filer); }
  Acad::ErrorStatus readOwnPart(rvscfile::Reader& in, rvgocolumn::LayoutsReadAside& layouts, Settings&) {
    return readLayouts(in, layouts);
  }
  // The kind's layouts in order, written, or read aside into the list.
  Acad::ErrorStatus writeLayouts(AcDbDwgFiler* filer) const {
    for (const RvRsLabelLayout& layout : mKindLayouts)
      if (const Acad::ErrorStatus es = layout.dwgOutFields(filer); es != Acad::eOk) return es;
    return Acad::eOk;
  }
  Acad::ErrorStatus readLayouts(rvscfile::Reader& in, rvgocolumn::LayoutsReadAside& layouts) {
    return readLayoutsAside(in, layouts, mKindLayouts.data(), kLayouts);
  }

  // The kind's own layouts, which the column's registry holds by name once they are connected.
  std::array<RvRsLabelLayout, kLayouts> mKindLayouts;
  Settings mSettings;

private:
  friend Kind;
  using Access = rvgocolumn::KindAccess;

  RvGoColumnStyleKind() { connectLayouts(); }
  // The column's part, the layouts and the settings of the other; the copied layouts are connected to this
  // style (a copy's labels answer from its own drawing context).
  RvGoColumnStyleKind(const RvGoColumnStyleKind& other)
      : RvDbGeologyBoreholeViewColumnStyle(other), mKindLayouts(other.mKindLayouts), mSettings(other.mSettings) {
    connectLayouts();
  }
  RvGoColumnStyleKind& operator=(const RvGoColumnStyleKind& other) {
    if (&other == this) return *this;
    RvDbGeologyBoreholeViewColumnStyle::operator=(other);
    mKindLayouts = other.mKindLayouts;
    mSettings = other.mSettings;
    connectLayouts();
    return *this;
  }

  // Each layout registered under its name and connected: no scaling, this style as owner, the style's text
  // style, the kind's two callbacks unbound, then the values and locations the kind publishes.
  void connectLayouts() {
    if constexpr (kLayouts > 0) {
      for (int i = 0; i < kLayouts; ++i) {
        RvStFeatureData& data =
            connectLayout(&mKindLayouts[i], Access::layoutName<Kind>(i), rvstUnbound(&Kind::layout_FeatureGetLocation),
                          rvstUnbound(&Kind::layout_FeatureGetValue));
        Access::publish<Kind>(data);
      }
    }
  }

  Kind& kind() { return static_cast<Kind&>(*this); }
  const Kind& kind() const { return static_cast<const Kind&>(*this); }
};
