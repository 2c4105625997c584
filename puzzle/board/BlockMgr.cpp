/*
 * Plays a level on the board, from the deal to the win. `InitBlock` sizes the board and hands it
 * to the helpers, and `StartBlock` deals and starts the idle timer, so they run in that order. Two
 * taps on equal faces lead to a path search; a link, like the blast prop, marks its tiles as
 * `Hide` at once and starts a routine that slides the rest, scores and looks for a win or a dead
 * board. `m_LiveBlock` keeps tiles until they have faded, while `StandingTiles` leaves out those
 * already going.
 */
#include "puzzle/board/BlockMgr.h"

#include <algorithm>
#include <iterator>

#include "puzzle/board/BoardOffers.h"
#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoardSpace.h"
#include "puzzle/flow/GameConfig.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameDataSys.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/ztbase/EventSys.h"
#include "puzzle/ztbase/GameUtlis.h"
#include "puzzle/ztbase/ObjectBase.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr float IdleDuration = 5;

ObjectBase& Host() { return SysManager::GetObjectBase(); }

Block& AnyOf(const BlockList& tiles) { return *tiles[GameUtlis::RandomAmount(static_cast<int>(tiles.size()))]; }

// Counts cells, not tiles: a link over five cells, three of them empty, scores 5.
void CreditScore(const BlockList& cells) {
  GameRoot::Ins()->MainView->AddSilderDotCount(static_cast<int>(cells.size()));
}

Node& PlaceOnBoard(Node& node, Vec2 position, float scale) {
  node.SetParent(BoardRoot::Ins()->Parent);
  node.SetPosition(position);
  node.SetScale(scale);
  return node;
}

}  // namespace

// The deal makes each cell's tile and backdrop from their templates, which on the largest board takes most of a frame.
bool BlockMgr::BuildAhead(int tiles) {
  PoolSys& pools = PoolSys::Ins();
  pools.CreatPool<BlockPool>(PoolConfig::Block);
  pools.CreatPool<BlockBgPool>(PoolConfig::BlockBG);
  const auto tilePool = pools.GetPool<BlockPool>(PoolConfig::Block);
  const auto backdropPool = pools.GetPool<BlockBgPool>(PoolConfig::BlockBG);
  const int difficulty = GameDataMgr::Ins().GetGameData().difficulty;
  const int cells = GameConfig::Row.at(difficulty) * GameConfig::Col.at(difficulty);
  const int more = std::min(tiles, cells - tilePool->Waiting());
  tilePool->Prefill("item", more);
  backdropPool->Prefill("BGitem", std::min(tiles, cells - backdropPool->Waiting()));
  // With 80 cells, 75 tiles waiting and `tiles` at 10, this call makes 5 and returns false; the
  // next finds none to make and returns true.
  return more <= 0;
}

void BlockMgr::InitBlock(const GameData& gameData) {
  m_GameOver = false;
  m_GameData = gameData;
  GameDataSys::Ins().CreatFile();
  m_BlockPool = PoolSys::Ins().GetPool<BlockPool>(PoolConfig::Block);
  m_BlockBgPool = PoolSys::Ins().GetPool<BlockBgPool>(PoolConfig::BlockBG);

  const int rows = GameConfig::Row.at(gameData.difficulty), cols = GameConfig::Col.at(gameData.difficulty);
  // Sized before the helpers get it. `BlockMoveMgr` keeps its address, so later boards must be
  // assigned to this same member.
  m_BlockBoard = BlockBoard(rows, cols);
  m_BlockBGBoard = BlockBGBoard(rows, cols);
  m_LiveBlock.clear();
  m_lineMgr.Init(gameData);
  m_BoomMgr.Init(gameData, m_BlockBoard);
  m_PropMgr.Init(m_BlockBoard);
  m_BlockMoveMgr.Init(gameData, m_BlockBoard);
  m_Timer = std::make_unique<Timer>(1.f, -1, WhileAlive(&BlockMgr::TimeTick), /*unscale=*/true);
}

