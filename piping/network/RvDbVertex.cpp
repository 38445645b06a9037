/*
 * Represents one vertex of a network: it keeps the vertex's inscription data, draws it and passes
 * position queries on to the network. Coordinates and elevation are not stored here; they are
 * fetched by index, and the index is found through the vertex id. Drawing and exploding share
 * draw2d and draw3d, so exploded entities follow the same display switches as the picture. The
 * class also gives the plain answers about kind and grips that a special vertex such as a shaft
 * can replace.
 */
#include "RvDbVertex.h"

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvGiWorldDraw.h"
#include "RvKernelTypes.h"
#include "RvNtDrawing.h"
#include "RvNtFiling.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "rvobServices.h"

// The scheme is created with the vertex and used further down without a null test, so a vertex
// must not be left without one.
RvDbVertex::RvDbVertex(RvDbNet* owner) : mOwnerNet(owner), mNodeScheme(std::make_unique<RvDbNodeScheme>(owner, this)) {}

// Defined here, where RvDbNodeScheme is complete, as the unique_ptr has to delete it.
RvDbVertex::~RvDbVertex() = default;

// The scheme keeps its own pointer to the network and looks up its position and colour there, so
// both have to change together.
void RvDbVertex::setOwnerNet(RvDbNet* owner) {
  mOwnerNet = owner;
  mNodeScheme->setOwnerNet(owner);
}

// The id is the key by which indexInNet finds the vertex. RvDbNet is told of it through a static
// call, which works for a vertex without a network too.
void RvDbVertex::setId(Adesk::Int32 id) {
  mId = id;
  RvDbNet::noteVertexId(id);
}

int RvDbVertex::numJoinNet() const { return 0; }

// Id, owner network and node scheme remain this vertex's own. The position is carried over only if
// both vertices are found in their networks. Returns 0 for null or for the vertex itself.
int RvDbVertex::copyFrom(RvDbVertex* other) {
  if (other == nullptr || other == this) return 0;
  mZRedTop = other->mZRedTop;
  mZBlackTop = other->mZBlackTop;
  mVectorInscription = other->mVectorInscription;
  mVirtualMode = other->mVirtualMode;
  mVertexNumber = other->mVertexNumber;
  mVertexNumberString = other->mVertexNumberString;
  // The other vertex's position is taken on its own network.
  if (other->indexInNet() >= 0) setCoordinate(other->coordinate2d());
  mTypeVertexNumber = other->typeVertexNumber();
  mDrawVertexNumber = other->mDrawVertexNumber;
  mActionRadius = other->mActionRadius;
  mColorIndex = other->mColorIndex;
  mInscriptionColorIndex = other->mInscriptionColorIndex;
  mPrefix = other->mPrefix;
  mDepthUnderPipe = other->depthUnderPipe();
  return 1;
}

int RvDbVertex::copyDrawingParam(RvDbVertex* other) {
  if (other == nullptr) return 0;
  mVectorInscription = other->mVectorInscription;
  mColorIndex = other->mColorIndex;
  mInscriptionColorIndex = other->mInscriptionColorIndex;
  return 1;
}

// ---- drawing ----

bool RvDbVertex::worldDraw(AcGiWorldDraw* draw) {
  if (draw == nullptr || mVirtualMode) return true;
  rvntdraw::drawByRegenType(
      draw, [&] { draw2d(draw); }, [&] { draw3d(draw); });
  return true;
}

bool RvDbVertex::draw2d(AcGiWorldDraw* draw) {
  if (mOwnerNet == nullptr) return true;
  // The number needs the network's switch and the vertex's own flag; the scheme needs a definition
  // and the network's switch. Neither depends on the other.
  if (mOwnerNet->isNumberShaftVisible() && mDrawVertexNumber) drawInscription(draw);
  if (mNodeScheme->isDefined() && mOwnerNet->isViewNodeScheme()) mNodeScheme->draw2d(draw);
  return true;
}

// The node scheme is left out here, as it has no 3D picture.
bool RvDbVertex::draw3d(AcGiWorldDraw* draw) {
  if (mOwnerNet != nullptr && mOwnerNet->isNumberShaftVisible() && mDrawVertexNumber) drawInscription(draw);
  return true;
}

// The drawing code runs against a capturing draw object that collects entities in place of showing
// them. It enters below worldDraw, so the test for virtual mode does not apply.
void RvDbVertex::captureDrawing(bool plan, AcArray<void*>& entities) {
  RvGiWorldDraw capture(mOwnerNet);
  if (plan) {
    draw2d(&capture);
  } else {
    draw3d(&capture);
  }
  capture.entityArray(entities);
}

Acad::ErrorStatus RvDbVertex::explode(AcArray<void*>& entities, int plan) {
  captureDrawing(plan != 0, entities);
  return Acad::eOk;
}

