#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "sdk/core/server/Currency.h"

namespace Quobin::SDK {

/// Why a feature did not open. `ServerNo`: it is not for this player; `UIAbstacle`: another view is in the way.
ENGINE_ENUM(ResultType, Unknown, NetError, TimeNotEnough, ServerNo, MaxLimit, NotInitialized, UIAbstacle, ConfigLimit)
/// Why a feature closed. `DeveloperClose`: the host closed it.
ENGINE_ENUM(DismissReason, SettleComplete, NetErr, DeveloperClose, UserClose, MaxLimit, Unknown)

/// What a feature tells whoever opened it.
class IViewDelegare {
 public:
  virtual ~IViewDelegare() = default;

  virtual void OnFailed(ResultType failureReason) = 0;
  virtual void OnShow() = 0;
  /// Its full-screen pop-up has opened.
  virtual void OnOpen() = 0;
  /// `awards` is empty when the round could not be settled.
  virtual void OnSettleCompleted(const std::vector<Balances>& awards) = 0;
  virtual void OnDoubleCompleted(const std::vector<Balances>& awards) = 0;
  virtual void OnDestroy(DismissReason dismissReason) = 0;
  /// An interstitial that it showed has closed.
  virtual void OnInsFinish() = 0;
};

/// The base of every delegate: override what you need.
class ViewDelegare : public IViewDelegare {
 public:
  using DestroyBack = engine::Callback<DismissReason>;

  void OnFailed(ResultType) override {}
  void OnShow() override {}
  void OnOpen() override {}
  void OnSettleCompleted(const std::vector<Balances>&) override {}
  void OnDoubleCompleted(const std::vector<Balances>&) override {}
  /// Runs the destroy-backs, which stay registered.
  void OnDestroy(DismissReason dismissReason) override;
  void OnInsFinish() override {}

  /// A `WhileAlive(&Class::Method)` is listed once however often it is registered. A destroy-back must not capture the
  /// delegate that holds it, or neither is ever freed.
  virtual void RegistDestroyBack(DestroyBack cb);
  virtual void RemoveDestroyBack(const DestroyBack& cb);

 private:
  std::vector<DestroyBack> onDesBack;
};

/// A shared delegate, or none. Calling through it is always safe: without a delegate nothing happens, and with one it
/// stays alive to the end of the call, even if the host answers by opening the feature again.
class ViewDelegarePtr {
 public:
  ViewDelegarePtr() = default;
  ViewDelegarePtr(std::nullptr_t) {}
  template <std::derived_from<ViewDelegare> T>
  ViewDelegarePtr(std::shared_ptr<T> delegate) : m_delegate(std::move(delegate)) {}

  std::shared_ptr<ViewDelegare> operator->() const;
  explicit operator bool() const { return m_delegate != nullptr; }
  bool operator==(const ViewDelegarePtr&) const = default;

 private:
  std::shared_ptr<ViewDelegare> m_delegate;
};

/// Only logs: for opening a feature whose outcome nobody waits for.
class ViewImp : public ViewDelegare {
 public:
  void OnFailed(ResultType failureReason) override;
  void OnShow() override;
  void OnOpen() override;
  void OnSettleCompleted(const std::vector<Balances>& awards) override;
  void OnDoubleCompleted(const std::vector<Balances>& awards) override;
  void OnDestroy(DismissReason dismissReason) override;
  void OnInsFinish() override;
};

/// Passes every report but the close on to the delegate that it wraps.
class ForwardingViewDelegare : public ViewDelegare {
 public:
  explicit ForwardingViewDelegare(ViewDelegarePtr view) : mViewImp(std::move(view)) {}

  void OnFailed(ResultType failureReason) override;
  void OnShow() override;
  void OnOpen() override;
  void OnSettleCompleted(const std::vector<Balances>& awards) override;
  void OnDoubleCompleted(const std::vector<Balances>& awards) override;
  void OnInsFinish() override;

 protected:
  ViewDelegarePtr mViewImp;
};

/// The facade's wrapper, which keeps a feature's destroy-backs off the host's own delegate.
class TransferViewDelegare : public ForwardingViewDelegare {
 public:
  using ForwardingViewDelegare::ForwardingViewDelegare;
  [[nodiscard]] static ViewDelegarePtr Wrap(ViewDelegarePtr view);

  /// Its own destroy-backs first, then the wrapped delegate.
  void OnDestroy(DismissReason dismissReason) override;
};

/// A reward controller's wrapper: a close reaches the wrapped delegate only through a destroy-back.
class View_ViewImp : public ForwardingViewDelegare {
 public:
  /// `Dismissals` are `DeveloperClose` and `UserClose`.
  enum class PassOn { EveryClose, Dismissals };

  using ForwardingViewDelegare::ForwardingViewDelegare;
  /// A wrapper with the usual destroy-back: it tells `viewDelegare` of the closes named, then calls `closed` for any.
  [[nodiscard]] static ViewDelegarePtr Wrap(ViewDelegarePtr viewDelegare, DestroyBack closed = {},
                                            PassOn passOn = PassOn::EveryClose);

  [[nodiscard]] const ViewDelegarePtr& ViewImp() const { return mViewImp; }
  void AddDestroyBack(DestroyBack cb) { RegistDestroyBack(std::move(cb)); }
};

}  // namespace Quobin::SDK