void BlockMgr::StartBlock() {
  m_IsNextLVing = false;
  m_CurLinkCount = 0;
  m_idleDuration = 0;
  m_triggleIdle = false;
  m_BlockMoveMgr.CreateBlockMoveList();
  LayOutCells();
  m_PropMgr.RandomBlockType();
  m_PropMgr.RemoveAroundBlock(m_BlockBGBoard, *m_BlockBgPool);
  m_BoomMgr.SetBoom();
  m_LiveBlock = m_PropMgr.GetBlock();
  for (const auto& tile : m_LiveBlock) tile->Pop();
  SDKMgr::Remove(SDKEntranceType::Bubble);
  m_Timer->Start();
  // No removal would ever come to reshuffle a deal without a link.
  if (!FirstLink()) ShuffleCardsToCanPlay();
}

void BlockMgr::LayOutCells() {
  const int size = m_GameData.difficulty;
  for (const Cell cell : m_BlockBGBoard.Cells()) {
    Node& node = PlaceOnBoard(m_BlockBgPool->GetObj("BGitem"), CellPosition(size, cell), GameConfig::BgScale[size]);
    m_BlockBGBoard[cell] = node.Require<BlockBG>();
  }
  for (const Cell cell : m_BlockBoard.Cells()) {
    Node& node = PlaceOnBoard(m_BlockPool->GetObj("item"), CellPosition(size, cell), GameConfig::Scale[size]);
    node.SetName(fmt::format("item{}:{}", cell.row, cell.col));
    auto& block = node.Require<Block>();
    block.InitData(cell.row, cell.col, GameUtlis::RandomAmount(GameConfig::Types));
    block.ChangeBlockType(eBlockState::Normal);
    block.AddClickAddListener(WhileAlive(&BlockMgr::BlockOnClick));
    m_BlockBoard[cell] = block;
  }
}

void BlockMgr::UncoverEmptyCells() {
  for (const auto& block : m_BlockBoard) {
    if (!block->IsTile()) m_BlockBGBoard[block->GetCell()]->Uncover();
  }
}

void BlockMgr::ClearBoard() {
  SDKMgr::HoldFloatingViews(false);
  // Stopped before the tiles go, or a removal halfway through would wake up and work on destroyed
  // objects.
  Host().StopAllRoutines();
  m_LevelEnd.reset();
  m_PromptPath.clear();
  for (const BlockBG* background : m_BlockBGBoard) {
    if (background) background->GetNode().Destroy();
  }
  for (const Block* block : m_BlockBoard) {
    if (block) block->GetNode().Destroy();
  }
}

void BlockMgr::ResetBlock() {
  m_LiveBlock.clear();
  m_GameOver = false;
  // `StartBlock` uses the timer, so `InitBlock` must make a new one before the next deal.
  m_Timer.reset();
}

void BlockMgr::GameOver() {
  // Also keeps a removal still under way from winning a lost level, since `NextLevel` asks
  // `IsDecided`.
  m_GameOver = true;
  SDKMgr::Remove(SDKEntranceType::Bubble);
}

void BlockMgr::TimeTick() {
  // Ticks 1 to 4 stop at the first test. The fifth fires the event and sets the flag, and from the
  // sixth on the flag holds it back until a tap clears both.
  if (++m_idleDuration < IdleDuration || std::exchange(m_triggleIdle, true)) return;
  EventSys::Ins().TriggerEvent(EventConfig::LongIdle);
}

void BlockMgr::BlockOnClick(Block* block) {
  if (!block) return Log::Error("BlockOnClick error， block is null");
  if (m_GameOver || !block->IsTile() || block == m_FirstBlock) return;
  m_idleDuration = 0;
  m_triggleIdle = false;
  EventSys::Ins().TriggerEvent(EventConfig::BlockClicked);
  GameSound::Ins()->PlayPutBlock();

  // The choice is cleared whatever follows: a matching pair leaves none, and on a mismatch the
  // tile just tapped becomes the new first.
  const Ref<Block> first = std::exchange(m_FirstBlock, nullptr);
  if (first) first->TrunOff();
  // The first tile may have been blown up or given another face since it was tapped, so both are
  // asked again.
  if (first && first->IsTile() && first->ImageType == block->ImageType) {
    block->TrunOff();
    ShowSDKBox();
    FindPath(*first, *block);
  } else {
    block->TrunOn();
    m_FirstBlock = block;
  }
}

