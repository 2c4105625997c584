#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::View {

class BaseController;

/// A feature's data, owned by its controller.
class BaseModel : public engine::Object {
 public:
  virtual void SetController(BaseController& c) { controller = &c; }
  virtual void Dispose() {}

  BaseController* controller = nullptr;
};

/// A model that is reached as `T::Inst()` once its controller has made it.
template <class T>
class SharedModel : public BaseModel {
 public:
  static T& Inst() { return *engine::Instance<T>(); }

  void SetController(BaseController& c) override {
    BaseModel::SetController(c);
    engine::Instance<T>() = static_cast<T*>(this);
  }
};

}  // namespace Quobin::SDK::View
