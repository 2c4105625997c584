#pragma once

#include <string>

#include "puzzle/ui/LevelTime.h"

namespace HXGame {

/// The rules of the cash activity.
class DetailsView : public PausingView {
 public:
  void Init() override;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Button> m_CloseBtn;
  engine::Ref<engine::Text> m_Text;
  /// "{app}" in it stands for the app's name, "{start}" for the first day, and "{mail}" for the support's address.
  std::string detail;
};

}  // namespace HXGame
