/*
 * Looks up the text for an error code in one shared table, which is filled from a JSON resource on
 * first use.
 */
#include "sdk/framework/util/CodeErrorTips.h"

#include "sdk/framework/util/SDKMiniJson.h"

using engine::Single;

std::string CodeErrorTips::GetTips(int code) {
  const auto& tips = Single<CodeErrorTips>().mDic;
  // A failed read leaves the table empty, so the next lookup tries again.
  if (tips.empty()) Add();
  return tips.contains(code) ? tips.at(code) : std::string();
}

void CodeErrorTips::Add() {
  auto& tips = Single<CodeErrorTips>().mDic;
  tips.clear();
  const auto text = engine::Resources::ReadText("Config/GameErrorCode.json");
  const auto entries = Quobin::SDK::SDKMiniJson::Deserialize<std::vector<ErrorCodeConfig>>(text.value_or(""));
  if (!entries) return;
  for (const auto& [code, message] : *entries) tips.emplace(code, message);
}
