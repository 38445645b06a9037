// Connections of a network's ends to other networks. A connection is kept by the other network's unique
// name and the id of the joining vertex there, not by object id, so that it survives copying and filing.
#include "RvDbConnector.h"
#include "RvDbNet.h"
#include "dbobjptr.h"

RvDbVertex* RvDbNet::endVertex(int atEnd) const {
  if (mVertices.empty()) return nullptr;
  return atEnd ? mVertices.back().get() : mVertices.front().get();
}

RvDbVertex* RvDbNet::connect(int atEnd, const AcDbObjectId& otherId, int vertexId) {
  assertWriteEnabled();
  if (end(atEnd).connected || otherId == objectId() || numVerts() < 2) return nullptr;
  // The other network's connector lists the join: opened for write, so that the change is recorded for
  // undo and its readers hear of it.
  AcDbObjectPointer<RvDbNet> other(otherId, AcDb::kForWrite);
  if (other.openStatus() != Acad::eOk) return nullptr;
  RvDbVertex* otherVertex = other->vertexById(vertexId);
  auto* connector = dynamic_cast<RvDbConnector*>(otherVertex);
  if (connector == nullptr || !otherVertex->isKindOf(RvDbVertex::kConnector)) return nullptr;
  ConnectionEnd& joined = end(atEnd);
  joined.connected = true;
  joined.name = other->uniqueName();
  joined.vertexId = vertexId;
  const int index = atEnd ? numVerts() - 1 : 0;
  changeTypeVertex(index, otherVertex->typeVertex());
  RvDbVertex* here = vertex(index);
  here->copyFrom(otherVertex);
  here->setVirtualMode(true);
  other->assertWriteEnabled();
  connector->addJoinedNet(uniqueName(), here->id());
  return here;
}

int RvDbNet::connect(int atEnd, const CString& otherUniqueName, int vertexId) {
  assertWriteEnabled();
  if (end(atEnd).connected || otherUniqueName.CompareNoCase(mUniqueName) == 0 || numVerts() < 2) return 0;
  ConnectionEnd& joined = end(atEnd);
  joined.connected = true;
  joined.name = otherUniqueName;
  joined.vertexId = vertexId;
  endVertex(atEnd)->setVirtualMode(true);
  return 1;
}

int RvDbNet::delConnect(int atEnd) {
  assertWriteEnabled();
  if (!end(atEnd).connected || numVerts() <= 1) return 0;
  end(atEnd).connected = false;
  endVertex(atEnd)->setVirtualMode(false);
  return 1;
}

int RvDbNet::isConnected(int atEnd) const {
  assertReadEnabled();
  return end(atEnd).connected ? 1 : 0;
}

int RvDbNet::getConnection(int atEnd, CString& name, int& vertexId) const {
  assertReadEnabled();
  const ConnectionEnd& joined = end(atEnd);
  if (!joined.connected) return 0;
  name = joined.name;
  vertexId = joined.vertexId;
  return 1;
}

RvDbVertex* RvDbNet::connectedVertex(const CString& otherUniqueName) const {
  assertReadEnabled();
  if (mStart.connected && mStart.name.CompareNoCase(otherUniqueName) == 0) return endVertex(0);
  if (mEnd.connected && mEnd.name.CompareNoCase(otherUniqueName) == 0) return endVertex(1);
  return nullptr;
}
