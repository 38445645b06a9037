// The piping module's database reactor: style references of appended networks and the upkeep of network
// labels when networks and labels change.
#include "RvNtDatabaseReactor.h"

#include <algorithm>

#include "RvDbNet.h"
#include "RvDbNetworkLabel.h"
#include "RvDbNetworkLabelSet.h"
#include "RvUtAutoReset.h"
#include "dbobjptr.h"

namespace {
// Module-wide, on the host's one object-model thread.
bool gNetworkReactorActive = true;
bool gNetworkLabelReactorActive = true;

// Brings each label of the list that opens to the network; ids that do not open are skipped.
template <class Update>
void updateNetworkLabels(const AcDbObjectIdArray& ids, Update update) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<RvDbNetworkLabel> label(ids[i], AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk) update(*label.object());
  }
}

void updateLabelsOfNetwork(RvDbNet& network) {
  // The labels' own modifications must not re-find the crossing they were just given; the switch is on
  // again afterwards, whatever it was before.
  const RvUtAutoReset<bool> silence(gNetworkLabelReactorActive, false, true);
  // Copies: updating a label may change the network's lists.
  const AcDbObjectIdArray labels = network.labelSet().getLabelsArray();
  const AcDbObjectIdArray references = network.labelSet().getReferencesArray();
  updateNetworkLabels(labels, [&](RvDbNetworkLabel& label) { label.updateLabelByObject(&network); });
  updateNetworkLabels(references, [&](RvDbNetworkLabel& label) { label.updateLabelByReference(&network); });
}

void updateLabelOnItsNetwork(RvDbNetworkLabel& label) {
  if (label.upgradeOpen() != Acad::eOk) return;
  AcDbObjectPointer<RvDbNet> network(label.labeledObject(), AcDb::kForRead);
  if (network.openStatus() == Acad::eOk) label.updateLabelByObject(network.object());
}
}  // namespace

int rvntIsNetworkRactorActive() { return gNetworkReactorActive ? 1 : 0; }
void rvntSetNetworkRactorActive(int active) { gNetworkReactorActive = active != 0; }
int rvntIsNetworkLabelRactorActive() { return gNetworkLabelReactorActive ? 1 : 0; }
void rvntSetNetworkLabelRactorActive(int active) { gNetworkLabelReactorActive = active != 0; }

RvNtDatabaseReactor::~RvNtDatabaseReactor() {
  while (!mDatabases.empty()) detach(mDatabases.back());
}

void RvNtDatabaseReactor::attach(AcDbDatabase* database) {
  if (database == nullptr || isAttached(database)) return;
  database->addReactor(this);
  mDatabases.push_back(database);
}

void RvNtDatabaseReactor::detach(AcDbDatabase* database) {
  auto it = std::find(mDatabases.begin(), mDatabases.end(), database);
  if (it == mDatabases.end()) return;
  mDatabases.erase(it);
  database->removeReactor(this);
}

bool RvNtDatabaseReactor::isAttached(const AcDbDatabase* database) const {
  return std::find(mDatabases.begin(), mDatabases.end(), database) != mDatabases.end();
}

void RvNtDatabaseReactor::goodbye(const AcDbDatabase* database) {
  mDatabases.erase(std::remove(mDatabases.begin(), mDatabases.end(), database), mDatabases.end());
}

void RvNtDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* object) {
  // Derived network classes are networks too; the switches do not apply.
  if (RvDbNet* network = RvDbNet::cast(const_cast<AcDbObject*>(object))) network->appendStyleReferences();
}

void RvNtDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  if (!gNetworkReactorActive || object == nullptr || object->isErased()) return;
  AcDbObject* modified = const_cast<AcDbObject*>(object);
  if (modified->isA() == RvDbNet::desc()) {
    updateLabelsOfNetwork(*static_cast<RvDbNet*>(modified));
  } else if (modified->isA() == RvDbNetworkLabel::desc() && gNetworkLabelReactorActive) {
    updateLabelOnItsNetwork(*static_cast<RvDbNetworkLabel*>(modified));
  }
}
