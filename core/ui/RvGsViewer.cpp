// The graphics viewer: graphics objects of the window, the camera, pictures of blocks and the coordinate
// conversions.
#include "RvGsViewer.h"

#include <cmath>

#include "../app/RvBsCoreResources.h"
#include "RvCmColor.h"
#include "dbents.h"
#include "rvbsServices.h"
#include "acedads.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace rvgs_viewer {

constexpr Acad::ErrorStatus kNullDatabase = Acad::ErrorStatus(17);
// Radius of the drawn orbit circle as a share of the viewport's shorter side. The arcball has its
// own, smaller share below, so a mouse on the drawn circle is already past the ball's rim.
constexpr double kCircleShare = 0.45;
constexpr double kHalfPi = 1.570796326795;
constexpr float kArcballShare = 0.4f;
// One factor is applied per mouse or wheel message, whatever the distance, and the field is
// divided by it: 100 / 1.3 is about 76.9. In and out do not cancel: 1.3 * 0.7 = 0.91, so one wheel
// step each way turns a field of 100 into about 109.9.
constexpr double kDragZoomIn = 1.02, kDragZoomOut = 0.98;
constexpr double kWheelZoomIn = 1.3, kWheelZoomOut = 0.7;
constexpr Adesk::UInt16 kRubberBandColour = 7;

// The cursors of the mouse modes, by mode.
constexpr UINT kModeCursors[] = {2010, 2009, 2012, 2011};
// The context menu's item of each mode, by mode.
constexpr UINT kModeCommands[] = {RvGsViewer::kCmdSelect, RvGsViewer::kCmdZoom, RvGsViewer::kCmdPan,
                                  RvGsViewer::kCmdOrbit};

// A point of the viewport on the arcball's unit sphere.
AcGeVector3d arcballPoint(const CPoint& p, int cx, int cy, float radius) {
  // Window y grows downward, hence cy - p.y. With radius 40.4, a point 20 pixels right of the
  // centre gives x = 0.495 and z = sqrt(1 - 0.245) = 0.869. A point outside the ball is pulled
  // back to its rim, with z = 0, which also keeps the square root's argument from going negative.
  AcGeVector3d s((p.x - cx) / double(radius), (cy - p.y) / double(radius), 0);
  const double planar = s.x * s.x + s.y * s.y;
  if (planar > 1) return s.normal();
  s.z = std::sqrt(1 - planar);
  return s;
}


// The flag tells a viewport that was read from the defaults, whose direction must not be used as a
// camera direction.
struct ActiveView {
  AcGeVector3d direction;
  double twist = 0;
  bool read = false;
};

// Each object opened here is closed on the way out, the table also when it has no active record.
// Callers check both the flag and a zero direction before they use the result.
ActiveView readActiveView(AcDbDatabase* db) {
  ActiveView out;
  AcDbViewportTable* table = nullptr;
  if (db == nullptr || db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return out;
  AcDbViewportTableRecord* record = nullptr;
  if (table->getAt(u"*Active", record, AcDb::kForRead) == Acad::eOk) {
    out.direction = record->viewDirection();
    out.twist = record->viewTwist();
    out.read = true;
    record->close();
  }
  table->close();
  return out;
}

AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

}  // namespace rvgs_viewer

// Only zero against non-zero is read: the viewer's paint steps one way, derived viewers the same.
Adesk::UInt32 RvGsViewer::sm_nDrawPreviewCount = 0;

BOOL rvbsIsDrawPreview() { return RvGsViewer::isDrawPreview() != 0 ? TRUE : FALSE; }

// Traits of another kind are left as they are; the cast to a reference or an unchecked use would
// fail on them.
Adesk::UInt32 RvGsVisualAids::subSetAttributes(AcGiDrawableTraits* traits) {
  if (auto* sub = dynamic_cast<AcGiSubEntityTraits*>(traits)) sub->setTrueColor(RvCmEntityColor(0, 200, 0));
  return 0;
}

