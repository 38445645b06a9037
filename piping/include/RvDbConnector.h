#pragma once
// RvDbConnector: a network vertex at which other networks join (kind 1), and the base of the wells, the
// dock and the lamp. It lists the networks joined at it, each with the id of the vertex that stands for
// the connector in the joining network and the offset, projection and elevation of the joining pipe,
// and keeps an offset and a projection of its own network's pipe on each side. A connector in virtual
// mode (the copy that stands for a connector inside a joining network) takes no joins.
#include <vector>

#include "RvDbVertex.h"
#include "gedblar.h"
#include "geintarr.h"

class RvDbConnector : public RvDbVertex {
public:
  static constexpr Adesk::Int16 kConnectorVersion = 1;

  explicit RvDbConnector(RvDbNet* owner);
  ~RvDbConnector() override;

  int numJoinNet() const override;
  // The vertex data, then, from another connector, its own-network values and its joins (with join
  // elevations 0).
  int copyFrom(RvDbVertex* other) override;
  int copyDrawingParam(RvDbVertex* other) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  TypeVertex typeVertex() const override { return kConnector; }
  bool isKindOf(TypeVertex kind) const override { return kind == kConnector || kind == kVertex; }
  // The stored numbering type.
  TypeVertexNumber typeVertexNumber() const override { return storedTypeVertexNumber(); }

  // Appends a join with offset and projection 0 and the lowest pipe elevation at the vertex; 0 in
  // virtual mode.
  int addJoinedNet(const CString& name, int vertexId);
  // 0 in virtual mode or for an index outside the list.
  int getJoinedNet(int index, CString& name, int& vertexId) const;
  // Index of the first join with the name (letter case counts) and id; -1 and 0 when none, 0 (index
  // untouched) in virtual mode.
  int getJoinIndex(const CString& name, int vertexId, int& index) const;
  // Removes the first join with the name; 0 in virtual mode or when there is none.
  int delJoinedNet(const CString& name);
  // Removes the join at the index (also in virtual mode).
  int delJoinedNet(int index);
  // Per-join values: setters refuse (0) and getters answer 0.0 for an index outside the list.
  int setJoinOffset(int index, double offset);
  double joinOffset(int index) const;
  // Refused in virtual mode too.
  int setJoinProjection(int index, double projection);
  double joinProjection(int index) const;
  int setElevationJoinSegment(int index, double elevation);
  // 0.0 in virtual mode too.
  double elevationJoinSegment(int index) const;
  // Own-network pipe values: outgoing segment for a non-zero flag, incoming for 0.
  void setOffsetSegment(int outgoing, double offset);
  double offsetSegment(int outgoing) const;
  void setProjectionSegment(int outgoing, double projection);
  double projectionSegment(int outgoing) const;
  Adesk::Int16 versionRvDbConnector() const { return mConnectorVersion; }

protected:
  // Sets the four own-network values to 0.
  void clearSegmentValues();

private:
  bool isJoinIndex(int index) const { return index >= 0 && index < numJoinNet(); }
  void removeJoinAt(int index);

  std::vector<CString> mJoinedNames;
  AcGeIntArray mJoinedIds;
  AcGeDoubleArray mJoinOffsets;
  AcGeDoubleArray mJoinProjections;
  AcGeDoubleArray mJoinElevations;
  double mOffsetOut = 0.0;
  double mOffsetIn = 0.0;
  double mProjectionOut = 0.0;
  double mProjectionIn = 0.0;
  Adesk::Int16 mConnectorVersion = kConnectorVersion;
};
