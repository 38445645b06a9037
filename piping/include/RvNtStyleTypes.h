#pragma once
// Codes of the piping module's style tree and of the objects its settings serve: the style types (each
// a folder of the tree under its key), the object kinds whose tables have a layer, and the operations
// that add network labels (each with its layer and label style in the settings).
namespace RvNt {

// The folders of the module's branch of the style tree; 0 is none.
enum StyleType : int {
  kStyleNone = 0,
  kStyleModuleRoot = 1,
  kStyleNetworkRoot = 10,
  kStyleNetworkObjectStyles = 20,
  kStyleNetworkLabelStyles = 30,
  kStyleNetworkLabelVertex = 31,
  kStyleNetworkLabelSegment = 32,
  kStyleNetworkLabelPointOn = 33,
  kStyleNetworkLabelCase = 34,
  kStyleNetworkLabelIntersection = 35,
  kStyleNetworkTableStyles = 50,
  kStyleNetworkTableEntity = 51,
  kStyleNetworkTableWell = 52,
  kStyleNetworkTableIntersectionPoints = 53,
  kStyleTrenchRoot = 300,
  kStyleTrenchTableStyles = 320,
  kStyleTrenchTableSegment = 321,
  kStyleTrenchTableDitch = 322,
  kStyleTrenchTableSummary = 323,
};

// The module's object kinds.
enum ObjectType : int {
  kObjectNetwork = 10,
  kObjectNetworkLabel = 20,
  kObjectTableNetworkEntity = 30,
  kObjectTableNetworkWell = 31,
  kObjectTableNetworkIntersectionPoints = 32,
};

// How network labels are added: each pair (one label, labels along the whole network) shares its layer
// and style in the settings.
enum AddLabelNetworkOperationType : int {
  kAddLabelNetworkType = 0,
  kAddLabelNetworkTypeMulti = 1,
  kAddLabelStation = 2,
  kAddLabelStationMulti = 3,
  kAddLabelVertex = 4,
  kAddLabelVertexMulti = 5,
  kAddLabelSegment = 6,
  kAddLabelSegmentMulti = 7,
  kAddLabelPointOn = 8,
  kAddLabelCase = 9,
  kAddLabelIntersection = 10,
};

}  // namespace RvNt