void RvGsVisualAids::subViewportDraw(AcGiViewportDraw* draw) {
  if (m_view == nullptr) return;
  AcGsDCRect r;
  m_view->getViewport(r);
  const long w = r.m_max.x - r.m_min.x, h = r.m_max.y - r.m_min.y;
  // Maps device coordinates to view coordinates. The length of its first column is the size of one
  // pixel in drawing units, which keeps the circle the same size on screen at any zoom.
  const AcGeMatrix3d n = m_view->viewingMatrix() * m_view->worldToDeviceMatrix().inverse();
  // In a viewport of 200 x 100 with 2 pixels a unit the radius is 101 * 0.45 = 45.45 pixels, or
  // about 22.7 units. The circle's normal is the line of sight, so it faces the viewer after every
  // orbit.
  const double pixels = double(float(std::min(w, h) + 1) * float(rvgs_viewer::kCircleShare));
  const double scale = AcGeVector3d(n.entry[0][0], n.entry[1][0], n.entry[2][0]).length();
  draw->geometry().circle(m_view->target(), scale * pixels, m_view->target() - m_view->position());
}

IMPLEMENT_DYNAMIC(RvGsViewer, CWnd)

BEGIN_MESSAGE_MAP(RvGsViewer, CWnd)
ON_COMMAND(RvGsViewer::kCmdPan, OnMenuGsPan)
ON_COMMAND(RvGsViewer::kCmdZoom, OnMenuGsZoom)
ON_COMMAND(RvGsViewer::kCmdOrbit, OnMenuGsOrbit)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_SETCURSOR()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_COMMAND(RvGsViewer::kCmdSelect, OnGsSelect)
ON_WM_DESTROY()
ON_WM_KILLFOCUS()
ON_COMMAND(RvGsViewer::kCmdEscape, OnGsEscape)
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

RvGsViewer::~RvGsViewer() {
  // The rubber band must be erased from the view while the view still exists; clearAll deletes it.
  dropRubberBand();
  clearAll();
}

// Builds the manager, kernel, device, view and models once: a second call finds the manager and
// just clears the pick flag. After clearAll it builds everything anew. Without createModel the
// main model stays null, and add passes that null on.
void RvGsViewer::init(bool createModel) {
  m_picking = 0;
  if (m_manager != nullptr) return;
  m_manager = acgsGetGsManager(nullptr);
  if (m_manager == nullptr) return;
  AcGsKernelDescriptor descriptor;
  descriptor.addRequirement(AcGsKernelDescriptor::k3DDrawing);
  m_kernel = m_manager->acquireGraphicsKernel(descriptor);
  m_device = m_manager->createAutoCADDevice(m_kernel, m_hWnd);
  // Without a window the rectangle stays empty and the device starts at 0 x 0.
  CRect client;
  if (m_hWnd != nullptr) GetClientRect(&client);
  m_device->onSize(client.Width(), client.Height());
  m_view = m_kernel->createView(nullptr, false);
  if (createModel) {
    m_model = m_manager->createAutoCADModel(m_kernel);
    m_ownsModel = 1;
  }
  m_ghostModel = m_kernel->createModel(AcGsModel::kDirect, 0, nullptr, nullptr);
  m_device->add(m_view);
  const rvgs_viewer::ActiveView active = rvgs_viewer::readActiveView(rvgs_viewer::workingDatabase());
  AcGePoint3d centre;
  resbuf rb{};
  if (acedGetVar(u"VIEWCTR", &rb) == RTNORM) centre.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  // Without a readable active viewport the viewer looks down onto the plan.
  const AcGeVector3d direction =
      active.read && !active.direction.isZeroLength() ? active.direction : AcGeVector3d::kZAxis;
  // The field of 1 x 1 is a starting value; setView, zoomWindow or initFromDrawing gives the real
  // one.
  m_view->setView(centre + direction, centre, AcGeVector3d::kYAxis, 1.0, 1.0, AcGsView::kParallel);
  AcGiVisualStyle style = m_view->visualStyle();
  style.type = AcGiVisualStyle::kHidden;
  m_view->setVisualStyle(style);
}

