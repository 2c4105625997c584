#pragma once

#include "engine/storage/Record.h"
#include "sdk/core/device/IPhoneInfo.h"

namespace Quobin::SDK {

/// The advertising id and the install id.
struct UniqueIDData {
  std::string GAID, BID;
  ENGINE_RECORD(GAID, BID)
};

/// What Android and the editor share: the two stored identifiers, and the facts that need no plug-in.
class GaidPhoneInfo : public IPhoneInfo {
 public:
  void ReadUnique(const std::string& s) override;
  void GetUniqueId(engine::Action act) override;

  [[nodiscard]] std::string gaid() const override { return m_ids.GAID; }
  [[nodiscard]] std::string batid() const override { return m_ids.BID; }
  [[nodiscard]] std::string brand() const override;
  [[nodiscard]] std::string deviceModel() const override;
  [[nodiscard]] std::string language() const override;
  [[nodiscard]] std::string VersionName() const override;

 private:
  /// Brings about a call of `ReadUnique`.
  virtual void AskForGaid() = 0;

  UniqueIDData m_ids;
  engine::Action uniqueBack;
};

}  // namespace Quobin::SDK
