/*
 * Supplies the base versions of the package name and the two toasts. The name is the application's
 * identifier; a toast goes to the toast controller and is dropped silently when there is none.
 */
#include "sdk/core/device/IPhoneInfo.h"

#include "engine/core/Application.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/view/Global.h"

namespace Quobin::SDK {

using namespace engine;

std::string IPhoneInfo::pkgName() const { return Application::Inst().identifier; }

void IPhoneInfo::Toast(const std::string& content, float time) {
  if (const auto toast = Global::GetController<GameToastController>()) toast->ShowMidDownTip(content, time);
}

void IPhoneInfo::ShowCenterToast(const std::string& content, float time) {
  if (const auto toast = Global::GetController<GameToastController>()) toast->ShowMidTip(content, time);
}

}  // namespace Quobin::SDK
