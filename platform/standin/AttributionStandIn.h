#pragma once

#include "platform/Attribution.h"
#include "platform/standin/Journal.h"

namespace platform {

struct AttributionEvent {
  std::string name;
  std::optional<engine::StringMap> values;
};

/// Calls every install organic, soon after the start, and makes invite links on a reserved domain.
class AttributionStandIn : public Attribution, public engine::Object {
 public:
  void Init(const std::string& devKey, const std::string& appId, AttributionListener& listener) override;
  void Start() override;
  [[nodiscard]] bool IsStopped() const override { return stopped; }
  void SendEvent(const std::string& name, const std::optional<engine::StringMap>& values) override;
  void GenerateInviteLink(const std::string& request, const std::string& linkId,
                          const engine::StringMap& parameters) override;

  /// The answer to `Start`, and how long it takes. With an error it is a failure; with neither there is no answer.
  std::string conversionData = R"({"af_status":"Organic","af_message":"organic install"})";
  std::string conversionError;
  double conversionSeconds = .1;
  /// While it is set, links fail with it.
  std::string linkError;
  bool stopped = false;

  Journal<AttributionEvent> events;
  /// The links that were asked for, whether or not they failed.
  Journal<std::string> links;

 private:
  void AnswerConversion();

  engine::Ref<AttributionListener> m_listener;
};

}  // namespace platform
