// The edge subentities of the styled bases: paths from the markers, the answers at a marker and at a
// path, and the markers emptied by every drag status.
#include <vector>

#include "../PresentationTestObjects.h"

namespace {

class StyledSubentity : public PresentationTest {};

// The markers' edge paths of an entity in the drawing after appending the markers.
template <class T>
std::vector<AcDbFullSubentPath> edgePathsAfter(AcDbDatabase& db, const std::vector<int>& markers) {
  const AcDbObjectId id = appendEntity(db, new T());
  Opened<T> object(id);
  for (int marker : markers) object->gsMarkerAppend(marker);
  AcArray<AcDbFullSubentPath> paths;
  object->gsMarkerSubentPaths(paths);
  return std::vector<AcDbFullSubentPath>(paths.begin(), paths.end());
}

// The expected paths ignore zero and positive markers: with no negative marker the answer is a
// single edge of index 0, so {}, {5} and {0, 5} all give {0}. Each negative marker gives an edge
// whose index is the marker itself, sign kept and in the order appended, so {-3, -4} gives -3 and
// then -4.
template <class T>
void markerPathsFollowTheRules(AcDbDatabase& db) {
  struct Case {
    std::vector<int> markers;
    std::vector<int> indexes;
  } cases[] = {
      {{}, {0}},
      {{5}, {0}},
      {{0, 5}, {0}},
      {{-3, -4}, {-3, -4}},
  };
  for (const Case& c : cases) {
    const std::vector<AcDbFullSubentPath> paths = edgePathsAfter<T>(db, c.markers);
    // A wrong size must stop here, because the loop indexes c.indexes by the position in paths.
    // The ASSERT leaves only this helper, so the test still runs the next entity class.
    ASSERT_EQ(paths.size(), c.indexes.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(paths[i].subentId().type(), AcDb::kEdgeSubentType);
      EXPECT_EQ(paths[i].subentId().index(), c.indexes[i]);
      ASSERT_EQ(paths[i].objectIds().length(), 1);
      EXPECT_FALSE(paths[i].objectIds()[0].isNull());
    }
  }
}

template <class T>
void answersAtMarkersAndPaths(AcDbDatabase& db) {
  const AcDbObjectId id = appendEntity(db, new T());
  Opened<T> object(id);
  struct Case {
    AcDb::SubentType type;
    Adesk::GsMarker marker;
    Acad::ErrorStatus status;
  } cases[] = {
      {AcDb::kEdgeSubentType, 7, Acad::eOk},
      {AcDb::kEdgeSubentType, -7, Acad::eOk},
      {AcDb::kEdgeSubentType, 0, Acad::eInvalidInput},
      {AcDb::kFaceSubentType, 7, Acad::eInvalidInput},
      {AcDb::kVertexSubentType, 7, Acad::eInvalidInput},
  };
  for (const Case& c : cases) {
    // Both outputs start with values that a right answer cannot have, -1 and a non-null address,
    // so a refusal that leaves them alone fails the checks for 0 and null.
    int count = -1;
    AcDbFullSubentPath* paths = reinterpret_cast<AcDbFullSubentPath*>(&count);
    EXPECT_EQ(object->getSubentPathsAtGsMarker(c.type, c.marker, AcGePoint3d(), AcGeMatrix3d(), count, paths),
              c.status);
    if (c.status != Acad::eOk) {
      EXPECT_EQ(count, 0);
      EXPECT_EQ(paths, nullptr);
      continue;
    }
    ASSERT_EQ(count, 1);
    EXPECT_EQ(paths[0], AcDbFullSubentPath(id, AcDb::kEdgeSubentType, c.marker));
    // The array answered on success belongs to the caller.
    delete[] paths;
  }
  AcArray<Adesk::GsMarker> markers;
  // One array serves all three calls: each success appends its marker and the refused vertex adds
  // none, so the closing {9, -4} checks both.
  EXPECT_EQ(object->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kEdgeSubentType, 9), markers), Acad::eOk);
  EXPECT_EQ(object->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kEdgeSubentType, -4), markers), Acad::eOk);
  EXPECT_EQ(object->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kVertexSubentType, 3), markers),
            Acad::eWrongSubentityType);
  EXPECT_EQ(markers, AcArray<Adesk::GsMarker>({9, -4}));
}

template <class T>
void dragStatusEmptiesTheMarkers(AcDbDatabase& db) {
  for (AcDb::DragStat status : {AcDb::kDragStart, AcDb::kDragEnd, AcDb::kDragAbort}) {
    const AcDbObjectId id = appendEntity(db, new T());
    {
      // The companions are set in a scope of their own, so this write open ends before the entity
      // is opened again below.
      Opened<T> object(id, AcDb::kForWrite);
      object->setMarkerCompanions(AcArray<Adesk::Int32>({1, 2}));
    }
    Opened<T> object(id);
    object->gsMarkerAppend(-3);
    object->gsMarkerAppend(-4);
    // The virtual call through the base class reaches the behaviour of T. Every status gets a
    // fresh entity with markers and companions, so none can pass on what an earlier status
    // emptied.
    static_cast<AcDbEntity*>(object.object)->dragStatus(status);
    EXPECT_EQ(object->gsMarkerCount(), 0) << status;
    EXPECT_TRUE(object->markerCompanions().isEmpty()) << status;
  }
}

}  // namespace

TEST_F(StyledSubentity, MarkerPathsAreOneEdgePerNegativeMarkerElseEdgeZero) {
  markerPathsFollowTheRules<RvTestEntity>(db);
  markerPathsFollowTheRules<RvTestCurve>(db);
}

TEST_F(StyledSubentity, AnEdgeAtANonZeroMarkerAndTheMarkerOfAnEdge) {
  answersAtMarkersAndPaths<RvTestEntity>(db);
  answersAtMarkersAndPaths<RvTestCurve>(db);
}

TEST_F(StyledSubentity, EveryDragStatusEmptiesTheMarkersAndCompanions) {
  dragStatusEmptiesTheMarkers<RvTestEntity>(db);
  dragStatusEmptiesTheMarkers<RvTestCurve>(db);
}