// Shows one block, framed to its extents and seen from the drawing's active viewport. The old
// picture is erased first, so every error leaves an existing view empty. The block id is stored on
// success alone.
Acad::ErrorStatus RvGsViewer::initFromDrawing(AcDbDatabase* database, const ACHAR* blockName) {
  if (m_view != nullptr) m_view->eraseAll();
  if (database == nullptr) return rvgs_viewer::kNullDatabase;
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = database->getBlockTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbBlockTableRecord* record = nullptr;
  es = table->getAt(blockName, record, AcDb::kForRead);
  // The table can be closed as soon as the record is open. From here each way out has to close the
  // record as well.
  table->close();
  if (es != Acad::eOk) return es;
  const AcDbObjectId id = record->objectId();
  init(true);
  if (m_view == nullptr) {
    record->close();
    return Acad::eNoDatabase;
  }
  // The block's own extents stand for the drawing's.
  m_view->eraseAll();
  m_view->add(record, m_model);
  m_view->update();
  AcGePoint3d minPoint, maxPoint;
  // An empty block has no extents; both corners then fall on the origin and the field becomes 0 x
  // 0.
  if (!m_view->rvPicture().extents(minPoint, maxPoint)) minPoint = maxPoint = AcGePoint3d::kOrigin;
  const rvgs_viewer::ActiveView active = rvgs_viewer::readActiveView(database);
  // Builds the camera's axes: z points from the target to the viewer, x is perpendicular to it and
  // turned by the viewport's twist, and y completes a right-handed system.
  AcGeVector3d z = active.read && !active.direction.isZeroLength() ? active.direction.normal() : AcGeVector3d::kZAxis;
  AcGeVector3d x = z.perpVector().normal();
  x.rotateBy(active.twist, -z);
  const AcGeVector3d y = z.crossProduct(x);
  const AcGePoint3d centre = minPoint + 0.5 * (maxPoint - minPoint);
  // The extents are measured along the camera's axes, not the world's, because a tilted view sees
  // the box from another side. When both systems coincide, a box of 40 x 20 gives a field of 40 x
  // 20.
  const AcGeMatrix3d toView = AcGeMatrix3d::alignCoordSys(centre, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                                          AcGeVector3d::kZAxis, centre, x, y, z)
                                  .inverse();
  AcDbExtents box(minPoint, maxPoint);
  box.transformBy(toView);
  m_view->setView(centre + z, centre, y, std::fabs(box.maxPoint().x - box.minPoint().x),
                  std::fabs(box.maxPoint().y - box.minPoint().y), AcGsView::kParallel);
  record->close();
  m_blockId = id;
  return Acad::eOk;
}

// Takes things down in the reverse of their dependence: contents, the view off its device, view
// and ghost model through the kernel, then the model and the device through the manager. Every
// pointer is cleared, so a second call, such as the destructor's, does nothing, and the other
// methods see a null view.
void RvGsViewer::clearAll() {
  if (m_view != nullptr) m_view->eraseAll();
  if (m_device != nullptr && m_view != nullptr) m_device->erase(m_view);
  if (m_kernel != nullptr) {
    m_kernel->deleteView(m_view);
    m_kernel->deleteModel(m_ghostModel);
    m_view = nullptr;
    m_ghostModel = nullptr;
    m_kernel = nullptr;
  }
  if (m_manager == nullptr) return;
  // Only a model that init created is destroyed here.
  if (m_model != nullptr && m_ownsModel != 0) m_manager->destroyAutoCADModel(m_model);
  m_model = nullptr;
  m_manager->destroyAutoCADDevice(m_device);
  m_device = nullptr;
  m_manager = nullptr;
}

// The ghost model holds aids such as the orbit circle; drawing contents and the rubber band go to
// the main model.
bool RvGsViewer::add(AcGiDrawable* drawable, bool toGhostModel) {
  if (m_view == nullptr) return false;
  return m_view->add(drawable, toGhostModel ? m_ghostModel : m_model);
}

void RvGsViewer::eraseAll() {
  if (m_view != nullptr) m_view->eraseAll();
}

