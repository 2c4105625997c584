/*
 * Forwards the static calls to one shared GameEvent table. AddEvent names the base class because
 * the static function hides the inherited one.
 */
#include "sdk/framework/events/GameEventManager.h"

#include "engine/core/Singles.h"

GameEventManager& GameEventManager::Inst() { return engine::Single<GameEventManager>(); }

void GameEventManager::AddEvent(EventKey type, GameEventHandler handler, bool isOnece) {
  Inst().GameEvent::AddEvent(type, std::move(handler), isOnece);
}

void GameEventManager::Dispatch(EventKey type, EventArgs args) { Inst().DispatchEvent(type, std::move(args)); }
