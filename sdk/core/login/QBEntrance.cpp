/*
 * Decides which features are open: the table starts wholly open or wholly closed by the login's
 * `Identity`, then the server's force lists change single entries. `Available` builds it at the
 * first call that finds the user logged in and keeps it, so lists that change later have no
 * effect. Calls before that get the closed table.
 */
#include "sdk/core/login/QBEntrance.h"

#include <algorithm>

#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/login/SDKLogin.h"

namespace QBEntrance {
namespace {

using namespace Quobin::SDK;
using enum EntranceType;

/// The server's codes, which do not follow the members' values.
// clang-format off
constexpr std::pair<std::string_view, EntranceType> kCodes[] = {
    {"1", Turntable}, {"2", Slot}, {"3", Scratcher}, {"4", DailyTask}, {"5", SignIn}, {"6", WithdrawCoin},
    {"7", WithdrawMoney}, {"8", Invite}, {"9", NoviceWithdraw}, {"10", Fragment}, {"11", ThreeDayGift},
    {"12", Consume}, {"13", ScoreArchivement}, {"14", Bubble}, {"15", Float}, {"16", Offline}, {"17", Pass},
    {"18", Auto}, {"19", Multiple}, {"20", WithdrawMoneyCanEnter}, {"21", WithdrawCoinCanEnter}};
// clang-format on

struct Gate {
  Table entranceDict;
  bool built = false;
};

}  // namespace

const Table& Available() {
  Gate& gate = engine::Single<Gate>();
  if (!gate.built && LoginUserInfo::IsLoggedIn()) {
    gate = {Table(LoginUserInfo::Identity()), true};
    CheckForce(gate.entranceDict, SDKLogin::ForceDisplay(), true);
    // Hiding comes second so that it wins: code "3" in both lists leaves Scratcher closed.
    CheckForce(gate.entranceDict, SDKLogin::ForceHide(), false);
  }
  return gate.entranceDict;
}

void CheckForce(Table& table, const std::vector<std::string>& codes, bool show) {
  for (const auto& [code, entrance] : kCodes) {
    if (std::ranges::find(codes, code) != codes.end()) table[entrance] = show;
  }
}

}  // namespace QBEntrance
