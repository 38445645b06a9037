#pragma once
// RvPfLayoutBandStyle<Style, kLayouts>: what the band styles with label layouts of their own share (the
// horizontal and vertical geometry bands, each its Style): the layouts, whole copies whose layouts are
// connected to the copy, clone and copyFrom, the frame of the record around the kind's own settings, and
// the display insertion of the conversions of older records. What it needs of Style is stated by
// rvpfband::LayoutBandStyleKind; Style keeps those members private and befriends rvpfband::LayoutBandStyleAccess.
#include <algorithm>
#include <array>
#include <concepts>
#include <memory>
#include <type_traits>

#include "RvDbProfileViewBandStyle.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelLayout.h"
#include "RvStObjectCopies.h"
#include "dbfiler.h"

class AcGeVector2d;
class AcGiWorldDraw;
class RvDbProfileView;
class RvRsLabelEntity;
class RvRsStyleSelector;

namespace rvpfband {
// What the layout band style reaches of its kind: the settings, the connection of the layouts and the
// reading of the whole record.
struct LayoutBandStyleAccess {
  template <class Style>
  static auto settings(Style& style) -> decltype((style.mSettings)) {
    return style.mSettings;
  }
  template <class Style>
  static auto connectLayouts(Style& style) -> decltype(style.connectLayouts()) {
    return style.connectLayouts();
  }
  template <class Style>
  static auto readFields(Style& style, AcDbDwgFiler* filer) -> decltype(style.readFields(filer)) {
    return style.readFields(filer);
  }
};

// A kind of layout band style: copied whole (copy and assignment), cast from an object of the drawing,
// filed in its own version; it connects every layout (registered and connected to the style), reads its
// whole record, the bases' parts included, and keeps its settings in mSettings, with useProjectGraphic.
template <class Style>
concept LayoutBandStyleKind = std::copy_constructible<Style> && std::is_copy_assignable_v<Style> &&
    requires(Style& style, const AcRxObject* object, AcDbDwgFiler* filer) {
  { Style::cast(object) } -> std::convertible_to<const Style*>;
  { Style::kCurrentVersionNumber } -> std::convertible_to<Adesk::UInt32>;
  LayoutBandStyleAccess::connectLayouts(style);
  { LayoutBandStyleAccess::readFields(style, filer) } -> std::same_as<Acad::ErrorStatus>;
  { LayoutBandStyleAccess::settings(style).useProjectGraphic } -> std::same_as<bool&>;
};
// Everything the layout band style needs of its kind, as its constructor requires it: the kind's members,
// and the kind deriving from the style it hands itself to (the style's casts of itself to the kind rely on
// it).
template <class Style, class Frame>
concept LayoutBandStyleOf = LayoutBandStyleKind<Style> && std::derived_from<Style, Frame>;
}  // namespace rvpfband

template <class Style, int kLayouts>
class RvPfLayoutBandStyle : public RvDbProfileViewBandStyle {
public:
  static constexpr int kLayoutCount = kLayouts;

  // A new full copy; the caller owns it.
  AcRxObject* clone() const override {
    assertReadEnabled();
    return std::make_unique<Style>(style()).release();
  }
  // Assigns another style of the same class: eNullObjectPointer for null, eNotThatKindOfClass (and
  // nothing copied) for an object of another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override { return rvstCopyFromOf(style(), other); }
  // A newer version gives eMakeMeProxy; a refused record (any status but eOk) leaves the style as it was.
  // The bases take their parts of the record (name, title, component lists) as they read them, before
  // the kind's own part: what they set is kept and put back when the record is refused, so that a
  // refused record (on an undo or a re-read into this style) changes nothing. The layouts and settings
  // are read aside, so only the bases' part needs keeping. The projected form is not kept on reading.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    assertWriteEnabled();
    const Acad::ErrorStatus es = readKeepingBase([&] { return Access::readFields(style(), filer); });
    if (es == Acad::eOk) Access::settings(style()).useProjectGraphic = false;
    return es;
  }

protected:
  // The needs are checked in the constructor's body, which is compiled where the kind's constructor is
  // defined and so the kind complete (a constraint would be weighed where the kind is still being
  // declared); the needs tests put the same concept to kinds that lack one.
  RvPfLayoutBandStyle() {
    static_assert(rvpfband::LayoutBandStyleOf<Style, RvPfLayoutBandStyle>,
                  "a layout band style kind lacks what the style needs of it");
  }
  RvPfLayoutBandStyle(const RvPfLayoutBandStyle&) = delete;
  RvPfLayoutBandStyle& operator=(const RvPfLayoutBandStyle&) = delete;

  // The bases' part, the layouts and the settings of the other; the copied layouts are connected to this
  // style (a copy's labels answer from its own drawing context).
  Style& assignFrom(const Style& other) {
    Style& self = style();
    if (&other == &self) return self;
    assertWriteEnabled();
    RvDbProfileViewBandStyle::operator=(other);
    mBandLayouts = other.mBandLayouts;
    Access::settings(self) = Access::settings(other);
    Access::connectLayouts(self);
    return self;
  }
  // The bases' part, the kind's version and the layouts; the kind writes its settings after them.
  Acad::ErrorStatus writeLayouts(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    es = filer->writeUInt32(Style::kCurrentVersionNumber);
    if (es != Acad::eOk) return es;
    for (const RvRsLabelLayout& layout : mBandLayouts) layout.dwgOutFields(filer);
    return Acad::eOk;
  }
  // A display component at the index (at the end when the index lies beyond the list).
  void insertDisplay(int index, const ACHAR* name, bool visible) {
    auto display = std::make_unique<RvRsDisplayStyle>(CString(name), this, visible, false);
    const int at = std::min<int>(index, int(mDisplayStyles2d.size()));
    mDisplayStyles2d.insert(mDisplayStyles2d.begin() + at, std::move(display));
  }

  // The kind's own layouts, which the bases' registry holds by name and mode once the kind connects them.
  std::array<RvRsLabelLayout, kLayouts> mBandLayouts;

private:
  using Access = rvpfband::LayoutBandStyleAccess;
  Style& style() { return static_cast<Style&>(*this); }
  const Style& style() const { return static_cast<const Style&>(*this); }
};
