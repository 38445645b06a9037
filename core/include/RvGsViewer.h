#pragma once
// A child window that shows drawing objects through the host's graphics system: a device bound to the
// window, a view, a model of the previewed objects and a second model for auxiliary geometry. While the
// view draws, the preview counter tells drawables that they are drawn into a preview. The window and
// device coordinates convert both ways: wcsToVcs is the inverse of vcsToWcs on the window's pixels.
#include "acgs.h"
#include "afxwin.h"
#include "gidrawable.h"

class AcDbDatabase;
class AcDbLine;
class AcGePoint2d;

// The orbit circle drawn while the viewer is in orbit mode.
class RvGsVisualAids : public AcGiDrawable {
public:
  void rvSetView(AcGsView* view) { m_view = view; }

protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return false; }
  void subViewportDraw(AcGiViewportDraw* draw) override;

private:
  AcGsView* m_view = nullptr;
};

class RvGsViewer : public CWnd {
  DECLARE_DYNAMIC(RvGsViewer)

public:
  enum eViewerMode { eModeSelect = 0, eModeZoom = 1, eModePan = 2, eModeOrbit = 3 };
  using RenderMode = AcGiVisualStyle::Type;

  RvGsViewer() = default;
  ~RvGsViewer() override;

  void init(bool createModel);
  // Shows a block of a drawing: 17 for a null drawing, else the status of the first failing look-up.
  Acad::ErrorStatus initFromDrawing(AcDbDatabase* database, const ACHAR* blockName);
  void clearAll();
  bool add(AcGiDrawable* drawable, bool toGhostModel);
  void eraseAll();
  AcDbObjectId blockId() const { return m_blockId; }
  virtual int isEqualInitDrawableData(const RvGsViewer&) const { return 1; }

  void setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector, double fieldWidth,
               double fieldHeight, AcGsView::Projection projection);
  AcGePoint3d viewPosition();
  AcGePoint3d viewTarget();
  AcGeVector3d viewUpVector();
  double fieldWidth();
  double fieldHeight();
  void orbit(double x, double y);
  void zoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
  void setMode(RenderMode mode);
  AcGsView* cloneView(bool cloneViewParameters, bool cloneGeometry);
  void invalidateView();
  void invalidateCachedViewportGeometry();
  void invalidateModel(AcGsModel::InvalidationHint hint);
  void setBackgroundColor(AcGsColor color);
  void onSizeDevice(int width, int height);
  void updateView();
  void updateDevice(AcGsDCRect* rect);
  // The host's current viewport; false without a working drawing or when its "*Active" record cannot be read.
  bool getActiveViewPortInfo(double& height, double& width, AcGePoint3d& center, AcGeVector3d& viewDirection,
                             double& twist, bool useViewCenter);

  // World point under a window pixel (window y downwards), and the window pixel of a world point.
  AcGePoint3d vcsToWcs(const CPoint& point);
  CPoint wcsToVcs(const AcGePoint3d& point);
  AcGePoint3d getWCSPoint(const CPoint& point);

  static int isDrawPreview() { return sm_nDrawPreviewCount != 0 ? 1 : 0; }

  eViewerMode mouseMode() const { return m_mode; }
  void setMouseMode(eViewerMode mode);
  int orbitEnabled() const { return m_orbitEnabled; }
  void setOrbitEnabled(int enabled) { m_orbitEnabled = enabled; }

  // The context menu's commands and its resource.
  static constexpr UINT kMenuId = 4001;
  static constexpr UINT kCmdSelect = 6002;
  static constexpr UINT kCmdPan = 6003;
  static constexpr UINT kCmdZoom = 6004;
  static constexpr UINT kCmdOrbit = 6005;
  static constexpr UINT kCmdEscape = 6006;
  static constexpr UINT kCmdRefresh = 6010;

  // A modal point pick in the viewer, optionally with a rubber band from `basePoint`: RTNORM with the world
  // point of the ending left click, RTCAN (Escape, "Отмена") or RTERROR (the cursor could not be confined,
  // the viewer lost the focus or was destroyed, no view, no more input), `point` then unchanged.
  int getPoint(AcGePoint3d& point, int centerCursor, AcGePoint3d* basePoint);
  // Only switches to select mode; 0.
  int getPoint(AcGePoint2d& point);
  int getDist(double&) { return 0; }
  bool rvPicking() const { return m_picking != 0; }
  const AcDbLine* rvRubberBand() const { return m_rubberBand; }

  BOOL PreTranslateMessage(MSG* msg) override;

  afx_msg void OnMenuGsPan();
  afx_msg void OnMenuGsZoom();
  afx_msg void OnMenuGsOrbit();
  afx_msg void OnGsSelect() { m_mode = eModeSelect; }
  afx_msg void OnGsEscape();
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg void OnMButtonDown(UINT flags, CPoint point);
  afx_msg void OnMButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnDestroy();
  afx_msg void OnKillFocus(CWnd* next);

  // The picture the view drew last (world coordinates); empty without a view.
  const RvGiDisplayList* rvPicture() const { return m_view != nullptr ? &m_view->rvPicture() : nullptr; }

protected:
  static void incDrawPreviewCount() { --sm_nDrawPreviewCount; }
  static void decDrawPreviewCount() { ++sm_nDrawPreviewCount; }
  AcGsDevice* device() { return m_device; }
  AcGsView* view() { return m_view; }
  AcGsModel* model() { return m_model; }
  AcGsModel* ghostModel() { return m_ghostModel; }

  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT type, int width, int height);
  afx_msg void OnShowWindow(BOOL, UINT) {}
  DECLARE_MESSAGE_MAP()

private:
  // Device coordinates (y upwards) with the third row replaced, so that the map is invertible on the plane.
  AcGeMatrix3d deviceMatrix() const;
  void showVisualAids(bool show);
  void endPick(int result);
  void orbitStep(const CPoint& from, const CPoint& to);
  void updateRubberBand(const AcGePoint3d& end);
  void dropRubberBand();

  static Adesk::UInt32 sm_nDrawPreviewCount;

  RvGsVisualAids m_visualAids;
  eViewerMode m_mode = eModePan;
  int m_orbitEnabled = 0;
  AcGsManager* m_manager = nullptr;
  AcGsGraphicsKernel* m_kernel = nullptr;
  AcGsDevice* m_device = nullptr;
  AcGsView* m_view = nullptr;
  AcGsModel* m_model = nullptr;
  AcGsModel* m_ghostModel = nullptr;
  int m_ownsModel = 0;
  int m_picking = 0;
  int m_pickResult = 0;
  int m_panning = 0;
  int m_zooming = 0;
  int m_orbiting = 0;
  int m_hasBasePoint = 0;
  CPoint m_lastPoint;
  AcGePoint3d m_basePoint;
  AcDbLine* m_rubberBand = nullptr;  // owned; not in any database
  AcDbObjectId m_blockId;
};

// TRUE while a viewer draws a preview (the object modules ask it from their drawing routines).
extern "C" BOOL rvbsIsDrawPreview();