void RvGsViewer::setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                         double fieldWidth, double fieldHeight, AcGsView::Projection projection) {
  if (m_view != nullptr) m_view->setView(position, target, upVector, fieldWidth, fieldHeight, projection);
}

// Without a view these return default points and vectors and a zero field, so zero is not proof of
// a real camera setting.
AcGePoint3d RvGsViewer::viewPosition() { return m_view != nullptr ? m_view->position() : AcGePoint3d(); }
AcGePoint3d RvGsViewer::viewTarget() { return m_view != nullptr ? m_view->target() : AcGePoint3d(); }
AcGeVector3d RvGsViewer::viewUpVector() { return m_view != nullptr ? m_view->upVector() : AcGeVector3d(); }
double RvGsViewer::fieldWidth() { return m_view != nullptr ? m_view->fieldWidth() : 0.0; }
double RvGsViewer::fieldHeight() { return m_view != nullptr ? m_view->fieldHeight() : 0.0; }

void RvGsViewer::orbit(double x, double y) {
  if (m_view != nullptr) m_view->orbit(x, y);
}

// Sets a plan view whatever the camera was before. The corners may come in any order: (30, 5) and
// (10, 15) give the centre (20, 10) and a field of 20 x 10.
void RvGsViewer::zoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
  if (m_view == nullptr) return;
  const AcGePoint3d centre = corner1 + 0.5 * (corner2 - corner1);
  m_view->setView(centre + AcGeVector3d(0, 0, 1), centre, AcGeVector3d::kYAxis, std::fabs(corner2.x - corner1.x),
                  std::fabs(corner2.y - corner1.y), AcGsView::kParallel);
  if (m_hWnd != nullptr) Invalidate(TRUE);
}

void RvGsViewer::setMode(RenderMode mode) {
  if (m_view == nullptr) return;
  // Starts from a default style, so the view's whole style is replaced; init changes just the type
  // of the existing one.
  AcGiVisualStyle style;
  style.type = mode;
  m_view->setVisualStyle(style);
}

AcGsView* RvGsViewer::cloneView(bool cloneViewParameters, bool cloneGeometry) {
  return m_view != nullptr ? m_view->clone(cloneViewParameters, cloneGeometry) : nullptr;
}

void RvGsViewer::invalidateView() {
  if (m_view != nullptr) m_view->invalidate();
}

void RvGsViewer::invalidateCachedViewportGeometry() {
  if (m_view != nullptr) m_view->invalidateCachedViewportGeometry();
}

void RvGsViewer::invalidateModel(AcGsModel::InvalidationHint hint) {
  if (m_model != nullptr) m_model->invalidate(hint);
}

void RvGsViewer::setBackgroundColor(AcGsColor color) {
  if (m_device != nullptr) m_device->setBackgroundColor(color);
}

void RvGsViewer::onSizeDevice(int width, int height) {
  if (m_device != nullptr) m_device->onSize(width, height);
}

// The count brackets the drawing, so code called from inside update can ask rvbsIsDrawPreview
// whether a viewer is drawing. An early return between the two calls would leave the count
// changed.
void RvGsViewer::updateView() {
  if (m_view == nullptr) return;
  incDrawPreviewCount();
  m_view->update();
  decDrawPreviewCount();
}

void RvGsViewer::updateDevice(AcGsDCRect* rect) {
  if (m_device == nullptr) return;
  incDrawPreviewCount();
  m_device->update(rect);
  decDrawPreviewCount();
}

void RvGsViewer::OnPaint() {
  incDrawPreviewCount();
  // Constructed even without a view: it validates the update region, and without that Windows
  // would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (m_view != nullptr) {
    m_view->invalidate();
    incDrawPreviewCount();
    m_view->update();
    decDrawPreviewCount();
  }
  decDrawPreviewCount();
}

void RvGsViewer::OnSize(UINT, int width, int height) {
  Default();
  if (m_device != nullptr) m_device->onSize(width, height);
}

