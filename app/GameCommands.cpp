/*
 * Lets a console look at the puzzle and touch it from outside: it reads the board's state, turns a
 * row and a column into a touch on the screen, and lists the views on show. Reading and touching
 * go through one check that a level is running, while listing the views needs no level. The
 * console's commands are thin wrappers over functions that C++ code can call directly.
 */
#include "app/GameCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/drive/Console.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoardSpace.h"
#include "puzzle/board/BoomGuide.h"
#include "puzzle/flow/CountdownTools.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/wiring/Game.h"
#include "puzzle/wiring/LevelFlow.h"
#include "puzzle/ztbase/UISys.h"

namespace app {
namespace {

using namespace engine;
using namespace HXGame;
using namespace ZTBASE;
using Json = nlohmann::ordered_json;

const LevelFlow& RunningGame() {
  const LevelFlow* game = ZTBASE::GameSys::Ins().GetGame<LevelFlow>();
  if (!game || !game->Board()) throw DriveError("no level is on the board");
  return *game;
}

// A view for which no canvas is found counts as order 0.
int SortingOrder(const Node* view) {
  const auto* canvas = view->GetInParent<Canvas>();
  return canvas ? canvas->order : 0;
}

int ReadIndex(Console::Arguments& arguments) {
  constexpr int kLargest = 99;
  const double number = arguments.Number(0, kLargest);
  const int index = static_cast<int>(number);
  // A fraction is refused rather than cut off: 2.5 becomes 2, which differs from what was read.
  if (index != number) throw DriveError("a row and a column are whole numbers");
  return index;
}

}  // namespace

BoardState ReadBoard() {
  const LevelFlow& game = RunningGame();
  const auto* countdown = GameRoot::Ins()->MainView->GetNode().GetInChildren<CountdownTools>();
  return {game.Level().level, countdown->SecondsLeft(), countdown->Pause, game.Board()->Faces()};
}

void TouchCell(Cell cell) {
  const LevelFlow& game = RunningGame();
  // Checked here because the touch below carries nothing but a point, which cannot tell that no
  // cell was meant.
  if (!game.Board()->Blocks().Contains(cell)) {
    throw DriveError(fmt::format("the board has no cell {} {}", cell.row, cell.col));
  }
  const Vec2 point = BoardRoot::Ins()->MainCamera->WorldToScreen(CellPosition(game.Level().difficulty, cell));
  // The camera and the touch count y from opposite edges: on a screen 1334 high, y 1000 becomes
  // 334.
  Driver().Touch({point.x, Screen::Size().y - point.y});
}

std::vector<std::string> ActiveViews() {
  std::vector<Node*> views;
  for (const char* path : {UISys::kNormalLayer, UISys::kPopLayer, Game::kSDKUIPath}) {
    if (const Node* layer = Scene::Find(path)) std::ranges::copy(layer->Children(), std::back_inserter(views));
  }
  // Stable, so that views of equal order stay in the order of the layers, and of the children
  // within a layer.
  std::ranges::stable_sort(views, {}, SortingOrder);
  // Put in front after the sorting, so the guide is listed lowest whatever the order of its
  // canvas.
  if (const BoardRoot* root = BoardRoot::Ins()) views.insert(views.begin(), &root->BoomGuide->GetNode());

  std::vector<std::string> names;
  for (const Node* view : views) {
    if (view->IsActive()) names.push_back(view->Name());
  }
  return names;
}

void AddGameCommands(Console& console) {
  console.Add("board", [](Console::Arguments&, Json& answer) {
    const BoardState board = ReadBoard();
    std::vector<std::vector<int>> rows(board.faces.Rows());
    for (const Cell cell : board.faces.Cells()) rows[cell.row].push_back(board.faces[cell]);
    answer.update({{"level", board.level}, {"seconds", board.seconds}, {"paused", board.paused}, {"faces", rows}});
  });
  console.Add("cell", [](Console::Arguments& arguments, Json&) {
    // Values in braces are evaluated from left to right, so the first argument is the row and the
    // second the column. As the arguments of a plain function call, their order would not be
    // fixed.
    TouchCell({.row = ReadIndex(arguments), .col = ReadIndex(arguments)});
  });
  console.Add("views", [](Console::Arguments&, Json& answer) { answer["views"] = ActiveViews(); });
}

}  // namespace app
