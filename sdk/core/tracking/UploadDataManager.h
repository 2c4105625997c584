#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/OrderedMap.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK {

class UploadQueue;

/// Delivers analytics rows to the server. Rows wait in two files until they are delivered, are a day old, or have
/// failed five times.
class UploadDataManager : public Singletion<UploadDataManager> {
 public:
  static constexpr const char* table_info = "ods_common_user_base_info_1";
  static constexpr const char* table_event = "ods_common_user_event_1";
  static constexpr const char* userInfoTable = "UserInfoFile.txt";
  static constexpr const char* userEventTable = "UserEventFile.txt";

  /// Loads the files and runs the first tick.
  UploadDataManager();
  ~UploadDataManager() override;

  /// Queues an event for the next tick; the app's opening, return and leaving are sent at once.
  void UploadUserEvent(std::string_view eventName, const std::optional<engine::StringMap>& dic);
  /// Queues and sends a description of the device, unless no identifier is known.
  void UploadUserInfo(const std::string& userid);
  /// For the ticks that are scheduled from now on.
  void setTimerPeriod(int time) { perTime = time; }

 private:
  void onUpload();
  void sendUpload();
  void nowSendUpload(const std::string& eventName);
  void uploadUserInfo();
  /// Sends the oldest events, or only those of them that have this name.
  void SendEvents(const std::optional<std::string>& eventName);

  std::unique_ptr<UploadQueue> userInfoList, userEventList;
  /// The events whose immediate sending waits for the network or an identifier.
  std::set<std::string> m_retrying;
  int perTime = 60;
};

}  // namespace Quobin::SDK
