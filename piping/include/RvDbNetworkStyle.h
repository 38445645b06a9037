#pragma once
// RvDbNetworkStyle: the object style of pipe networks, kept in the network object styles folder of the
// style tree and named by a network. Beside the display components of any object style it holds the
// settings of the two inscriptions of a designed network: the design elevation at its vertices and the
// design grade along its segments, each with a text style, height, offset from the line (drawing units)
// and value format. Its two plan components stand at fixed indices; the 3D and hatch lists stay empty.
//
// Getters check that the style is open for read, setters that it is open for write.
#include "RvDbObjectStyle.h"
#include "afxstr.h"
#include "dbid.h"

class AcGiWorldDraw;

class RvDbNetworkStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbNetworkStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The indices of the plan components.
  enum Component : int { kProjectElevationLabel = 0, kProjectGradeLabel = 1, kComponentCount = 2 };

  // The two components, both text styles the standard one of the working drawing, heights 2.5, offsets
  // 0.5, and the formats of the module's elevation and grade values while the host has a current
  // document (empty otherwise).
  RvDbNetworkStyle();
  RvDbNetworkStyle(const RvDbNetworkStyle& other);
  ~RvDbNetworkStyle() override;
  // The object style's part and the eight own fields.
  RvDbNetworkStyle& operator=(const RvDbNetworkStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another network style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The plan components; the draw context is not consulted.
  RvRsDisplayStyle* displayProjectElevationLabel(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayProjectGradeLabel(AcGiWorldDraw* worldDraw) const;

  AcDbObjectId projectElevationTextStyle() const;
  void setProjectElevationTextStyle(const AcDbObjectId& id);
  double projectElevationTextHeight() const;
  void setProjectElevationTextHeight(double height);
  double projectElevationTextOffset() const;
  void setProjectElevationTextOffset(double offset);
  CString projectElevationTextFormat() const;
  void setProjectElevationTextFormat(const CString& format);
  AcDbObjectId projectGradeTextStyle() const;
  void setProjectGradeTextStyle(const AcDbObjectId& id);
  double projectGradeTextHeight() const;
  void setProjectGradeTextHeight(double height);
  double projectGradeTextOffset() const;
  void setProjectGradeTextOffset(double offset);
  CString projectGradeTextFormat() const;
  void setProjectGradeTextFormat(const CString& format);

  // The object style's fields, the version (UInt32 1), then per inscription its text style (hard
  // pointer), height, offset and format. The reader answers 301 (eMakeMeProxy) for a newer version and
  // reads no own fields of version 0; a refused record (newer, cut or damaged, or other than two plan
  // components) leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  // The settings of one inscription, in filing order.
  struct Inscription {
    AcDbObjectId textStyle;
    double textHeight = 2.5;
    double textOffset = 0.5;
    CString textFormat;
  };
  static Inscription defaultInscription(unsigned int valueIndex);
  static Acad::ErrorStatus readInscription(AcDbDwgFiler* filer, Inscription& read);
  static void writeInscription(AcDbDwgFiler* filer, const Inscription& inscription);

  Inscription mElevation;
  Inscription mGrade;
};
