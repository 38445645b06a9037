#pragma once
// RvDbNetworkLabel: a label writing values of one feature of a pipe network beside it: a vertex, a
// segment, a point on the network, a casing, or the crossing of the network with another network. The
// label framework draws it from its style; this class resolves the labelled feature while it draws.
//
// A label context (LayoutData) tells the static value, location and direction callbacks what they
// resolve; the callbacks are bound to it when a feature data is declared. A label's own context
// (layout_data) is filled by initLabelDraw and emptied by endLabelDraw; the network's vertex inscriptions
// and tooltips and the casing tooltip fill one of their own for a temporary label or a vertex, so that
// one label can be resolved while another is drawn. Value callbacks answer 1 with a value and 0 for no
// value.
//
// The labelled network lists its labels, and the crossing labels of other networks naming it, in its
// label set; a label leaves both lists when erased and joins them again when unerased.
#include "RvDbLabel.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class RvDbLabelStyle;
class RvDbNet;
class RvDbVertex;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

class RvDbNetworkLabel : public RvDbLabel {
public:
  ACRX_DECLARE_MEMBERS(RvDbNetworkLabel);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr double kNoValue = -1e20;

  enum LabelNetworkType : Adesk::UInt8 {
    kLabelVertex = 0,
    kLabelSegment = 1,
    kLabelPointOn = 2,
    kLabelCase = 3,
    kLabelIntersection = 4,
    // An object made for reading from a file.
    kLabelNone = 255,
  };

  // The locations the label styles offer: the insertion point of every kind, and the start, middle and
  // end of the labelled segment.
  static constexpr unsigned int kLocationInsertion = 1;
  static constexpr unsigned int kLocationSegmentStart = 20;
  static constexpr unsigned int kLocationSegmentMiddle = 21;
  static constexpr unsigned int kLocationSegmentEnd = 22;

  // What the callbacks read while one label (or a vertex without a label) is resolved.
  struct LayoutData {
    RvDbNetworkLabel* label = nullptr;
    // Open for read by the caller.
    RvDbNet* network = nullptr;
    // When set, the values are those of this vertex as a vertex label, on its owner network.
    const RvDbVertex* vertex = nullptr;
    // The crossing: the network whose pipe bottom is higher there, the other one, and their parameters
    // (the lower one kNoValue when no crossing was found).
    RvDbNet* upperNetwork = nullptr;
    RvDbNet* lowerNetwork = nullptr;
    double upperParam = 0.0;
    double lowerParam = 0.0;
    // The other network opened for read by initIntersectionLayoutData; closed by endLabelDraw.
    RvDbNet* otherOpened = nullptr;

    // Closes the opened other network and empties every field.
    void reset();
  };
  // The context of this label's own draw, from initLabelDraw to endLabelDraw.
  LayoutData layout_data;

  // Kind 255: the object the host reads a file into.
  RvDbNetworkLabel();
  // A segment (1) or point (2) label at the network parameter; another kind as given.
  RvDbNetworkLabel(LabelNetworkType kind, const AcDbObjectId& networkId, double param, const AcDbObjectId& styleId);
  // A vertex label at the vertex index.
  RvDbNetworkLabel(const AcDbObjectId& networkId, int vertexIndex, const AcDbObjectId& styleId);
  // A casing label on the casing's side line (the casing id negated for the line c0-c1) at its parameter.
  RvDbNetworkLabel(const AcDbObjectId& networkId, int casingIndex, double param, const AcDbObjectId& styleId);
  // A crossing label at the parameter of the crossing on the network and on the other network; standard
  // distance 0.
  RvDbNetworkLabel(const AcDbObjectId& networkId, const AcDbObjectId& otherNetworkId, double param, double otherParam,
                   const AcDbObjectId& styleId);
  // Copies the base label, the kind, the other network, its parameter and the standard distance.
  RvDbNetworkLabel(const RvDbNetworkLabel& other);
  RvDbNetworkLabel& operator=(const RvDbNetworkLabel& other);
  ~RvDbNetworkLabel() override;

