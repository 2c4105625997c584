#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/storage/OrderedMap.h"

namespace platform {

/// Receives the attribution service's answers, on the main thread and in a later frame than the question.
class AttributionListener : public engine::Component {
 public:
  /// `data` is a JSON object that says where the install came from.
  virtual void onConversionDataSuccess(const std::string& data) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  /// `request` is the tag that was given to `GenerateInviteLink`.
  virtual void onInviteLinkGenerated(const std::string& request, const std::string& link) = 0;
  virtual void onInviteLinkGeneratedFailure(const std::string& request, const std::string& error) = 0;

  virtual void onAppOpenAttribution(const std::string& /*data*/) {}
  virtual void onAppOpenAttributionFailure(const std::string& /*error*/) {}
  virtual void didFinishValidateReceipt(const std::string& /*result*/) {}
  virtual void didFinishValidateReceiptWithError(const std::string& /*error*/) {}
};

/// Tells where an install came from, takes in-app events and makes invite links.
class Attribution {
 public:
  virtual ~Attribution() = default;
  static Attribution& Inst();

  virtual void Init(const std::string& devKey, const std::string& appId, AttributionListener& listener) = 0;
  /// The conversion data, or its failure, follows.
  virtual void Start() = 0;
  [[nodiscard]] virtual bool IsStopped() const = 0;

  virtual void SendEvent(const std::string& name, const std::optional<engine::StringMap>& values) = 0;
  virtual void GenerateInviteLink(const std::string& request, const std::string& linkId,
                                  const engine::StringMap& parameters) = 0;
};

}  // namespace platform
