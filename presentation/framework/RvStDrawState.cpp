#include "RvStDrawState.h"

#include <set>

namespace {
// The census of the process's draw states, so that a check can ask all of them; main thread only.
RvStDrawStateEntry* gFirstDrawState = nullptr;
}  // namespace

RvStDrawStateEntry::RvStDrawStateEntry(const char* owner) : mOwner(owner), mNext(gFirstDrawState) {
  if (mNext != nullptr) mNext->mPrevious = this;
  gFirstDrawState = this;
}

RvStDrawStateEntry::~RvStDrawStateEntry() {
  if (mPrevious != nullptr) mPrevious->mNext = mNext;
  else gFirstDrawState = mNext;
  if (mNext != nullptr) mNext->mPrevious = mPrevious;
}

std::vector<std::string> rvstDrawStatesHeld() {
  std::vector<std::string> held;
  for (const RvStDrawStateEntry* entry = gFirstDrawState; entry != nullptr; entry = entry->mNext)
    if (!entry->atRest()) held.emplace_back(entry->owner());
  return held;
}

std::vector<std::string> rvstDrawStateOwners() {
  std::set<std::string> owners;
  for (const RvStDrawStateEntry* entry = gFirstDrawState; entry != nullptr; entry = entry->mNext)
    owners.emplace(entry->owner());
  return {owners.begin(), owners.end()};
}

void rvstDrawStateCensus(std::vector<std::string>* held, std::vector<std::string>* owners) {
  if (held != nullptr) *held = rvstDrawStatesHeld();
  if (owners != nullptr) *owners = rvstDrawStateOwners();
}