namespace {
// Extents whose corners lie closer than this are a single point.
constexpr double kVertexTextBoundEmpty = 1e-10;
// What a text with extents of a single point is measured as.
constexpr const char16_t* kVertexTextBoundStandIn = u"O";

bool vertexTextBoundIsPoint(const AcDbExtents& extents) {
  // The corner distance is used, so a flat text 5 wide and 0 high is not a point.
  return extents.minPoint().distanceTo(extents.maxPoint()) < kVertexTextBoundEmpty;
}

// The text's extents; a text that has contents but whose extents are a single point is measured as the
// stand-in letter, its contents put back. False when there are no extents to frame.
bool vertexTextBoundExtents(AcDbMText& text, AcDbExtents& extents) {
  if (text.getGeomExtents(extents) != Acad::eOk) return false;
  if (!vertexTextBoundIsPoint(extents)) return true;
  // A copy is needed, because setContents below replaces the string that contentsConst points to.
  const CString contents(text.contentsConst());
  if (contents.IsEmpty()) return false;
  text.setContents(kVertexTextBoundStandIn);
  const Acad::ErrorStatus es = text.getGeomExtents(extents);
  // Put back before the result is looked at, so the caller's text is unchanged even when measuring
  // failed.
  text.setContents(contents.GetString());
  return es == Acad::eOk && !vertexTextBoundIsPoint(extents);
}
}  // namespace

// Draws nothing when the text has no usable extents. The frame follows the x and y axes, so a
// rotated text gets the rectangle around it, not one turned with it.
void RvDbVertex::drawTextBound(AcDbMText* text, AcGiWorldDraw* draw) const {
  AcDbExtents extents;
  if (text == nullptr || draw == nullptr || !vertexTextBoundExtents(*text, extents)) return;
  const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
  AcDbPolyline frame(4);
  frame.addVertexAt(0, AcGePoint2d(low.x, low.y));
  frame.addVertexAt(1, AcGePoint2d(high.x, low.y));
  frame.addVertexAt(2, AcGePoint2d(high.x, high.y));
  frame.addVertexAt(3, AcGePoint2d(low.x, high.y));
  // Closing supplies the fourth side, so the first corner is not added again.
  frame.setClosed(Adesk::kTrue);
  frame.setElevation(low.z);
  draw->geometry().pline(frame);
}

// ---- grips ----

bool RvDbVertex::isNeedGripPoint() const { return false; }

bool RvDbVertex::isPointInside(const AcGePoint2d&) const { return false; }

// ---- checks ----

void RvDbVertex::assertReadEnabled() const {
  if (mOwnerNet != nullptr) mOwnerNet->assertReadEnabled();
}

void RvDbVertex::assertWriteEnabled() {
  if (mOwnerNet != nullptr) mOwnerNet->assertWriteEnabled();
}

double RvDbVertex::depthUnderPipe() const {
  assertReadEnabled();
  return mDepthUnderPipe;
}

void RvDbVertex::setDepthUnderPipe(double depth) {
  assertWriteEnabled();
  mDepthUnderPipe = depth;
}

// ---- kind ----

RvDbVertex::TypeVertex RvDbVertex::typeVertex() const { return kVertex; }

// A plain vertex is no shaft; RvDbNodeScheme asks this before casting and then keeps a block scale
// of 1.
bool RvDbVertex::isKindOf(TypeVertex kind) const { return kind == kVertex; }

bool RvDbVertex::isBreakEntity() const { return false; }

void RvDbVertex::setTypeVertexNumber(TypeVertexNumber type) { mTypeVertexNumber = type; }

RvDbVertex::TypeVertexNumber RvDbVertex::typeVertexNumber() const { return kNumberNone; }

// ---- position ----

int RvDbVertex::indexInNet() const {
  int index = -1;
  if (mOwnerNet == nullptr || !mOwnerNet->getVertexIndex(mId, index)) return -1;
  return index;
}

// Compares addresses and not ids, so it finds the vertex whatever its id is, at the cost of
// walking through the network.
int RvDbVertex::positionInNet() const {
  if (mOwnerNet == nullptr) return -1;
  for (int i = 0; i < mOwnerNet->numVerts(); ++i)
    if (mOwnerNet->vertex(i) == this) return i;
  return -1;
}

// A vertex outside a network gives (0, 0), the same as one at the origin; indexInNet tells the two
// apart.
AcGePoint2d RvDbVertex::coordinate2d() const {
  AcGePoint2d point(0.0, 0.0);
  const int index = indexInNet();
  if (index >= 0) mOwnerNet->getPointAt(index, point);
  return point;
}

AcGePoint3d RvDbVertex::coordinate3d() const {
  const int index = indexInNet();
  if (index < 0) return AcGePoint3d(0.0, 0.0, 0.0);
  AcGePoint2d plan;
  mOwnerNet->getPointAt(index, plan);
  double z = 0.0;
  mOwnerNet->getZInVertex(index, z);
  return AcGePoint3d(plan.x, plan.y, z);
}

// Without a network there is nowhere to store the point, and the call does nothing.
void RvDbVertex::setCoordinate(const AcGePoint2d& point) {
  const int index = indexInNet();
  if (index < 0) return;
  mOwnerNet->assertWriteEnabled();
  mOwnerNet->setPointAt(index, point);
}

// The z is dropped; elevation is set through setZInVertex.
void RvDbVertex::setCoordinate(const AcGePoint3d& point) { setCoordinate(AcGePoint2d(point.x, point.y)); }

int RvDbVertex::setZInVertex(double z) {
  const int index = indexInNet();
  return index < 0 ? 0 : mOwnerNet->setZInVertex(index, z);
}

// On 0 for a vertex outside a network, z is left as the caller set it.
int RvDbVertex::getZInVertex(double& z) const {
  const int index = indexInNet();
  return index < 0 ? 0 : mOwnerNet->getZInVertex(index, z);
}

// Whatever the segment, it joins at the vertex point itself.
AcGePoint3d RvDbVertex::pointConnectSegment(int) const { return coordinate3d(); }
