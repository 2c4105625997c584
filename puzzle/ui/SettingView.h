#pragma once

#include "puzzle/ui/LevelTime.h"

namespace HXGame {

class SettingView : public PausingView {
 public:
  void Init() override;
  void Show() override;

  void Music();
  void Sound();
  void Vibrate();
  void Notice();
  void HowToPlay();
  /// Starts a mail to the support; without a login its player id is empty.
  void ContactUs();
  /// Opens the privacy policy.
  void Comments();

  void Bind(engine::Fields& fields) override;

 private:
  /// The switches keep no state of their own: they show the save file's.
  void ShowSwitches();

  engine::Ref<engine::Button> m_Close, m_Music, m_Sound, m_Vibrate, m_Notice, m_HowToPlay, m_ContactUs, m_Comments;
  engine::SpritePtr m_SwitchON, m_SwitchOFF;
};

}  // namespace HXGame