// The outputs are written only when the active viewport's record opens; on false the caller's
// values stay.
bool RvGsViewer::getActiveViewPortInfo(double& height, double& width, AcGePoint3d& center, AcGeVector3d& viewDirection,
                                       double& twist, bool useViewCenter) {
  AcDbDatabase* db = rvgs_viewer::workingDatabase();
  if (db == nullptr) return false;
  AcDbViewportTable* table = nullptr;
  if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbViewportTableRecord* record = nullptr;
  const bool opened = table->getAt(u"*Active", record, AcDb::kForRead) == Acad::eOk;
  if (opened) {
    height = record->height();
    width = record->width();
    center = record->target();
    resbuf rb{};
    // The record's target is the fallback when VIEWCTR is not wanted or cannot be read.
    if (useViewCenter && acedGetVar(u"VIEWCTR", &rb) == RTNORM)
      center.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    viewDirection = record->viewDirection();
    twist = record->viewTwist();
    record->close();
  }
  table->close();
  return opened;
}

// Replaces the depth row so that z passes through unchanged. Inverting the result then takes a
// device point with z = 0 to the world plane z = 0 and not to some depth of the view volume. The
// view must exist; both callers test it first.
AcGeMatrix3d RvGsViewer::deviceMatrix() const {
  AcGeMatrix3d m = m_view->worldToDeviceMatrix();
  m.entry[2][0] = 0;
  m.entry[2][1] = 0;
  m.entry[2][2] = 1;
  m.entry[2][3] = 0;
  return m;
}

AcGePoint3d RvGsViewer::vcsToWcs(const CPoint& point) {
  if (m_view == nullptr) return AcGePoint3d();
  CRect client;
  if (m_hWnd != nullptr) GetClientRect(&client);
  // Device y grows upward. In a client area of 200 x 100 showing 100 x 50 around (10, 20), pixel
  // (110, 46) becomes device (110, 54) and world (15, 22, 0).
  AcGePoint3d device(point.x, client.bottom - point.y - client.top, 0);
  return device.transformBy(deviceMatrix().inverse());
}

// The inverse of vcsToWcs: the same map and the same flip of the window's downward y axis, rounded to the
// nearest pixel.
CPoint RvGsViewer::wcsToVcs(const AcGePoint3d& point) {
  if (m_view == nullptr) return CPoint(0, 0);
  CRect client;
  if (m_hWnd != nullptr) GetClientRect(&client);
  AcGePoint3d device = point;
  device.transformBy(deviceMatrix());
  return CPoint(int(std::lround(device.x)), int(client.bottom - client.top - std::lround(device.y)));
}

// A simpler conversion than vcsToWcs: it offsets the camera's position along the world's X and Y
// and ignores direction and up vector, so it fits a plan view with Y up.
AcGePoint3d RvGsViewer::getWCSPoint(const CPoint& point) {
  if (m_view == nullptr) return AcGePoint3d();
  AcGsDCRect r;
  m_view->getViewport(r);
  // Units per pixel from the shorter sides. A field of 100 x 50 and viewport maxima of 200 and 100
  // give 50 / 101 = 0.495, so the result differs slightly from vcsToWcs.
  const double u = std::min(m_view->fieldWidth(), m_view->fieldHeight()) / double(std::min(r.m_max.x, r.m_max.y) + 1);
  const AcGePoint3d p = m_view->position();
  return AcGePoint3d(p.x + double(point.x - (r.m_max.x - r.m_min.x) / 2) * u,
                     p.y - double(point.y - (r.m_max.y - r.m_min.y) / 2) * u, 0);
}

void RvGsViewer::showVisualAids(bool show) {
  if (m_view == nullptr) return;
  // Erasing first means that showing the circle twice still leaves one copy in the view.
  m_view->erase(&m_visualAids);
  if (!show) return;
  m_view->add(&m_visualAids, m_ghostModel);
  // subViewportDraw draws nothing until the aids know their view.
  m_visualAids.rvSetView(m_view);
}

// The mode is stored even without a view or a window. A running pick does not come through here:
// getPoint sets the mode directly.
void RvGsViewer::setMouseMode(eViewerMode mode) {
  showVisualAids(mode == eModeOrbit);
  if (m_hWnd != nullptr) Invalidate(TRUE);
  m_mode = mode;
}

