#pragma once
// RvDbLabeling: the base entity of every label: the label style it draws, the object it labels, an
// optional point marker drawn by a marker style and how a leader meets that marker. The styles keep
// back references to the labels that use them. It draws a layout at its composed place with one
// selection marker per component, and owns the records its subclasses hand to the host as the
// application data of their grips, with the callback that draws their images.
#include <memory>
#include <vector>

#include "RvDbEntity.h"
#include "acgi.h"
#include "dbgrip.h"
#include "gept2dar.h"
#include "gevec2d.h"

class AcDbLayerTableRecord;
class RvDbLabelStyle;
class RvRsLabelDraggedState;
class RvRsLabelLayout;

namespace RvSt {
// Where a leader meets the marker: at the label location, on the marker's extents, or on the extents
// only when the marker style says so.
enum MarkerLeaderAttachmentType : Adesk::UInt8 {
  kMarkerLeaderAtLocation = 0,
  kMarkerLeaderOnExtents = 1,
  kMarkerLeaderByMarkerStyle = 2,
};
// Visibility of one element of a label: hidden, as the label style says, or shown.
enum ElementVisibility : Adesk::UInt8 {
  kElementHidden = 0,
  kElementByStyle = 1,
  kElementShown = 2,
};
}  // namespace RvSt

// The application data of one grip of a label: what the grip does, the direction its image points and,
// for the label grip, the vector from the grip back to the label's location.
struct RvDbLabelingGrip {
  int kind = 0;
  AcGeVector2d direction{1.0, 0.0};
  AcGeVector2d back{0.0, 0.0};
};

class RvDbLabeling : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbLabeling);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 44;

  RvDbLabeling();
  RvDbLabeling(const AcDbObjectId& styleId, const AcDbObjectId& labeledObject);
  // With a marker style: use marker on.
  RvDbLabeling(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcDbObjectId& labeledObject);
  ~RvDbLabeling() override;
  RvDbLabeling(const RvDbLabeling&) = delete;
  // Style and marker style through their setters (the references move), then the labelled object, use
  // marker, leader attachment and the parent-erase mark.
  RvDbLabeling& operator=(const RvDbLabeling& other);

  AcDbObjectId styleId() const override;
  // Leaves the old style's references and joins the new one's.
  void setStyleId(const AcDbObjectId& id);
  bool useMarker() const;
  void setUseMarker(bool use);
  AcDbObjectId markerStyleId() const;
  void setMarkerStyleId(const AcDbObjectId& id);
  RvSt::MarkerLeaderAttachmentType markerLeaderAttachment() const;
  void setMarkerLeaderAttachment(RvSt::MarkerLeaderAttachmentType attachment);
  AcDbObjectId labeledObject() const;
  void setLabeledObject(const AcDbObjectId& id);

  // The parent-erase mark: an owner that erases or unerases its own labels raises it on each label
  // around that erase, so that the label's erase handling leaves the owner's lists alone. Not filed.
  bool isParentErase() const;
  void setParentErase(bool parentErase);

  virtual AcGePoint3d markerPosition() const;
  virtual double markerAngle() const;
  virtual CString labelTypeName() const;
  // Enter (leave) the reference lists of the label style and, with use marker on, the marker style;
  // false as soon as a style does not open.
  virtual bool appendStyleReferences() const;
  virtual bool removeStyleReferences() const;

  // Draws the marker and every component of the layout for the labelled object: one selection marker
  // for all (oneMarker non-zero) or firstMarker + i for component i. nextMarker, when given, receives
  // the marker after the last one used; markerCovered the box the marker covered (empty without one).
  Acad::ErrorStatus drawLabelDefault(AcGiWorldDraw* worldDraw, const RvRsLabelLayout& layout, AcDbEntity* labelled,
                                     int firstMarker, int oneMarker, int* nextMarker,
                                     AcDbExtents* markerCovered = nullptr) const;
  // The same for the layout of a label style; the first text component of the layout is marked the
  // first text and every later one unmarked before drawing. A null style draws nothing.
  Acad::ErrorStatus drawLabelDefault(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled,
                                     int firstMarker, int oneMarker, int* nextMarker,
                                     AcDbExtents* markerCovered = nullptr) const;

  // The leader of a dragged label from the first point (with its arrow) to the last, with the
  // indent before the last point when indentVisibility is not hidden; the angle turns the indent (radians,
  // current user system). Colour, linetype and lineweight are the dragged leader's, resolved for the
  // layer and the reference entity; useScale applies the drawing's output scale to the indent.
  Acad::ErrorStatus drawLabelLeaderLine(AcGiWorldDraw* worldDraw, RvRsLabelDraggedState& dragged, bool useScale,
                                        const AcDbEntity* reference, const AcGePoint2dArray& points, double angle,
                                        RvSt::ElementVisibility indentVisibility,
                                        const AcDbLayerTableRecord* layer) const;
  // A dragged label: the texts of the style stacked beside the last point (the dragged position) with
  // the dragged state's height, justification and traits, the other components as composed, and the
  // shelf line under the texts. Texts that build no text drop out and take no selection marker. With the
  // dragged state's draw-as-composed the default drawing runs instead. A null style draws nothing. The box
  // the marker covered becomes *markerCovered when given, for the leader to end on.
  Acad::ErrorStatus drawLabelDragged(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, const AcDbEntity* reference,
                                     const AcGePoint2dArray& points, RvSt::ElementVisibility shelfVisibility,
                                     double textAngle, int firstMarker, const AcDbLayerTableRecord* layer,
                                     int oneMarker, int* nextMarker, AcDbExtents* markerCovered = nullptr) const;
  // The same with the dragged state and the scale switch of a label style; a null style draws nothing.
  Acad::ErrorStatus drawLabelLeaderLine(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, const AcDbEntity* reference,
                                        const AcGePoint2dArray& points, double angle,
                                        RvSt::ElementVisibility indentVisibility,
                                        const AcDbLayerTableRecord* layer) const;

  int gripRecordCount() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subGripStatus(AcDb::GripStat status) override;
  // Subclasses publish their values into the style's feature data before it draws; nothing here.
  virtual void connectToLabelStyle(RvDbLabelStyle* style);

  // A new grip record owned by the entity until the host drops its grips.
  RvDbLabelingGrip* newGripRecord(int kind, const AcGeVector2d& direction) const;

  // The image of a grip whose application data is a grip record; false for kinds without an image.
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);

private:
  void moveStyleReference(AcDbObjectId& stored, const AcDbObjectId& id);
  // The marker of the marker style, the box it covered in *covered when given.
  void drawMarker(AcGiWorldDraw* worldDraw, AcDbExtents* covered = nullptr) const;
  // The dragged leader's colour, linetype and lineweight, resolved for the layer and the reference.
  static void setLeaderTraits(AcGiWorldDraw* worldDraw, RvRsLabelDraggedState& dragged,
                              const AcDbLayerTableRecord* layer, const AcDbEntity* reference);

  AcDbObjectId mStyleId;
  AcDbObjectId mLabeledObject;
  bool mUseMarker = false;
  AcDbObjectId mMarkerStyleId;
  Adesk::UInt8 mMarkerLeaderAttachment = RvSt::kMarkerLeaderByMarkerStyle;
  Adesk::UInt8 mParentErase = 0;
  // Made while the host asks for grip points (a read-only query), freed when it drops the grips.
  mutable std::vector<std::unique_ptr<RvDbLabelingGrip>> mGripRecords;
};