  LabelNetworkType type() const;
  // The style type of the kind: 31 vertex to 35 crossing; 0 for none.
  int styleType() const;
  AcDbObjectId otherNetId() const;
  void setOtherNetId(const AcDbObjectId& id);
  double otherNetParam() const;
  void setOtherNetParam(double param);
  double deltaStandard() const;
  void setDeltaStandard(double distance);
  // The clear distance at the crossing: the upper pipe's bottom less the lower pipe's top, casings
  // included; kNoValue without a crossing or without the other network.
  double deltaCurrent();
  // True when the crossing violates the standard: no clear distance, one below the standard or below 0.
  bool isDeltaError();
  // Re-find the crossing after the labelled (other) network changed: the placement and the other
  // parameter move to the crossing nearest the label; without one the other parameter becomes kNoValue.
  // Crossing labels only.
  void updateLabelByObject(RvDbNet* network);
  void updateLabelByReference(RvDbNet* otherNetwork);
  // The crossing of the two networks' plan curves nearest (strictly) to the first network's point at the
  // parameter, and its parameters on both; false for no network, no crossing, or a parameter that
  // cannot be computed. The second parameter passed in is not used.
  static bool findIntesectionPoint(const RvDbNet* network, const RvDbNet* second, double param, double secondParam,
                                   AcGePoint2d& point, double& outParam, double& outSecondParam);

  bool gripInsertionVisibility() const override;
  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // The base label's record, version 1 (UInt32), the kind, the other network (soft pointer), its
  // parameter and the standard distance. The reader answers 301 for a newer version and takes a record
  // only whole; version 0 reads nothing more.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // ---- declarations: each empties the feature data, installs the callbacks bound to the context (null:
  // nothing is resolved, every callback answers as for an empty context), declares the kind's values
  // (the general network values first, but for crossings) and locations, and attaches the expression
  // storage of the kind's style type in the working drawing ----
  static void connectToLabelDataGeneral(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataVertex(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataSegment(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataPointOn(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataCase(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataIntersection(RvStFeatureData& data, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelDataGeneral(RvStFeatureData& data) const { connectToLabelDataGeneral(data, nullptr); }
  void connectToLabelStyleDataVertex(RvStFeatureData& data) const { connectToLabelStyleDataVertex(data, nullptr); }
  void connectToLabelStyleDataSegment(RvStFeatureData& data) const { connectToLabelStyleDataSegment(data, nullptr); }
  void connectToLabelStyleDataPointOn(RvStFeatureData& data) const { connectToLabelStyleDataPointOn(data, nullptr); }
  void connectToLabelStyleDataCase(RvStFeatureData& data) const { connectToLabelStyleDataCase(data, nullptr); }
  void connectToLabelStyleDataIntersection(RvStFeatureData& data) const {
    connectToLabelStyleDataIntersection(data, nullptr);
  }

  // ---- callbacks, of the context they are bound to ----
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);
  static int layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& id);

  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  void endLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  // layout_data bound to the style's layout for the drawing.
  std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle* style) override;
  // The crossing context of this label on the labelled network, in its own context or the one given: the
  // other network opened for read (kept until the context is reset) and the upper and lower networks by
  // their bottoms, the labelled network on a tie; no networks when the other network is missing or does
  // not open.
  void initIntersectionLayoutData(RvDbNet* network);
  void initIntersectionLayoutData(LayoutData& context, RvDbNet* network) const;

protected:
  // Refused with 87 while the labelled network's layer is locked; otherwise the label leaves (erasing) or
  // joins again (unerasing) its network's labels and the other network's references, unless the network
  // erases it with itself.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void connectToLabelStyle(RvDbLabelStyle* style) override;

private:
  struct Fields {
    Adesk::UInt8 kind = kLabelNone;
    AcDbObjectId otherNet;
    double otherNetParam = kNoValue;
    double deltaStandard = 0.0;
  };

  Fields mFields;
};

// The placement converter of casing labels (placement type 15) on a network: the point of the casing
// named by the element index (its line c0-c1 for a negative index) at the element parameter, or the
// parameter of the point; false for another entity or type and for a casing the network lacks.
bool rvntCaseConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction);
