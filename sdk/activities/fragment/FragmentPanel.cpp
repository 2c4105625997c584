/*
 * Shows a panel with its data, and wires buttons so that the click sound plays before their
 * handler runs.
 */
#include "sdk/activities/fragment/FragmentPanel.h"

#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

Action WithClick(Action handler) {
  // The closure owns the handler, since a click comes long after the binding call has returned.
  return [handler = std::move(handler)] {
    QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
    handler();
  };
}

}  // namespace

void FragmentPanel::Present(const IData& data) {
  _Show();
  _RefreshData(data);
}

void FragmentPanel::BindButton(const Ref<Node>& button, Action handler) {
  ButtonClickHelper::AddClickEvent(button, WithClick(std::move(handler)));
}

void FragmentPanel::BindSheetButton(const Ref<Node>& button, Action handler) {
  ButtonClickHelper::AddOnlyClickEvent(button, WithClick(std::move(handler)));
}

}  // namespace Quobin::SDK
