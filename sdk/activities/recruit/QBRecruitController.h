#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class QBRecruitView;

class QBRecruitModel : public BaseModel {};

/// Advertises partner games, as icons that drift over the screen. It starts by itself after the login.
class QBRecruitController : public ViewController<QBRecruitView> {
 public:
  QBRecruitController();

  /// `act` runs only on success.
  static void SendGetList(engine::Callback<const std::vector<RecruitData>&> act);
  /// Fetches the game's details and shows them. `success`: it was joined. `failed`: it was not, this time; the text is
  /// the server's, and empty when the player is not to be told.
  void OnIconClick(const RecruitData& data, engine::Action success, engine::Callback<const std::string&> failed);
  /// Answers with the reply's code.
  static void SendRecruitResult(const std::string& game, int type, engine::Callback<int> act);
  static void Track(std::string_view game, std::string_view what);

 private:
  void OnLogin();
};

}  // namespace Quobin::SDK