// ---- interaction ----

// The menu's mode commands are mode changes: the orbit circle comes with orbit mode only.
void RvGsViewer::OnMenuGsPan() { setMouseMode(eModePan); }
void RvGsViewer::OnMenuGsZoom() { setMouseMode(eModeZoom); }
void RvGsViewer::OnMenuGsOrbit() { setMouseMode(eModeOrbit); }

// Stops the loop in getPoint through the shared flag and leaves the result for it. Outside a pick
// this has no lasting effect, because getPoint resets both fields when it starts.
void RvGsViewer::endPick(int result) {
  m_picking = 0;
  m_pickResult = result;
}

void RvGsViewer::OnGsEscape() { endPick(RTCAN); }

// Sees messages taken from the queue, such as those getPoint passes on. Sent ones go straight to
// OnKillFocus and OnDestroy, which end the pick with the same result.
BOOL RvGsViewer::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KILLFOCUS || msg->message == WM_DESTROY) endPick(RTERROR);
  return CWnd::PreTranslateMessage(msg);
}

void RvGsViewer::OnKillFocus(CWnd*) {
  endPick(RTERROR);
  Default();
}

void RvGsViewer::OnDestroy() {
  // A pick may be running further up the stack; its loop has to end once the window goes.
  endPick(RTERROR);
  CWnd::OnDestroy();
}

void RvGsViewer::OnKeyDown(UINT key, UINT, UINT) {
  Default();
  if (key == VK_ESCAPE && m_picking != 0) endPick(RTCAN);
}

BOOL RvGsViewer::OnSetCursor(CWnd*, UINT hitTest, UINT) {
  // The range test also guards the index into the cursor table.
  if (hitTest != HTCLIENT || m_mode < eModeSelect || m_mode > eModeOrbit) return BOOL(Default());
  // Hovering takes the keyboard focus, so that Escape reaches this window.
  SetFocus();
  ::SetCursor(::LoadCursorW(rvbsGetInstance(), MAKEINTRESOURCEW(rvgs_viewer::kModeCursors[m_mode])));
  return TRUE;
}

void RvGsViewer::OnLButtonDown(UINT, CPoint point) {
  // Stored before the mode is tested, because getPoint converts this point once its loop ends.
  m_lastPoint = point;
  if (m_mode == eModeSelect) {
    m_picking = 0;  // a running pick ends with its result RTNORM at this point
    return;
  }
  m_panning = m_mode == eModePan ? 1 : 0;
  m_zooming = m_mode == eModeZoom ? 1 : 0;
  m_orbiting = m_mode == eModeOrbit ? 1 : 0;
  // With the mouse captured, the drag goes on outside the window and the button's release still
  // arrives here.
  SetCapture();
}

void RvGsViewer::OnLButtonUp(UINT, CPoint) {
  m_zooming = m_orbiting = m_panning = 0;
  ::ReleaseCapture();
}

void RvGsViewer::OnMButtonDown(UINT, CPoint point) {
  SetCapture();
  ::SetCursor(::LoadCursorW(rvbsGetInstance(), MAKEINTRESOURCEW(rvgs_viewer::kModeCursors[eModePan])));
  m_panning = 1;
  m_lastPoint = point;
  if (m_mode != eModeOrbit) return;
  // The orbit circle is hidden while panning; OnMButtonUp brings it back.
  if (m_view != nullptr) m_view->erase(&m_visualAids);
  Invalidate(TRUE);
}

void RvGsViewer::OnMButtonUp(UINT, CPoint) {
  m_panning = 0;
  if (m_mode == eModeOrbit) {
    showVisualAids(true);
    Invalidate(TRUE);
  }
  ::ReleaseCapture();
}