void BlockMgr::ShowSDKBox() const {
  // Both go beside the tiles, where no tap meant for a tile can land on them.
  const SDKView& bar = *GameRoot::Ins()->SDKView;
  if (m_LiveBlock.empty()) return OfferRewards(bar.FloatPath(), std::nullopt);
  OfferRewards(bar.FloatPath(), bar.BubblePoint());
}

void BlockMgr::FindPath(Block& fBlock, Block& sBlock) {
  const TileGrid grid = Faces();
  if (const auto link = FindLink(grid, fBlock.GetCell(), sBlock.GetCell())) {
    LinkBlock(BlocksOn(*link));
    m_BoomMgr.RemoveBoom(fBlock);
    m_BoomMgr.RemoveBoom(sBlock);
  } else if (m_GameData.level < GameConfig::VideoLevel) {
    // Two equal tiles without a link stay on the board; below `VideoLevel` a path with too many
    // bends, if there is one, is drawn to show why.
    if (const auto detour = FindDetour(grid, fBlock.GetCell(), sBlock.GetCell())) LinkBlockError(BlocksOn(*detour));
  }
}

void BlockMgr::LinkBlockError(const BlockList& path) {
  SDKMgr::ShowToast("Three or more inflection points are not allowed");
  m_lineMgr.DrawLineError(path);
  // Captured by value, since the caller's list is a temporary that is gone when the timer fires.
  Host().After(Seconds(GameConfig::BlockRemoveTime), [path] { LineMgr::ClearLineError(path); });
}

void BlockMgr::LinkBlock(const BlockList& path) {
  // A hint is usually followed at once; left to its timer, it would wipe this link's line and stars.
  HidePropLine();
  m_lineMgr.DrawLine(path);
  for (Block* tile : {path.front().Get(), path.back().Get()}) {
    // Written directly: `ChangeBlockType` would switch the face off at once and leave nothing to
    // fade. From here on taps, links and shuffles pass the tile over.
    tile->State = eBlockState::Hide;
    tile->Fade();
  }
  if (++m_CurLinkCount > 1) GameRoot::Ins()->SDKView->ShowNew(m_GameData.level);
  GameSound::Ins()->PlayBlockRemove();
  Host().StartCortinue(RomoveBlock(path));
}

Routine BlockMgr::FadeAndSlide(BlockList cells) {
  UncoverEmptyCells();
  co_await Seconds(GameConfig::BlockRemoveTime);
  m_BlockMoveMgr.BlockMove(cells);
  // The slide has moved the empty places to other cells, whose hollows now show too.
  UncoverEmptyCells();
}

Routine BlockMgr::RomoveBlock(BlockList path) {
  co_await FadeAndSlide(path);
  LineMgr::ClearLine(path);
  // Until here the pair kept the list from being empty, so no other removal could win the level
  // over tiles still fading.
  std::erase(m_LiveBlock, path.front().Get());
  std::erase(m_LiveBlock, path.back().Get());
  // As long as the stars' flight, so the score goes up as they land.
  co_await Seconds(GameConfig::BlockDotRemoveTime);
  CreditScore(path);
  co_await Seconds(GameConfig::BlockDotRemoveTime);
  AfterRemoval();
}

void BlockMgr::AfterRemoval() {
  if (m_LiveBlock.empty()) return NextLevel();
  // With tiles left that are all leaving, the last removal will settle the level. Shuffling then
  // would not end, as no tiles can make a link.
  if (!StandingTiles().empty() && CheckGameOver()) ShuffleCardsToCanPlay();
}

bool BlockMgr::CheckGameOver() const {
  const bool dead = !FirstLink();
  Log::Info("gameover:{}", dead ? "True" : "False");
  return dead;
}

// This ends: every face stands on an even number of tiles, and some two tiles can always be joined.
void BlockMgr::ShuffleCardsToCanPlay() {
  do {
    ShuffleCards();
  } while (CheckGameOver());
}

