#pragma once

#include <set>

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class QBRaffleView;

class QBRaffleModel : public SharedModel<QBRaffleModel> {};

/// The page on which cash buys tickets for timed draws, and spins. The server decides every outcome.
class QBRaffleController : public ViewController<QBRaffleView> {
 public:
  QBRaffleController();

  void Show(const ViewDelegarePtr& viewImp);
  /// Reports nothing.
  void Close() override;

  /// Fetches the draws and the spin side by side. `act` runs when both are in, `failed` for each that fails.
  void Begin(engine::Callback<const Adv&, const Adv&> act, engine::Action failed, bool showloading);
  static void SendBegin(eGameCode gameCode, engine::Callback<const Adv&> act, engine::Action failed, bool showLoading);
  /// `failed` hears whether the books may show it after all: true for a reply that was lost, false for a refusal.
  static void SendEnd(eGameCode gameCode, const std::string& id, engine::Callback<const Adv&> act,
                      engine::Callback<bool> failed);
  static void SendGetRecord(engine::Callback<const std::vector<RecordData>&> act);
  static void SendDouble(eGameCode gameCode, engine::Callback<const DoubledAwardInfo&> act, engine::Action failed = {});

  /// Does nothing while a ticket for that draw is on its way, even from a page that has closed since. `failed` hears
  /// of a ticket refused or unanswered, and whether the books may still show it taken (only when unanswered).
  void BuyTicket(int id, float cost, engine::Callback<const Adv&> act, engine::Callback<bool> failed = {});
  /// Tells the player when the balance does not cover `cost`.
  [[nodiscard]] static bool CheckCash(float cost);
  /// Adds to the page's cash figure, and redraws it.
  void ShowCach(double cash);

 private:
  ViewDelegarePtr mViewImp;
  std::set<int> m_ticketsUnderWay;
};

}  // namespace Quobin::SDK