void RvGsViewer::OnMouseMove(UINT, CPoint point) {
  if (m_view == nullptr) {
    Default();
    return;
  }
  if (m_picking != 0 && m_hasBasePoint != 0) updateRubberBand(vcsToWcs(point));
  if (m_panning != 0) {
    // The camera moves against the mouse so that the drawing follows it. From (100, 50) to (110,
    // 46) the vector is (-10, -4) pixels, which at 2 pixels a unit moves the camera 5 units left
    // and 2 down.
    AcGeVector3d d(m_lastPoint.x - point.x, point.y - m_lastPoint.y, 0);
    d.transformBy(m_view->viewingMatrix() * m_view->worldToDeviceMatrix().inverse());
    m_view->dolly(d);
  } else if (m_zooming != 0) {
    // Only downward movement zooms out; upward and purely sideways movement zooms in.
    m_view->zoom(point.y - m_lastPoint.y > 0 ? rvgs_viewer::kDragZoomOut : rvgs_viewer::kDragZoomIn);
  } else if (m_orbiting != 0) {
    orbitStep(m_lastPoint, point);
  } else {
    // With no drag running the last point stays that of the last button press, which a pick relies
    // on.
    return;
  }
  Invalidate(TRUE);
  // Each move is measured from the previous one, so the steps add up without counting any distance
  // twice.
  m_lastPoint = point;
}

// One step of the arcball from `from` to `to`: the rotation that takes one sphere point to the other,
// split into a roll to the axis, a tilt, the turn and the way back.
void RvGsViewer::orbitStep(const CPoint& from, const CPoint& to) {
  AcGsDCRect r;
  m_view->getViewport(r);
  const long w = r.m_max.x - r.m_min.x, h = r.m_max.y - r.m_min.y;
  const int cx = int(float(w + 1) * 0.5f + float(r.m_min.x));
  const int cy = int(float(h + 1) * 0.5f + float(r.m_min.y));
  const float radius = float(std::min(w, h) + 1) * rvgs_viewer::kArcballShare;
  const AcGeVector3d s0 = rvgs_viewer::arcballPoint(from, cx, cy, radius);
  const AcGeVector3d s1 = rvgs_viewer::arcballPoint(to, cx, cy, radius);
  // The axis of the turn, with the sine of its angle as length. For a drag from the centre 20
  // pixels to the right at radius 40.4 it is (0, 0.495, 0): roll 0, tilt pi and a turn of
  // asin(0.495), about 0.518 radians.
  const AcGeVector3d c = s0.crossProduct(s1);
  const double len = c.length();
  const double roll = std::atan2(c.x, c.y);
  // Equal points give a zero axis, and dividing by its length would yield NaN. The tilt is then
  // undone by its opposite and the turn is 0, so the camera stays.
  const double tilt = len != 0 ? std::acos(c.z / len) + rvgs_viewer::kHalfPi : rvgs_viewer::kHalfPi;
  // Rounding can push the length just above 1, where asin has no value.
  const double turn = std::asin(std::min(1.0, len));
  m_view->roll(roll);
  m_view->orbit(0, tilt);
  m_view->orbit(turn, 0);
  m_view->orbit(0, -tilt);
  m_view->roll(-roll);
}

BOOL RvGsViewer::OnMouseWheel(UINT, short delta, CPoint point) {
  if (m_view == nullptr) return TRUE;
  // Zooms before the rubber band is rebuilt, since the same pixel now stands for another world
  // point: 50 pixels right of the centre are 25 units before and 25 / 1.3, about 19.2, after.
  m_view->zoom(delta < 0 ? rvgs_viewer::kWheelZoomOut : rvgs_viewer::kWheelZoomIn);
  if (m_picking != 0 && m_hasBasePoint != 0) {
    // Wheel messages carry screen coordinates, unlike the other mouse messages.
    ScreenToClient(&point);
    updateRubberBand(vcsToWcs(point));
  }
  Invalidate(TRUE);
  return TRUE;
}

