#pragma once
// Helpers of the tests of the piping style tree: a drawing with the product storage, the style manager
// with its protected builders opened to the tests, and the tree below a folder written out line by line.
#include <string>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvNtStyleManager.h"

namespace rvntstyletest {

// The manager with the builders of the default styles and the table-node step reachable.
class OpenStyleManager : public RvNtStyleManager {
public:
  using RvNtStyleManager::createAdditionalNetworkLabelStyles;
  using RvNtStyleManager::createDefaultLabelStyleNetworkType;
  using RvNtStyleManager::createDefaultLabelStylePointOn;
  using RvNtStyleManager::createDefaultLabelStyleStationDouble;
  using RvNtStyleManager::createDefaultLabelStyleStationInteger;
  using RvNtStyleManager::createDefaultNetworkObjectStyle;
  using RvNtStyleManager::createDefaultTableStyleEntity;
  using RvNtStyleManager::createTableNodes;
};

// A drawing of the piping tests that holds the product's storage (the Styles node among it).
class StyleDrawingTest : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override;
  AcDbObjectId stylesRoot();
  OpenStyleManager manager;
};

// The folder and everything below it, one line each, indented by depth: a folder as
// "[key] caption" with " sorted", " data=N" (other than 0) and " storage" (its expression storage, owned by
// it) where they apply; any other entry as "key : class", with " (reference)" when not owned and
// " (name ...)" when a style's name differs from its key. A folder's key that differs from its entry's
// key shows as "[entry|key]".
std::vector<std::string> treeLines(const AcDbObjectId& folderId);

// The entry of the key in the folder; null when the folder does not open or lacks it.
AcDbObjectId entryIn(const AcDbObjectId& folderId, const CString& key);
// The keys of the folder's entries in their order.
std::vector<std::string> entryKeys(const AcDbObjectId& folderId);
// The handle the drawing gives its next new object: unchanged while nothing is made.
Adesk::UInt64 nextHandle(AcDbDatabase& db);

}  // namespace rvntstyletest
