#pragma once
// RvDbSampleLineStyle: the object style of sample lines. Four display components (the line through the
// vertices, a cross at each vertex, a cross at the insertion point, the source points), each with an
// invisible copy among the 3D components, and four switches: whether the line offers its insertion,
// end-point and extension grips and shows dimension extensions. The switches are stored, copied and
// filed; the line's grips do not consult them.
#include "RvDbObjectStyle.h"

class AcGiWorldDraw;

class RvDbSampleLineStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSampleLineStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  enum Component : int { kLine = 0, kVertex = 1, kPosition = 2, kPoint = 3, kComponentCount = 4 };

  // The four switches on; "Линии" visible, the other three hidden.
  RvDbSampleLineStyle();
  RvDbSampleLineStyle(const RvDbSampleLineStyle& other);
  ~RvDbSampleLineStyle() override;
  RvDbSampleLineStyle& operator=(const RvDbSampleLineStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another sample-line style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The 2D component in a plan view, the 3D one in any other; null only for lists damaged short.
  RvRsDisplayStyle* displayLine(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVertex(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayPosition(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayPoint(AcGiWorldDraw* worldDraw) const;

  bool gripInsertion() const;
  void setGripInsertion(bool on);
  bool gripEndPoint() const;
  void setGripEndPoint(bool on);
  bool gripExtension() const;
  void setGripExtension(bool on);
  bool showDimExtension() const;
  void setShowDimExtension(bool on);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy (301) with the switches unread; a damaged record leaves the
  // style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Switches {
    bool gripInsertion = true;
    bool gripEndPoint = true;
    bool gripExtension = true;
    bool showDimExtension = true;
  };
  Switches mSwitches;
};
