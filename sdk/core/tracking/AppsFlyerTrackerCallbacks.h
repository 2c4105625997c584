#pragma once

#include "platform/Attribution.h"

/// Passes the attribution service's answers on: conversion data to the login, links to `AppsFlyerAdapter`.
class AppsFlyerTrackerCallbacks : public platform::AttributionListener {
 public:
  /// Receives the conversion data and the error; one of them is empty.
  using ConversionCallback = engine::Callback<const std::string&, const std::string&>;

  void SetAppsFlyerCallBack(ConversionCallback callback) { callBack = std::move(callback); }

  void onConversionDataSuccess(const std::string& data) override;
  void onConversionDataFail(const std::string& error) override;
  void onInviteLinkGenerated(const std::string& request, const std::string& link) override;
  void onInviteLinkGeneratedFailure(const std::string& request, const std::string& error) override;

 private:
  ConversionCallback callBack;
};