void BlockMgr::ShuffleCards() {
  const BlockList tiles = StandingTiles();
  std::vector<int> faces;
  for (const auto& tile : tiles) faces.push_back(tile->ImageType);
  faces = ShuffleFaces(faces, GameUtlis::RandomAmount);
  // Faces move and tiles stay, so `ShuffleFaces` has to return one face for each tile. Those
  // already leaving keep theirs.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->SetBlockType(faces[i]);
    tiles[i]->Pop();
  }
  Log::Info("ShuffleCards");
}

void BlockMgr::BoomProp() {
  BlockList tiles = StandingTiles();
  if (tiles.empty()) return;
  // Picks a tile, not a face: with six tiles of face 2 and two of face 7, six picks in eight blow
  // up face 2.
  const int face = AnyOf(tiles).ImageType;
  std::erase_if(tiles, [face](const Ref<Block>& tile) { return tile->ImageType != face; });
  HidePropLine();
  for (const auto& tile : tiles) {
    tile->BoomProp();
    tile->State = eBlockState::Hide;
    m_BoomMgr.RemoveBoom(*tile);
  }
  GameSound::Ins()->PlayBlockRemove();
  Host().StartCortinue(BoomRomoveBlock(std::move(tiles)));
}

Routine BlockMgr::BoomRomoveBlock(BlockList tiles) {
  co_await FadeAndSlide(tiles);
  for (Block* tile : tiles) std::erase(m_LiveBlock, tile);
  // Tiles that are blown up score twice.
  co_await Seconds(GameConfig::BlockDotRemoveTime);
  CreditScore(tiles);
  co_await Seconds(GameConfig::BlockDotRemoveTime);
  CreditScore(tiles);
  AfterRemoval();
}

void BlockMgr::PromptProp() {
  if (const auto link = FirstLink()) LinkBlockProp(BlocksOn(*link));
}

void BlockMgr::LinkBlockProp(const BlockList& path) {
  HidePropLine();
  m_PromptPath = path;
  m_lineMgr.DrawLine(path);
  path.front()->TrunOn();
  path.back()->TrunOn();
  m_Prompt = Host().After(Seconds(GameConfig::BlockPropTipsTime), [this] { HidePropLine(); });
}

void BlockMgr::HidePropLine() {
  // Emptied first, so a second call does nothing, whether it comes from the timer, a link or
  // another prop.
  const BlockList path = std::exchange(m_PromptPath, {});
  if (path.empty()) return;
  LineMgr::ClearLineProp(path);
  path.front()->TrunOff();
  path.back()->TrunOff();
  // Left running, it would cut the next hint short.
  m_Prompt.Stop();
}

void BlockMgr::NextLevel() {
  if (IsDecided()) return;
  m_IsNextLVing = true;
  // As the HUD's buttons do, so that no box that they open comes up under the pass pop-up.
  SDKMgr::HoldFloatingViews(true);
  // Kept before anything else can happen, so that a kill from here on neither loses the level nor plays it again.
  GameDataMgr::Ins().PassLevel(m_GameData.level);
  ZTBASE::GameSys::Ins().GetGame<GameMgr>()->PauseTime();
  Host().StopAllRoutines();
  m_LevelEnd = std::make_unique<LevelEnd>();
  m_LevelEnd->Begin(m_GameData.level);
}

BlockList BlockMgr::StandingTiles() const {
  BlockList tiles;
  std::ranges::copy_if(m_LiveBlock, std::back_inserter(tiles), [](const Ref<Block>& tile) { return tile->IsTile(); });
  return tiles;
}

std::optional<Path> BlockMgr::FirstLink() const {
  std::vector<Cell> cells;
  for (const auto& tile : StandingTiles()) cells.push_back(tile->GetCell());
  return FindLinkablePair(Faces(), cells);
}

BlockList BlockMgr::BlocksOn(const Path& path) const {
  BlockList blocks;
  // Resolved to objects at once, because a slide puts others in these cells before the path is
  // cleared.
  for (const Cell cell : path) blocks.push_back(m_BlockBoard[cell]);
  return blocks;
}

}  // namespace HXGame
