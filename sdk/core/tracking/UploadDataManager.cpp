#include "sdk/core/tracking/UploadDataManager.h"

#include "engine/runtime/Runtime.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/UploadQueue.h"
#include "sdk/core/tracking/eventGameTrack.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kDatabase = "ods_common";
constexpr std::size_t kEventsPerRequest = 100;
constexpr float kRetrySeconds = 5;

bool KnowsIdentifier() { return !PhoneInfoWrapper::gaid().empty() || !PhoneInfoWrapper::batid().empty(); }
bool CanSendEvents() { return HttpProcess::NetAvailable() && KnowsIdentifier(); }

bool IsLifeCycleEvent(std::string_view eventName) {
  const auto event = ParseEnum<eventGameTrack>(eventName);
  return event == eventGameTrack::app_open || event == eventGameTrack::app_front || event == eventGameTrack::app_exit;
}

}  // namespace

UploadDataManager::UploadDataManager()
    : userInfoList(std::make_unique<UploadQueue>(userInfoTable)),
      userEventList(std::make_unique<UploadQueue>(userEventTable)) {
  onUpload();
}

UploadDataManager::~UploadDataManager() = default;

void UploadDataManager::UploadUserEvent(std::string_view eventName, const std::optional<StringMap>& dic) {
  userEventList->Add(packUserEvent(eventName, dic));
  if (IsLifeCycleEvent(eventName)) nowSendUpload(std::string(eventName));
}

void UploadDataManager::UploadUserInfo(const std::string& userid) {
  if (!KnowsIdentifier()) return;
  userInfoList->Add(packUserInfo(userid));
  uploadUserInfo();
}

void UploadDataManager::onUpload() {
  Wait(static_cast<float>(perTime), WhileAlive(&UploadDataManager::onUpload));
  if (LoginUserInfo::QelmState() != SDKState::Success) return;
  sendUpload();
  uploadUserInfo();
}

void UploadDataManager::sendUpload() {
  if (Runtime::Inst().IsRunning() && CanSendEvents()) SendEvents(std::nullopt);
}

void UploadDataManager::nowSendUpload(const std::string& eventName) {
  if (!Runtime::Inst().IsRunning()) return;
  if (CanSendEvents()) return SendEvents(eventName);
  // One retry sends every event of its name; a second would only send them twice.
  if (!m_retrying.insert(eventName).second) return;
  Wait(kRetrySeconds, WhileAlive([this, eventName] {
         m_retrying.erase(eventName);
         nowSendUpload(eventName);
       }));
}

void UploadDataManager::SendEvents(const std::optional<std::string>& eventName) {
  auto [logs, ids] = userEventList->getData(kEventsPerRequest, eventName);
  if (logs.empty()) return userEventList->DeleteData(ids);
  const Send_BI_Data request{kDatabase, table_event, kDataVersion, std::move(logs)};
  const auto onAnswer = [this, request, ids = std::move(ids)](int code) {
    if (code == 0) {
      userEventList->DeleteData(ids);
      WMDebug::LogFormat("事件打点成功:{}", ToJson(request));
    } else {
      WMDebug::Log("打点失败,保存等待重新上传");
      userEventList->UpdateDataTimes(ids);
    }
  };
  ServerNet::Inst().SendUserEvent(request, WhileAlive(onAnswer));
}

void UploadDataManager::uploadUserInfo() {
  auto [logs, ids] = userInfoList->getData();
  if (logs.empty()) return userInfoList->DeleteData(ids);
  const Send_BI_Data request{kDatabase, table_info, kServiceVersion, std::move(logs)};
  const auto onAnswer = [this, request, ids = std::move(ids)](int code) {
    if (code != 0) return userInfoList->UpdateDataTimes(ids);
    WMDebug::LogFormat("用户打点成功:{}", ToJson(request));
    userInfoList->DeleteData(ids);
  };
  ServerNet::Inst().SendUserInfo(request, WhileAlive(onAnswer));
}

}  // namespace Quobin::SDK
