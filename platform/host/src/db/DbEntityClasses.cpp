// Registration of the standard entities.
#include "dbdim.h"
#include "dbelipse.h"
#include "dbfcf.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dblead.h"
#include "dbmleader.h"
#include "dbmline.h"
#include "dbmtext.h"
#include "dbminsert.h"
#include "dbpl.h"
#include "dbregion.h"
#include "dbspline.h"
#include "dbtable.h"
#include "dbwipeout.h"

void rvdbInitEntityClasses() {
  AcDbCurve::rxInit();
  AcDbLine::rxInit();
  AcDbArc::rxInit();
  AcDbCircle::rxInit();
  AcDbPolyline::rxInit();
  AcDbPoint::rxInit();
  AcDbRay::rxInit();
  AcDbXline::rxInit();
  AcDbFace::rxInit();
  AcDbText::rxInit();
  AcDbVertex::rxInit();
  AcDbSequenceEnd::rxInit();
  AcDb3dPolylineVertex::rxInit();
  AcDb3dPolyline::rxInit();
  AcDb2dVertex::rxInit();
  AcDb2dPolyline::rxInit();
  AcDbPolyFaceMeshVertex::rxInit();
  AcDbFaceRecord::rxInit();
  AcDbPolyFaceMesh::rxInit();
  AcDbPolygonMeshVertex::rxInit();
  AcDbPolygonMesh::rxInit();
  AcDbMText::rxInit();
  AcDbAttribute::rxInit();
  AcDbAttributeDefinition::rxInit();
  AcDbSolid::rxInit();
  AcDbTrace::rxInit();
  AcDbBlockReference::rxInit();
  AcDbHatch::rxInit();
  AcDbRegion::rxInit();
  AcDbEllipse::rxInit();
  AcDbSpline::rxInit();
  AcDbMInsertBlock::rxInit();
  AcDbWipeout::rxInit();
  AcDbDimension::rxInit();
  AcDbAlignedDimension::rxInit();
  AcDbRotatedDimension::rxInit();
  AcDbRadialDimension::rxInit();
  AcDbDiametricDimension::rxInit();
  AcDb2LineAngularDimension::rxInit();
  AcDb3PointAngularDimension::rxInit();
  AcDbOrdinateDimension::rxInit();
  AcDbArcDimension::rxInit();
  AcDbLeader::rxInit();
  AcDbMlineStyle::rxInit();
  AcDbMline::rxInit();
  AcDbMLeaderStyle::rxInit();
  AcDbMLeader::rxInit();
  AcDbFcf::rxInit();
  AcDbTableStyle::rxInit();
  AcDbTable::rxInit();
}
