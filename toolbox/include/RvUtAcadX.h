#pragma once
// RvUtAcadX: drives the host through its automation interface for one operation: zooms and regenerates
// the view, zooms a paper-space viewport, and inserts block references, texts and multiline texts into
// the current space with their colour, layer, text style and rotation; converts between the automation
// colour object and RvCmColor. It binds to the document active when it is built.
//
// A property that the host refuses after an object was created (colour, layer, style, rotation) leaves
// that property as it was and is reported on the command line; the object's id is still returned.
#include "RvCmColor.h"
#include "acadauto.h"
#include "afx.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gescl3d.h"

class RvUtAcadX : public CObject {
public:
  RvUtAcadX();
  ~RvUtAcadX() override;
  RvUtAcadX(const RvUtAcadX&) = delete;
  RvUtAcadX& operator=(const RvUtAcadX&) = delete;

  // A VT_R8 array variant of exactly x, y, z (z = 0 for a 2D point); the variant owns the array.
  static void CreateVARIANTpoint(const AcGePoint3d& point, VARIANT& out);
  static void CreateVARIANTpoint(const AcGePoint2d& point, VARIANT& out);

  void ZoomWindow(const AcGePoint3d& first, const AcGePoint3d& second);
  // A magnification of exactly 0.0 keeps the current "VIEWSIZE".
  void ZoomCenter(const AcGePoint3d& center, double magnification);
  // 1 with the upper-left and lower-right corners of the view in world coordinates; 0, corners
  // untouched, when a view variable cannot be read.
  int getScreenCorners(AcGePoint3d& first, AcGePoint3d& second) const;
  void Regen();
  void ZoomExtents();
  // 1 done, 0 when the automation interface refused (reported in a message box).
  int ZoomCenterInPViewPort(long long viewportId, const AcGePoint2d& center, double scale);

  // The id of the new object, or the null id when the host refused to create it.
  AcDbObjectId InsertBlock(const CString& name, const AcGePoint3d& point, double rotation, const AcGeScale3d& scale,
                           CString colour, const CString& layer, const CString& attributeStyle);
  AcDbObjectId InsertBlock(const CString& name, const AcGePoint3d& point, double rotation, const AcGeScale3d& scale,
                           int colourIndex, const CString& layer, const CString& attributeStyle);
  AcDbObjectId InsertText(const CString& text, const AcGePoint3d& point, double height, double rotation, CString colour,
                          const CString& layer, const CString& style);
  AcDbObjectId InsertText(const CString& text, const AcGePoint3d& point, double height, double rotation,
                          int colourIndex, const CString& layer, const CString& style);
  AcDbObjectId InsertMText(const CString& contents, const AcGePoint3d& point, double height, double rotation,
                           CString colour, const CString& layer, const CString& style);

  static RvCmColor ConvertComColorToAcCmColor(IAcadAcCmColor* color);
  static void UpdateComColorByAcCmColor(const RvCmColor& color, _com_ptr_t<IAcadAcCmColor>& target);

private:
  enum class Kind { Block, Text, MText };
  struct Request;
  AcDbObjectId insert(const Request& request);
  IAcadBlockPtr targetSpace() const;
  IAcadApplicationPtr m_application;
  IAcadDocumentPtr m_document;
};
