#include "sdk/activities/recruit/QBRecruitController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/activities/recruit/QBRecruitDetailController.h"
#include "sdk/activities/recruit/QBRecruitView.h"

namespace Quobin::SDK {

using namespace engine;

QBRecruitController::QBRecruitController() : ViewController(VPath::QBRecruitView, ViewLayer::Low) {
  SetModel<QBRecruitModel>();
  ComponentRegistry::Register<QBRecruitView, QBRecruitItem>();
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&QBRecruitController::OnLogin));
}

void QBRecruitController::OnLogin() {
  SendGetList(WhileAlive([this](const std::vector<RecruitData>& games) {
    if (games.empty()) return;
    if (const auto view = Open()) view->SetData(games);
  }));
}

void QBRecruitController::SendGetList(Callback<const std::vector<RecruitData>&> act) {
  ServerNet::Inst().SendGetRecruitInfo([act = std::move(act)](const RecruitDataRes& res) {
    if (res.Succeeded()) act(res.data);
  });
}

void QBRecruitController::OnIconClick(const RecruitData& data, Action success, Callback<const std::string&> failed) {
  const auto outcome = [success, failed](int code) { code == QBRecruitDetailView::kJoined ? success() : failed(""); };
  const auto answered = [this, game = data.game, outcome, failed](const RecruitDetailRes& res) {
    if (!res.Succeeded()) return failed(res.msg);
    if (const auto view = GetView()) view->OnClickItem(game, res.data, outcome);
  };
  ServerNet::Inst().SendGetRecruitDetail(data.game, WhileAlive(answered));
}

void QBRecruitController::SendRecruitResult(const std::string& game, int type, Callback<int> act) {
  ServerNet::Inst().SendOpen({game, std::to_string(type)},
                             [act = std::move(act)](const MsgAckRoot& reply) { act(reply.code); });
}

void QBRecruitController::Track(std::string_view game, std::string_view what) {
  AppsFlyerEventTracker::Track(fmt::format("Recruitid_{}_{}", game, what));
}

}  // namespace Quobin::SDK