void RvGsViewer::OnRButtonDown(UINT, CPoint) {
  using namespace rvgs_viewer;
  RvBsCoreResources resources;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CMenu menu;
  if (!menu.LoadMenu(kMenuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (popup == nullptr) return;
  popup->DeleteMenu(kCmdRefresh, MF_BYCOMMAND);
  popup->EnableMenuItem(kCmdOrbit, m_orbitEnabled != 0 ? MF_ENABLED : MF_GRAYED);
  // Select and escape make sense only during a pick, so they are grey at other times.
  const UINT pickState = m_picking != 0 ? MF_ENABLED : MF_GRAYED;
  popup->EnableMenuItem(kCmdSelect, pickState);
  popup->EnableMenuItem(kCmdEscape, pickState);
  if (m_mode >= eModeSelect && m_mode <= eModeOrbit) popup->CheckMenuItem(kModeCommands[m_mode], MF_CHECKED);
  // The choice comes back as a WM_COMMAND to this window and runs through the message map; during
  // a pick the loop in getPoint dispatches it.
  popup->TrackPopupMenu(0, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

// Replaces the line on every cursor move. The viewer owns it, and dropRubberBand is the one place
// that deletes it.
void RvGsViewer::updateRubberBand(const AcGePoint3d& end) {
  dropRubberBand();
  if (m_view == nullptr) return;
  m_rubberBand = new AcDbLine(m_basePoint, end);
  m_rubberBand->setColorIndex(rvgs_viewer::kRubberBandColour);
  m_view->add(m_rubberBand, m_model);
}

void RvGsViewer::dropRubberBand() {
  if (m_rubberBand == nullptr) return;
  // The view must let go of the line before it is deleted.
  if (m_view != nullptr) m_view->erase(m_rubberBand);
  delete m_rubberBand;
  m_rubberBand = nullptr;
}

// Switches to select mode and returns at once: it waits for no click and leaves the argument
// alone.
int RvGsViewer::getPoint(AcGePoint2d&) {
  setMouseMode(eModeSelect);
  return 0;
}

// A modal pick: it confines the cursor to the client area, runs its own message loop until a
// handler clears m_picking, then restores the mode. A click yields RTNORM and the point, Escape or
// the menu RTCAN, lost focus, destruction or a failed read RTERROR; on anything but RTNORM the
// caller's point is unchanged.
int RvGsViewer::getPoint(AcGePoint3d& point, int centerCursor, AcGePoint3d* basePoint) {
  // Without a view no point can be converted.
  if (m_view == nullptr || m_hWnd == nullptr) return RTERROR;
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  if (!::ClipCursor(&client)) return RTERROR;
  CPoint cursor((client.left + client.right) / 2, (client.top + client.bottom) / 2);
  if (centerCursor != 0) {
    ::SetCursorPos(cursor.x, cursor.y);
  } else {
    ::GetCursorPos(&cursor);
  }
  const eViewerMode savedMode = m_mode;
  m_picking = 1;
  // Preset to success because a click merely clears m_picking; the other ways out overwrite it
  // through endPick.
  m_pickResult = RTNORM;
  m_mode = eModeSelect;
  dropRubberBand();
  m_hasBasePoint = basePoint != nullptr ? 1 : 0;
  if (basePoint != nullptr) {
    m_basePoint = *basePoint;
    // Both branches above leave the cursor in screen coordinates, while vcsToWcs expects client
    // ones. The band is thus visible before the first mouse move.
    ScreenToClient(&cursor);
    updateRubberBand(vcsToWcs(cursor));
  }
  // The viewer's own handlers run inside this loop. Input that runs out or a quit ends the pick.
  while (m_picking != 0) {
    MSG msg{};
    // No window filter: messages for the thread's other windows are dispatched too, so they keep
    // working during the pick.
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // WM_QUIT was taken from the queue here, so it is posted again for the outer message loop.
      if (got == 0) ::PostQuitMessage(int(msg.wParam));
      endPick(RTERROR);
      break;
    }
    if (msg.hwnd == m_hWnd && PreTranslateMessage(&msg)) continue;
    ::DispatchMessageW(&msg);
  }
  ::ClipCursor(nullptr);
  m_mode = savedMode;
  if (m_rubberBand != nullptr) {
    dropRubberBand();
    // The window may have been destroyed inside the loop.
    if (m_hWnd != nullptr) Invalidate(TRUE);
  }
  if (m_pickResult != RTNORM) return m_pickResult;
  point = vcsToWcs(m_lastPoint);
  return RTNORM;
}
