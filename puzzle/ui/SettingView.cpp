/*
 * Runs the settings pop-up, where a click either flips a saved flag or leads on to another view, a
 * support mail or a web page. Init connects the buttons, and Show draws the switches from the save
 * data at each opening. The flags are kept as "off" values, so true means silenced.
 */
#include "puzzle/ui/SettingView.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/LinkOpener.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/AppSettings.h"
#include "puzzle/ztbase/UISys.h"
#include "sdk/core/login/SDKLogin.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void SettingView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Close, m_Music, m_Sound, m_Vibrate, m_Notice, m_HowToPlay, m_ContactUs, m_Comments);
  ENGINE_BIND(fields, m_SwitchON, m_SwitchOFF);
}

// Meant to run once per view: a second call would add a second set of handlers, and a click would
// then flip a switch twice and leave it as it was.
void SettingView::Init() {
  m_Close->onClick.Add(WhileAlive(&SettingView::Close));
  m_Music->onClick.Add(WhileAlive(&SettingView::Music));
  m_Sound->onClick.Add(WhileAlive(&SettingView::Sound));
  m_Vibrate->onClick.Add(WhileAlive(&SettingView::Vibrate));
  m_Notice->onClick.Add(WhileAlive(&SettingView::Notice));
  m_HowToPlay->onClick.Add(WhileAlive(&SettingView::HowToPlay));
  m_ContactUs->onClick.Add(WhileAlive(&SettingView::ContactUs));
  m_Comments->onClick.Add(WhileAlive(&SettingView::Comments));
}

void SettingView::Show() {
  PausingView::Show();
  ShowSwitches();
}

// Redraws all four switches from the save data, so a handler must store its new flag before
// calling this.
void SettingView::ShowSwitches() {
  const auto show = [this](const Button& button, bool off) {
    button.GetNode().Require<Image>().SetSprite(off ? m_SwitchOFF : m_SwitchON);
  };
  const GameDataMgr& save = GameDataMgr::Ins();
  show(*m_Music, save.GetAudioOff());
  show(*m_Sound, save.GetSoundEffectOff());
  show(*m_Vibrate, save.GetVibrateOff());
  show(*m_Notice, save.GetNoticeOff());
}

// With music playing, GetAudioOff() is false, so `off` becomes true, is saved and copied to
// GameSound, and the track stops. The next click takes the opposite way.
void SettingView::Music() {
  const bool off = !GameDataMgr::Ins().GetAudioOff();
  GameDataMgr::Ins().SetAudioOff(off);
  GameSound& sound = *GameSound::Ins();
  sound.m_AudioOff = off;
  off ? sound.StopBGM() : sound.PlayBGM();
  ShowSwitches();
}

// Unlike the music, nothing is started or stopped here; GameSound just gets the new flag.
void SettingView::Sound() {
  const bool off = !GameDataMgr::Ins().GetSoundEffectOff();
  GameDataMgr::Ins().SetSoundEffectOff(off);
  GameSound::Ins()->m_SoundEffectOff = off;
  ShowSwitches();
}

void SettingView::Vibrate() {
  GameDataMgr::Ins().SetVibrateOff(!GameDataMgr::Ins().GetVibrateOff());
  ShowSwitches();
}

void SettingView::Notice() {
  GameDataMgr::Ins().SetNoticeOff(!GameDataMgr::Ins().GetNoticeOff());
  ShowSwitches();
}

void SettingView::HowToPlay() {
  Close();
  UISys::Ins().OpenView(UIConfig::HowToPlayView, nullptr, true);
}

// For a product "Demo" at version "1.2" and a player "77", the first two arguments are "Demo_v1.2"
// and "uk:77".
void SettingView::ContactUs() {
  const Application& app = Application::Inst();
  SDKMgr::CustomerSend(app.productName + "_v" + app.version, "uk:" + Quobin::SDK::Login::SDKLogin::QelmData().uk, {});
}

void SettingView::Comments() { platform::LinkOpener::Inst().Open(AppSettings::Instance().privacyPolicyUrl); }

}  // namespace HXGame
