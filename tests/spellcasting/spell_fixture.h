// The starting point of the casting tests: the monster fixture's open level with the party on cell
// (20, 20) looking north, every spell known at level 0, named pictures for the animations, and a
// caster in slot 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/monster_fixture.h"
#include "spellcasting/casting.h"
#include "spellcasting/spell_animation.h"
#include "world/game_modes.h"

class SpellTest : public MonsterTest {
 protected:
  SpellTest() {
    for (SpellRecord& spell : g.data.Spells) spell = SpellRecord{-1, 0, 0, 10, 0};
    g.shell.GameMode = kModePlay;
    g.shell.GuiImages[kGuiDot] = Picture("gui-dot.plx");
    g.shell.GuiImages[kGuiSplat] = Picture("gui-splat.plx");
    g.shell.GuiImages[kGuiSpellIcons] = Picture("icons.plx");
    const char* magic[9] = {"magic1.plx", "magic2.plx",     "magic3.plx",     "magic4.plx", "magic5.plx",
                            "magic6.plx", "lightning1.plx", "lightning2.plx", "magic7.plx"};
    for (int i = 0; i < 9; ++i) g.shell.MagicImages[i] = Picture(magic[i]);
    g.shell.ProjectileImage = Picture("hurl.plx");
    g.shell.NeutralTint = fake.graphics.MakeColourFromAlpha(255);
    Ready(0, 0, 10);
    fake.graphics.Clear();
  }

  int16_t Picture(const std::string& name) { return fake.graphics.LoadImage("data\\gui\\" + name, 0); }

  // Member 0 readies Spell with Magic and pays Cost.
  static void Ready(int16_t spell, int16_t magic, int16_t cost = 10) {
    PartyMember& c = Member(0);
    c.ReadiedSpell = spell;
    c.Magic = magic;
    c.ReadiedSpellCost = cost;
  }
  // Draws that a test does not look at (animation set-ups draw many), after the given first ones.
  void Draws(std::initializer_list<float> first = {}, int rest = 2000) {
    fake.random.Push(first);
    for (int i = 0; i < rest; ++i) fake.random.Push(0.5f);
  }
  // Casts member 0's readied spell: the draw 0 passes the failure roll, then the given draws, then
  // plenty for the animation.
  void CastReadied(std::initializer_list<float> draws = {}) {
    fake.random.Push(0.0f);
    Draws(draws);
    CastSpell(0, 0);
  }
  // Clicks portrait Member while a spell waits for its target.
  static void Choose(int16_t member) {
    ASSERT_LT(g.spells.SpellTargetMember, -1);
    ASSERT_EQ(RejectSpellTarget(member), 0);
    g.spells.SpellTargetMember = member;
    CastSpell(g.spells.PendingCastSource, g.spells.PendingCastSpell);
  }

  // Runs the animation's frames, 10 ms apart, until play resumes; returns how many frames ran.
  int RunAnimation(int limit = 3000) {
    int frames = 0;
    while (g.shell.GameMode == kModeSpellAnimation && frames < limit) {
      ++frames;
      DrawSpellEffectFrame(-1);
      DrawSpellEffectFrame(0);
      fake.clock.Advance(10);
    }
    return frames;
  }

  static int16_t Ahead() { return Cell(20, 19); }
  static int16_t TwoAhead() { return Cell(20, 18); }
};
