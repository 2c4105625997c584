#pragma once

#include "sdk/activities/fragment/FragmentPanel.h"

namespace Quobin::SDK {

/// The activity's rules, and the way to the customer service.
class DetailView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;
  void _RefreshData(const IData& data) override;

 private:
  engine::Ref<engine::Text> m_Texts, m_Email;
  engine::Ref<engine::Node> m_content, m_Enter, m_Close;
  DetailData m_DetailData;
};

}  // namespace Quobin::SDK
