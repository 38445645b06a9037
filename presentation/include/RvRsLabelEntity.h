#pragma once
// RvRsLabelEntity: one component of a label layout (a line, a text, a block or a leader). It holds what
// every component has: a name unique within its layout, a description, visibility switches, a display
// mode and the names of three station-data elevations, and the protocol through which the layout and the
// other components draw, locate, anchor, clone and file it. Components name each other, never point.
#include "RvRsObject.h"
#include "RvStProperty.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcDbEntity;
class AcGiWorldDraw;
class RvRsLabelEntityBlock;
class RvRsLabelEntityLeader;
class RvRsLabelEntityLine;
class RvRsLabelEntityText;
class RvRsLabelLayout;

namespace RvSt {
// The kind of a component, as filed by its layout.
enum LabelEntityType : Adesk::UInt32 {
  kLabelEntityLine = 1,
  kLabelEntityText = 2,
  kLabelEntityBlock = 3,
  kLabelEntityLeader = 4,
};
}  // namespace RvSt

// The anchor name of the labelled object itself; no component may take it.
inline constexpr const ACHAR* kRvLabelObjectAnchor = u"<ОБЪЕКТ>";

class RvRsLabelEntity : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  ~RvRsLabelEntity() override;

  CString name() const;
  // 1 when stored or already the name; 0 for an empty name, the object's anchor name or a name another
  // component of the same layout holds (names compare case-sensitively).
  int setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  RvRsLabelLayout* ownerLayout() const;
  // 1 when some component of the layout (this one included) is anchored to this component.
  int isNameUsed() const;

  RvStPropertyBoolean& visibility();
  RvStPropertyBoolean& isPlotGeneration();
  RvStPropertyEnum& displayMode();
  RvStPropertyString& elevationSD();
  RvStPropertyString& startElevationSD();
  RvStPropertyString& endElevationSD();
  RvStPropertyBoolean& draggedVisibility();
  CString elevationSDString() const;
  CString startElevationSDString() const;
  CString endElevationSDString() const;

  virtual RvSt::LabelEntityType type() const = 0;
  // The component as its kind when `type` says that kind, else null.
  RvRsLabelEntityLine* asLine();
  const RvRsLabelEntityLine* asLine() const;
  RvRsLabelEntityText* asText();
  const RvRsLabelEntityText* asText() const;
  RvRsLabelEntityBlock* asBlock();
  const RvRsLabelEntityBlock* asBlock() const;
  RvRsLabelEntityLeader* asLeader();
  const RvRsLabelEntityLeader* asLeader() const;
  // A copy of the same kind, owned by the caller.
  virtual RvRsLabelEntity* clone() const = 0;
  // Non-zero when this component is anchored to the named component.
  virtual int isAnchor(const CString& name) const = 0;
  // Drops the anchors on the named component (it is leaving the layout).
  virtual void removeAnchor(const CString& name) = 0;
  // Non-zero when anchoring the named component to this one makes no loop.
  virtual int checkAnchor(const CString& name) const = 0;
  // A new host entity in drawing coordinates, owned by the caller; none here.
  virtual AcDbEntity* acadEntity() const;
  // The drawing point of one of the kind's anchor points.
  virtual AcGePoint2d acadPointLocation(Adesk::UInt8 code) const = 0;
  // The component's direction; the X axis here.
  virtual AcGeVector2d acadDirection() const;
  virtual void drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity* curve,
                          bool noMaskAndBorder) const = 0;
  // 1 when texts standing on this component read from its end to its start (a leader's shelf turned
  // backwards); 0 here.
  virtual int needFlipText() const;
  // The width the component takes on a leader's shelf; 0 for kinds that do not stand on one.
  virtual double acadTextWidth() const;

protected:
  explicit RvRsLabelEntity(AcDbObject* owner = nullptr);
  // The default members with no owner, then the assignment.
  RvRsLabelEntity(const RvRsLabelEntity& other);
  // The base part, the name, the description, every setting with its flags and the owner layout.
  RvRsLabelEntity& operator=(const RvRsLabelEntity& other);

  // The component, then each setting, in filing order.
  void setOwnerDbObject(AcDbObject* owner) override;
  void setOwnerLayout(RvRsLabelLayout* layout);
  // The common fields; the kinds write their own version and fields after them.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the common fields as they were.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  friend class RvRsLabelLayout;

private:
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);

  CString mName;
  CString mDescription;
  RvStPropertyBoolean mVisibility;
  RvStPropertyBoolean mIsPlotGeneration;
  RvStPropertyEnum mDisplayMode;
  RvStPropertyString mElevationSD;
  RvStPropertyString mStartElevationSD;
  RvStPropertyString mEndElevationSD;
  RvStPropertyBoolean mDraggedVisibility;
  RvRsLabelLayout* mOwnerLayout = nullptr;
};
