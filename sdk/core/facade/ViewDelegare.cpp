/*
 * Carries a feature's reports to whoever opened it, through delegates that can wrap one another.
 * The forwarding wrappers hand every report except a close straight to the wrapped delegate. A
 * close first runs the wrapper's own list of destroy-backs; after that, one wrapper calls the
 * wrapped delegate itself, while the other leaves this to a destroy-back registered when it was
 * made.
 */
#include "sdk/core/facade/ViewDelegare.h"

#include <algorithm>

#include "sdk/framework/util/QBDebug.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr ColorType kChannel = ColorType::ViewDelegare;

std::string Describe(const std::vector<Balances>& awards) { return awards.empty() ? "" : ToJson(awards); }

}  // namespace

void ViewDelegare::OnDestroy(DismissReason dismissReason) {
  // A copy, since a destroy-back may change the list.
  for (const DestroyBack& cb : std::vector(onDesBack)) cb(dismissReason);
}

void ViewDelegare::RegistDestroyBack(DestroyBack cb) {
  const auto same = [&](const DestroyBack& listed) { return listed.SameAs(cb); };
  if (std::ranges::none_of(onDesBack, same)) onDesBack.push_back(std::move(cb));
}

void ViewDelegare::RemoveDestroyBack(const DestroyBack& cb) {
  std::erase_if(onDesBack, [&](const DestroyBack& listed) { return listed.SameAs(cb); });
}

std::shared_ptr<ViewDelegare> ViewDelegarePtr::operator->() const {
  return m_delegate ? m_delegate : std::make_shared<ViewDelegare>();
}

void ViewImp::OnFailed(ResultType failureReason) {
  QBDebug::LogFormat("ViewImp->监听:界面展示失败，reason={0}", kChannel, EnumName(failureReason));
}

void ViewImp::OnShow() { QBDebug::Log("ViewImp->监听：界面展示成功", kChannel); }

void ViewImp::OnOpen() { QBDebug::Log("ViewImp->监听：点击打开全屏界面", kChannel); }

void ViewImp::OnSettleCompleted(const std::vector<Balances>& awards) {
  QBDebug::LogFormat("ViewImp->监听：结算完成 奖励发送;{0}", kChannel, Describe(awards));
}

void ViewImp::OnDoubleCompleted(const std::vector<Balances>& awards) {
  QBDebug::LogFormat("ViewImp->监听：双倍奖励完成 奖励发送;{0}", kChannel, Describe(awards));
}

void ViewImp::OnDestroy(DismissReason dismissReason) {
  // The override must call the base, or destroy-backs registered on this delegate would not run.
  ViewDelegare::OnDestroy(dismissReason);
  QBDebug::LogFormat("ViewImp->监听：界面关闭销毁，reason={0}", kChannel, EnumName(dismissReason));
}

void ViewImp::OnInsFinish() { QBDebug::Log("ViewImp->监听：插屏关闭", kChannel); }

void ForwardingViewDelegare::OnFailed(ResultType failureReason) { mViewImp->OnFailed(failureReason); }

void ForwardingViewDelegare::OnShow() { mViewImp->OnShow(); }

void ForwardingViewDelegare::OnOpen() { mViewImp->OnOpen(); }

void ForwardingViewDelegare::OnSettleCompleted(const std::vector<Balances>& awards) {
  mViewImp->OnSettleCompleted(awards);
}

void ForwardingViewDelegare::OnDoubleCompleted(const std::vector<Balances>& awards) {
  mViewImp->OnDoubleCompleted(awards);
}

void ForwardingViewDelegare::OnInsFinish() { mViewImp->OnInsFinish(); }

ViewDelegarePtr TransferViewDelegare::Wrap(ViewDelegarePtr view) {
  return std::make_shared<TransferViewDelegare>(std::move(view));
}

void TransferViewDelegare::OnDestroy(DismissReason dismissReason) {
  ViewDelegare::OnDestroy(dismissReason);
  mViewImp->OnDestroy(dismissReason);
}

ViewDelegarePtr View_ViewImp::Wrap(ViewDelegarePtr viewDelegare, DestroyBack closed, PassOn passOn) {
  const auto wrapper = std::make_shared<View_ViewImp>(viewDelegare);
  // Captures the wrapped delegate and not `wrapper`: the wrapper owns this callback, so capturing
  // it would make a cycle that is never freed.
  wrapper->AddDestroyBack([host = std::move(viewDelegare), closed = std::move(closed), passOn](DismissReason reason) {
    const bool dismissed = reason == DismissReason::DeveloperClose || reason == DismissReason::UserClose;
    // With `Dismissals`, a `SettleComplete` skips the host and runs only `closed`, while a
    // `UserClose` reaches the host and then `closed`.
    if (dismissed || passOn == PassOn::EveryClose) host->OnDestroy(reason);
    closed(reason);
  });
  return wrapper;
}

}  // namespace Quobin::SDK
