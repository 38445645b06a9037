#pragma once
// RvDbCorridorAssemblyStyle ("Стиль конструкции"): the object style of assemblies. In plan it draws the
// marker of the assembly's base point with a vertical base line and the assembly's title, and the marker
// and vertical line of every further assembly offset; it also draws the assembly's title in the design
// sections that apply it. The marker settings and rules are those it shares with the corridor point
// style. Components, the same five in each list: 0 "Точка вставки", 1 "Базовая линия", 2 "Точка
// смещения", 3 "Смещение", 4 "Заголовок".
//
// The title is a content template whose fields take the values of the assembly whose title is being
// composed: its name, description and number of offsets. Each title is composed with values of its own
// (LayoutData), to which the title value callback is bound for that title.
#include "RvCrMarkerStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvStFrameworkTypes.h"
#include "afxdisp.h"
#include "gepnt2d.h"

class AcDbEntity;
class RvDbAssembly;
class RvDbRedSection;
class RvDbSectionView;
class RvStFeatureData;
class RvStValue;

class RvDbCorridorAssemblyStyle : public RvCrMarkerStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorAssemblyStyle);
  // Version 2 adds the title text style and height, which earlier versions did not file.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // The title values of the assembly whose title is being composed.
  struct LayoutData {
    bool composing = false;  // the callback answers only while a title is composed
    CString name;
    CString description;
    int offsetCount = 0;
  };

  // A diagonal cross with a circle, 0.5 drawing units, unturned, drawn; the title "Название
  // констуркции" of the standard text style, 0.3 high, 1.5 above its anchor, bottom centre.
  RvDbCorridorAssemblyStyle();
  RvDbCorridorAssemblyStyle(const RvDbCorridorAssemblyStyle& other);
  ~RvDbCorridorAssemblyStyle() override;
  RvDbCorridorAssemblyStyle& operator=(const RvDbCorridorAssemblyStyle& other);

  AcRxObject* clone() const override;
  // 15 without a source, 46 for another class, else assigns (nothing for the style itself) and gives eOk.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  AcDbObjectId titleTextStyle() const;
  void setTitleTextStyle(const AcDbObjectId& style);
  double titleTextHeight() const;
  void setTitleTextHeight(double height);
  CString titleContent() const;
  void setTitleContent(const CString& content);
  RvSt::AnchorLocationType titleLocation() const;
  void setTitleLocation(RvSt::AnchorLocationType location);
  // The text's host attachment point is this value plus 1.
  RvSt::TextAttachmentType titleAttachment() const;
  void setTitleAttachment(RvSt::TextAttachmentType attachment);
  double titleOffsetX() const;
  void setTitleOffsetX(double offset);
  double titleOffsetY() const;
  void setTitleOffsetY(double offset);
  bool titleUseForRedSection() const;
  void setTitleUseForRedSection(bool use);

  // Component at the index of the plan list in a plan view, of the 3D list otherwise.
  RvRsDisplayStyle* displayMarker(AcGiWorldDraw* worldDraw, int index) const;
  RvRsDisplayStyle* displayView3d(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayTitleText(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* display2dMarker(int index) const;
  RvRsDisplayStyle* display3dMarker(int index) const;
  RvRsDisplayStyle* display2dView3d() const;
  RvRsDisplayStyle* display3dView3d() const;

  // The plan drawing of an assembly: at its base point the marker, the base line and the title at the
  // assembly's anchor (nothing more when the marker has no size); at a further offset point the marker
  // and the offset line.
  void drawBasePoint(AcGiWorldDraw* worldDraw, RvDbAssembly* assembly, const AcGePoint2d& point) const;
  void drawOffsetPoint(AcGiWorldDraw* worldDraw, RvDbAssembly* assembly, const AcGePoint2d& point) const;
  // The assembly's title on a design section, at the section's anchor, in the section view it is drawn
  // in (offsets and height scaled by the view's scales; a null view scales by 1); nothing unless the
  // style shows titles on design sections.
  void drawTitleInRedSetion(AcGiWorldDraw* worldDraw, RvDbAssembly* assembly, RvDbRedSection* section,
                            RvDbSectionView* view) const;

  // Empties the feature data, installs the title value callback unbound (no title is composed, the callback
  // answers nothing until the title's drawing binds it to its values) and appends the three title values.
  void connectToTitleData(RvStFeatureData& data) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 0 and 1 keep the title text style and height; version 0 also the other title settings. A
  // list of the earlier layout (four components) gains "Заголовок". A version above 2 gives eMakeMeProxy
  // (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // The title value callback: the value of the name (compared exactly) from the title values while a
  // title is composed; any other name, or no title being composed, leaves the value untouched. Always 1.
  static int layout_FeatureGetValue(const LayoutData* values, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  // The drawing of assemblies and design sections, by parts that need no assembly.
  //
  // A point's marker in the marker component, then its vertical line (8 half-heights long) in the line
  // component, each applied with the reference entity; components are applied and drawn whatever their
  // visible flag. False when the marker has no size: the line is then not drawn.
  bool drawPointWithLine(AcGiWorldDraw* worldDraw, AcDbEntity* reference, const AcGePoint2d& point, int markerComponent,
                         int lineComponent) const;
  // The title, when its component is visible for the reference entity: the content with its fields
  // replaced by the given values, at the anchor plus the title offsets times the horizontal and vertical
  // factors, the height times the vertical factor. Nothing holds the values after the title.
  void drawTitle(AcGiWorldDraw* worldDraw, AcDbEntity* reference, const AcGePoint2d& anchor, double horizontal,
                 double vertical, const LayoutData& values) const;

private:
  bool drawMarker(const AcGePoint2d& point, double angle, AcGiWorldDraw* worldDraw) const;

  struct Title {
    AcDbObjectId textStyle;
    double textHeight = 0.3;
    CString content;
    RvSt::AnchorLocationType location{};
    RvSt::TextAttachmentType attachment = RvSt::kTextBottomCenter;
    double offsetX = 0.0;
    double offsetY = 1.5;
    bool useForRedSection = false;
  };
  Title mTitle;
};
