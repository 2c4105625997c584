#pragma once

#include <string>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A task in either activity's list.
class TaskRow : public engine::Component {
 public:
  /// A listener that is a member function is listed once, however often the row is filled.
  void AddTaskBtnListener(const engine::Callback<const std::string&>& listener);
  [[nodiscard]] bool IsFinished() const { return m_finished; }

  std::string ID;

 protected:
  struct Content {
    std::string id, title;
    int count = 0, target = 0;
    bool disabled = false, finished = false;
  };
  /// The button's faces, as sprite names in `folder`.
  struct Faces {
    const char *folder, *share, *shareDisabled;
  };

  void Draw(const Content& task, const Faces& faces);

 private:
  void OnCreate() override;
  void TaskBtnOnClick();

  engine::Ref<engine::Text> m_TaskName, m_TaskCount;
  engine::Ref<engine::Button> m_TaskButton;
  engine::Ref<engine::Image> m_TaskButtonImage, m_icon, m_bar;
  engine::Signal<const std::string&> m_TaskBtnCallback;
  bool m_finished = false;
};

}  // namespace Quobin::SDK
