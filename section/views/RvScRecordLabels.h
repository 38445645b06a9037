#pragma once
// The drawing of the labels of the placed records a section view lists (its alignment marks and
// projections).
#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvRsLabel.h"
#include "RvScLabelData.h"
#include "RvScRecordList.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "geblok2d.h"

namespace rvsclabels {

// The label of every visible, valid record inside the view whose label style opens and is shown, under the
// marker of generated labels; connect(record, data) declares the record's values into the style's feature
// data and sets the context for the record, to which the data are bound while its label draws. Without a
// draw nothing is drawn, but the data are connected all the same.
template <class Record, class Context, class Connect>
void drawRecordLabels(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const rvsclist::Records<Record>& records,
                      Context& context, Connect&& connect) {
  const RvRsLabel label;
  const AcGeBoundBlock2d bound = view->bound();
  for (const auto& record : records) {
    if (!record->visibility() || !record->isValid() || !bound.contains(record->position())) continue;
    RvDbLabelStyle* style = openLabelStyle(record->labelStyleId());
    if (style == nullptr) continue;
    if (style->visibility().value()) {
      if (worldDraw != nullptr) worldDraw->subEntityTraits().setSelectionMarker(kGeneratedLabelMarker);
      connect(*record, style->featureData());
      {
        const RvStLayoutBinding bound(style->featureData(), context);
        if (worldDraw != nullptr) label.drawLabel(worldDraw, style, view);
      }
      style->disconnectFeatureData();
    }
    style->close();
  }
}

}  // namespace rvsclabels
