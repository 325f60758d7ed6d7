// The controls' enabling rules, the change flag and the page switch.
#include "settings/settings_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the settings model by itself, with no file, device or message box: each test builds a new
// model, calls its setters and reads back the controls, labels and change flag. A new model has
// sound, music, hardware rendering and fluent crossing on, both volumes at 100 and the tick at 15.
// SettingsChanged is 0 until a setter really alters something, then -1.
TEST(SettingsModel, UncheckingPlaySoundsDisablesTheVolumeAndTheDeviceBox) {
  SettingsModel model;
  // Set before sound is switched off, so that "80%" at the end proves the slider kept its value
  // while its label showed dashes.
  model.SetVolume(80);
  model.SetPlaySounds(false);
  EXPECT_FALSE(model.Form2.HScroll1.Enabled);
  EXPECT_FALSE(model.Form2.Combo1.Enabled);
  EXPECT_EQ(model.Form2.Label2(), "--");
  model.SetPlaySounds(true);
  EXPECT_TRUE(model.Form2.HScroll1.Enabled);
  EXPECT_TRUE(model.Form2.Combo1.Enabled);
  EXPECT_EQ(model.Form2.Label2(), "80%");
}

TEST(SettingsModel, UncheckingPlayMusicDisablesOnlyTheMusicVolume) {
  SettingsModel model;
  model.SetPlayMusic(false);
  EXPECT_FALSE(model.Form2.HScroll2.Enabled);
  EXPECT_EQ(model.Form2.Label5(), "--");
  // The sound volume has to stay usable, since the two switches do not depend on each other.
  EXPECT_TRUE(model.Form2.HScroll1.Enabled);
  model.SetPlayMusic(true);
  EXPECT_EQ(model.Form2.Label5(), "100%");
}

TEST(SettingsModel, UncheckingFluentCrossingDisablesTheSpeedsButKeepsTheChosenOne) {
  SettingsModel model;
  // 1 is not the initial choice, which is 2, so a selection that was reset on disabling would be
  // noticed.
  model.SelectCrossingSpeed(1);
  model.SetFluentCrossing(false);
  EXPECT_FALSE(model.Form3.Option1.Enabled);
  EXPECT_EQ(model.Form3.Option1.Selected, 1);
  model.SetFluentCrossing(true);
  EXPECT_TRUE(model.Form3.Option1.Enabled);
}

TEST(SettingsModel, EveryRealChangeOfAControlMarksTheSettingsChanged) {
  // In each row "same" sets the value a new model already has and "change" sets another one.
  const struct {
    const char* name;
    std::function<void(SettingsModel&)> change;
    std::function<void(SettingsModel&)> same;
  } cases[] = {
      {"play sounds", [](SettingsModel& m) { m.SetPlaySounds(false); },
       [](SettingsModel& m) { m.SetPlaySounds(true); }},
      {"hardware", [](SettingsModel& m) { m.SetHardwareRendering(false); },
       [](SettingsModel& m) { m.SetHardwareRendering(true); }},
      {"newer tick", [](SettingsModel& m) { m.SetNewerTick(false); },
       [](SettingsModel& m) { m.SetNewerTick(true); }},
      {"play music", [](SettingsModel& m) { m.SetPlayMusic(false); },
       [](SettingsModel& m) { m.SetPlayMusic(true); }},
      {"colour depth", [](SettingsModel& m) { m.SelectColorDepth(1); },
       [](SettingsModel& m) { m.SelectColorDepth(0); }},
      {"volume", [](SettingsModel& m) { m.SetVolume(99); }, [](SettingsModel& m) { m.SetVolume(100); }},
      {"music volume", [](SettingsModel& m) { m.SetMusicVolume(0); },
       [](SettingsModel& m) { m.SetMusicVolume(100); }},
      {"tick", [](SettingsModel& m) { m.SetTick(30); }, [](SettingsModel& m) { m.SetTick(15); }},
      {"device text", [](SettingsModel& m) { m.SetDeviceText("3"); },
       [](SettingsModel& m) { m.SetDeviceText(""); }},
      {"fluent crossing", [](SettingsModel& m) { m.SetFluentCrossing(false); },
       [](SettingsModel& m) { m.SetFluentCrossing(true); }},
      {"quick death", [](SettingsModel& m) { m.SetQuickDeath(true); },
       [](SettingsModel& m) { m.SetQuickDeath(false); }},
      {"logo", [](SettingsModel& m) { m.SetLogo(false); }, [](SettingsModel& m) { m.SetLogo(true); }},
      {"crossing speed", [](SettingsModel& m) { m.SelectCrossingSpeed(0); },
       [](SettingsModel& m) { m.SelectCrossingSpeed(2); }},
  };
  for (const auto& c : cases) {
    SettingsModel model;
    // This has to run before the real change: nothing resets the flag in between, so a -1 from the
    // change would hide a setter that marks too eagerly.
    c.same(model);
    EXPECT_EQ(model.SettingsChanged, 0) << c.name << ": setting the value it already has";
    c.change(model);
    EXPECT_EQ(model.SettingsChanged, -1) << c.name;
  }
}

TEST(SettingsModel, SlidersAndOptionsTakeOnlyValuesTheyCanShow) {
  SettingsModel model;
  // Values out of range are ignored, not moved to the nearest limit: 4 and 31 both leave the tick
  // at 15, where clamping would give 5 and then 30. As nothing changes, the flag stays 0 as well.
  model.SetTick(4);
  model.SetTick(31);
  model.SetVolume(101);
  model.SetMusicVolume(-1);
  model.SelectCrossingSpeed(3);
  model.SelectColorDepth(-1);
  EXPECT_EQ(model.Form2.HSpeed.Value, 15);
  EXPECT_EQ(model.Form2.HScroll1.Value, 100);
  EXPECT_EQ(model.Form2.HScroll2.Value, 100);
  EXPECT_EQ(model.Form3.Option1.Selected, 2);
  EXPECT_EQ(model.Form2.Option1.Selected, 0);
  EXPECT_EQ(model.SettingsChanged, 0);
  // The upper limit itself is accepted, and this first real change sets the flag.
  model.SetTick(30);
  EXPECT_EQ(model.Form2.Label4(), "30");
  EXPECT_EQ(model.SettingsChanged, -1);
}

TEST(SettingsModel, SwitchingPagesEmptiesTheTicker) {
  SettingsModel model;
  model.Ticker.Reset();
  // Help is put up before the switch, so the empty text afterwards is the work of SelectPage.
  model.ShowHelp(HelpControl::PlaySounds, 700);
  model.Ticker.Step();
  model.SelectPage(1);
  EXPECT_EQ(model.VisiblePage, 1);
  EXPECT_TRUE(model.Ticker.HelpText.empty());
  EXPECT_EQ(model.Ticker.TickerX, 248);
  model.SelectPage(0);
  EXPECT_EQ(model.VisiblePage, 0);
  EXPECT_EQ(model.SettingsChanged, 0);
}

}  // namespace
