/*
 * Keeps one hidden pop-up for each totem entry and replays it when PlayText names that totem.
 * CreateTexts must run again when the totems change, as PlayText only searches the list it made.
 */
#include "player/looks/totem_effect_display.hpp"

#include "core/data/totem/totem_data.hpp"
#include "engine/base/random.hpp"
#include "engine/text/label.hpp"

namespace game {

void totemEffectDisplay::CreateTexts(const std::vector<const TotemData*>& totems) {
  GetNode().DestroyChildren();
  textInfos_.clear();
  for (const TotemData* totem : totems) {
    Label& text = Instantiate(textTemplate, GetNode());
    LocStringExt::SetToLocEvent(totem->GetLocString_Name(), text);
    Node& ob = text.GetNode().Parent()->SetScale(0).SetActive(false);
    textInfos_.push_back({totem, ob, text, {}});
  }
}

void totemEffectDisplay::PlayText(const TotemData* totem, bool playMulti) {
  if (!HasEntity() || Entity().DisableText) return;
  for (TextInfo& info : Entity().textInfos_) {
    if (info.totemData != totem) continue;
    info.Play();
    if (!playMulti) return;
  }
}

void totemEffectDisplay::TextInfo::Play() {
  // Stops an earlier run, whose fade and final hiding would otherwise cut into this one.
  seq.Kill();
  RandomStream& random = Random::Cosmetic();
  ob->SetPosition({random.Float(-0.25f, 0.25f), 1.5f + random.Float(0, 0.15f)});
  ob->SetScale(0).SetActive(true);
  // The last run left the label faded out.
  text->SetAlpha(1);
  // Lasts 0.2 + 0.03 + 0.5 + 0.3 = 1.03 seconds in all, with the name fully visible for the half
  // second before the fade.
  seq = Sequence(ob)
            .Append(ScaleTo(ob, 1.1f, 0.2f))
            .Append(ScaleTo(ob, 1, 0.03f))
            .Append(FadeTo(text, 0, 0.3f).Delayed(0.5f))
            .OnComplete([node = ob] { node->SetActive(false); });
}

}  // namespace game
