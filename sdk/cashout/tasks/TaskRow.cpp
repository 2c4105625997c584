#include "sdk/cashout/tasks/TaskRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/cashout/tasks/TaskId.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

SpritePtr IconOf(const std::string& taskId) {
  const SpritePtr icon = Resources::Find<Sprite>("TaskIcons/" + taskId);
  return icon ? icon : Resources::LoadSprite("Kit/Star");
}

}  // namespace

void TaskRow::OnCreate() {
  const Node& card = GetNode().At("Image");
  m_TaskName = card.At<Text>("TaskName");
  m_TaskCount = card.At<Text>("TaskCount");
  m_TaskButton = card.At<Button>("Button");
  m_TaskButtonImage = card.At<Image>("Button");
  m_icon = card.At<Image>("Icon");
  m_bar = card.At<Image>("Progress/Fill");
  m_TaskButton->onClick.Add(WhileAlive(&TaskRow::TaskBtnOnClick));
}

void TaskRow::AddTaskBtnListener(const Callback<const std::string&>& listener) {
  m_TaskBtnCallback.Remove(listener);
  m_TaskBtnCallback.Add(listener);
}

void TaskRow::Draw(const Content& task, const Faces& faces) {
  ID = task.id;
  m_finished = task.finished;
  GetNode().SetName(ID);
  m_icon->SetSprite(IconOf(ID));
  m_TaskName->SetText(task.title);
  m_TaskCount->SetText(fmt::format("{}/{}", task.count, task.target));
  m_bar->SetFill(task.finished ? 1 : static_cast<float>(task.count) / static_cast<float>(task.target));
  GetNode().At<Image>("Image").SetSprite(Resources::LoadSprite(task.finished ? "Kit/CardGreen" : "Kit/Card"));

  const bool share = ID == TaskId::Share_ID;
  const char* face = share ? faces.share : "btn_yellow";
  if (task.disabled) face = share ? faces.shareDisabled : "btn_gray";
  if (task.finished) face = "btn_done";
  m_TaskButtonImage->SetSprite(Resources::LoadSprite(fmt::format("{}/{}", faces.folder, face)));
  m_TaskButton->interactable = !task.disabled && !task.finished;
}

void TaskRow::TaskBtnOnClick() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  m_TaskBtnCallback(ID);
}

}  // namespace Quobin::SDK
