// The spell animation's frame: the effect's layer behind the frame, then the one in front of it.
#include "screens/spell_animation_screen.h"

#include "engine/view.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"
#include "spellcasting/spell_animation.h"

void SpellAnimationFrame() {
  DrawView();
  DrawSpellEffectFrame(-1);
  DrawFramePicture();
  DrawPartyPanel();
  DrawSpellEffectFrame(0);
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
}

const Screen kSpellAnimationScreen = {
    .frame = SpellAnimationFrame,
};
