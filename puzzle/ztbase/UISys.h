#pragma once

#include <map>
#include <string>

#include "puzzle/ztbase/EventTriggerListener.h"
#include "puzzle/ztbase/IView.h"
#include "puzzle/ztbase/SysManager.h"

namespace ZTBASE {

struct UIConfig {
  static constexpr auto MainView = "MainView";
  static constexpr auto HomeView = "HomeView";
  static constexpr auto GameOverView = "GameOverView";
  static constexpr auto SettingView = "SettingView";
  static constexpr auto GuideView = "GuideView";
  static constexpr auto HowToPlayView = "HowToPlayView";
  static constexpr auto ReviveView = "ReviveView";
  static constexpr auto ShopView = "ShopView";
  static constexpr auto DetailsView = "DetailsView";
  static constexpr auto PassView = "PassView";
  static constexpr auto CircleGuideView = "CircleGuideView";
};

/// Opens the game's views by name.
class UISys : public SysBase {
 public:
  static constexpr auto kNormalLayer = "UIRoot";
  static constexpr auto kPopLayer = "PopUIRoot";

  [[nodiscard]] static UISys& Ins() { return SysManager::GetSys<UISys>(SysEnum::UISys); }

  /// Shows the view above the others of its layer. The first call makes it from the template "Prefabs/UI/<name>", and
  /// throws when that fails.
  template <std::derived_from<IView> T = IView>
  T& OpenView(const std::string& name, const IData* data, bool isPop) {
    return dynamic_cast<T&>(Open(name, data, isPop));
  }

  /// Null for a view that was never opened.
  template <std::derived_from<IView> T = IView>
  [[nodiscard]] T* GetView(const std::string& name) const {
    const auto found = m_IViews.find(name);
    return found == m_IViews.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
  }

  template <std::derived_from<IView> T = IView>
  void CloseView(const std::string& name) const {
    if (IView* view = GetView<T>(name)) view->Close();
  }

  [[nodiscard]] bool IsOpen(const std::string& name) const;
  /// Whether any pop-up is up: none of them lets play go on beneath it.
  [[nodiscard]] static bool IsAnyPopUpOpen();

  void ButtonClick(engine::Node& obj, EventTriggerListener::VoidDelegate callBack) const;

 private:
  IView& Open(const std::string& name, const IData* data, bool isPop);

  std::map<std::string, engine::Ref<IView>> m_IViews;
};

}  // namespace ZTBASE
