#pragma once

#include "sdk/framework/view/BaseWidget.h"

namespace Quobin::SDK {

class RaffleRuleWidget : public BaseWidget {
 public:
  using BaseWidget::Show;
  void Show(const std::string& app, const std::string& mail);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnCloseBtn_Click() { Hide(); }
  void OnContactBtn_Click();

  engine::Ref<engine::Text> mContent, mMail;
  engine::Ref<engine::Button> mCloseBtn, mContactBtn;
  /// The template's text, with {0} for the app's name and {1} for the address.
  std::string tex;
};

}  // namespace Quobin::SDK
