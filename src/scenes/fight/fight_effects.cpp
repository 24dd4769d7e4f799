/*
 * Small behaviours and builders for the fight's show, each driven by its object being shown or by
 * state that another script changes. The swoop, the pause hold, the picture release, the round
 * card request and the button dock poll in Update, while confetti, the held-up card and the
 * closing pictures start from OnEnable. Pictures are first let go and later asked for:
 * LetPicturesGo drops the pixels, and the two readers request them before the showing. The two
 * builders only assemble objects; playing the sweep state or swapping the card's texture comes
 * afterwards.
 */
#include "scenes/fight/fight_effects.h"

#include <cmath>
#include <memory>

#include "fight/round_timer.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/pixel_store.h"
#include "platform/resources/resources.h"
#include "platform/ui/widgets.h"
#include "scenes/arena/effects.h"
#include "scenes/kit/widget_kit.h"

namespace game {

// ---- the logo swoop

void LogoSwoop::Update() {
  auto* a = object().get<eng::Animator>();
  // A sweep starts only from rest: once t_ is 0 or more, a state that lasts several frames does
  // not restart it.
  if (t_ < 0 && a && a->IsInState(0, "BoxingLogoAnim")) t_ = 0;
  if (t_ < 0 || !logo) return;
  t_ += world().deltaTime();
  const float u = std::min(t_ / duration, 1.0f);
  // In from the left, a short hold in the middle, out to the right; a quick fade at both ends.
  const float e = u < 0.35f ? u / 0.35f : u < 0.65f ? 1 : 1 + (u - 0.65f) / 0.35f;
  auto& rect = logo->rect();
  // e runs from 0 through 1 to 2, so x goes from -900 through 0 to 900; at u = 0.175, e is 0.5 and
  // x is -450.
  rect.anchoredPosition.x = (e - 1) * 900;
  rect.scale = glm::vec2(1.0f + 0.15f * std::sin(u * 3.14159f));
  logo->color.a = u < 0.15f ? u / 0.15f : u > 0.85f ? (1 - u) / 0.15f : 1;
  logo->object().setActive(true);
  if (u >= 1) {
    t_ = -1;
    logo->object().setActive(false);
    // Without the return to Idle the next Update would find t_ below 0 and the state still
    // entered, and sweep again.
    if (a) a->Play("Idle");
  }
}

eng::Object& buildLogoSwoop(eng::World& w, eng::Object& canvas) {
  auto& root = kit::node(canvas, "BoxingLogo", kit::at(0.5f, 0.5f, 0, 0, 10, 10));
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "BoxingLogo";
  eng::LayerDef layer;
  layer.name = "Base";
  for (const char* s : {"Idle", "BoxingLogoAnim"}) {
    eng::StateDef st;
    st.name = s;
    layer.states.push_back(st);
  }
  controller->layers.push_back(layer);
  auto& anim = root.add<eng::Animator>();
  anim.setController(controller);
  auto& image = kit::image(root, "Logo", kit::at(0.5f, 0.5f, -900, 0, 520, 200), {1, 1, 1, 0},
                           "UI/TitleLogo");
  image.preserveAspect = true;
  image.raycastTarget = false;
  image.object().setActive(false);
  auto& swoop = root.add<LogoSwoop>();
  swoop.logo = &image;
  (void)w;
  return root;
}

// ---- the pause

void HoldPause::Update() {
  if (world().timeScale() != 0) world().setTimeScale(0);
}

// ---- confetti

void ConfettiOnShow::OnEnable() { arena::startConfetti(world(), seconds); }

// ---- pictures shown later

void LetPicturesGo::Update() {
  // Those that cannot be read back are dropped too: they keep their pixels.
  std::erase_if(pictures, [](const auto& p) {
    // True removes the entry: null, not reloadable, or released just now. A reloadable picture
    // whose release reports false stays and is tried again next frame.
    return !p || !eng::pixels::reloadable(*p) || eng::pixels::release(*p);
  });
  if (pictures.empty()) setEnabled(false);
}

void ReadPicturesSoon::OnEnable() {
  for (const auto& p : pictures)
    if (p && eng::pixels::reloadable(*p)) world().resources().readPixelsSoon(p);
}

void ReadRoundCardSoon::Update() {
  auto* clock = object().get<fight::RoundTimer>();
  // Lets one request through per round. While PlaySoundOnce is false asked_ stays as it was, so
  // the test is made again each frame.
  if (!clock || !clock->PlaySoundOnce || clock->RoundsInt1 == asked_) return;
  asked_ = clock->RoundsInt1;
  // With asked_ at 1 the index is 0, the first card. The cast wraps for a round of 0 or less, so
  // the asked_ >= 1 test has to come before the indexing.
  const auto i = static_cast<std::size_t>(asked_ - 1);
  if (asked_ >= 1 && i < clock->RoundTextrue.size())
    if (const auto& card = clock->RoundTextrue[i]; card && eng::pixels::reloadable(*card))
      world().resources().readPixelsSoon(card);
}

// ---- the pause and camera buttons

void MenuDock::Update() {
  auto* rect = object().get<eng::RectTransform>();
  if (!rect) return;
  const Spot& s = frame && frame->activeInHierarchy() ? underClock : corner;
  rect->anchorMin = rect->anchorMax = {s.anchorX, s.anchorY};
  rect->pivot = {s.pivotX, s.pivotY};
  rect->anchoredPosition = {s.x, s.y};
  rect->sizeDelta = {s.width, s.height};
}

// ---- the ring card

void HoldUpCard::OnEnable() {
  if (!animator) return;
  // Halfway through "HandsUp" both fists are at the top of their reach, by the card's sides.
  animator->Play("HandsUp", 0, 0.5f);
  animator->speed = 0;
}

namespace {
std::shared_ptr<eng::Model> cardModel() {
  auto model = std::make_shared<eng::Model>();
  auto mesh = std::make_shared<eng::MeshData>();
  mesh->name = "Card";
  const float hw = 0.32f, h = 0.44f;
  // Both faces, each with its own normal, the picture upright from either side.
  const glm::vec3 corners[4] = {{-hw, 0, 0}, {hw, 0, 0}, {hw, h, 0}, {-hw, h, 0}};
  const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int side = 0; side < 2; ++side) {
    const float n = side == 0 ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i) {
      glm::vec3 p = corners[i];
      p.z = 0.005f * n;
      mesh->positions.push_back(p);
      mesh->normals.emplace_back(0, 0, n);
      glm::vec2 uv = uvs[i];
      // From the other side left and right change places, so u is mirrored here: the corner at -hw
      // gets u = 1 instead of 0.
      if (side == 0) uv.x = 1 - uv.x;
      mesh->uvs.push_back(uv);
    }
    const uint32_t b = static_cast<uint32_t>(side * 4);
    if (side == 0)
      mesh->indices.insert(mesh->indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    else
      mesh->indices.insert(mesh->indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
  }
  mesh->submeshes.push_back({0, static_cast<uint32_t>(mesh->indices.size()), 0});
  mesh->boundsMin = {-hw, 0, -0.01f};
  mesh->boundsMax = {hw, h, 0.01f};
  model->path = "RingCard";
  model->meshes.push_back(mesh);
  model->materials.push_back({});
  return model;
}
}  // namespace

eng::Object& buildRingCard(eng::World& w, eng::Object& carrier) {
  eng::Object& card = w.create("RingCard", &carrier);
  card.local().position = {0, 1.98f, 0.1f};
  auto& r = card.add<eng::MeshRenderer>();
  r.model = cardModel();
  r.mesh = r.model->meshes.front().get();
  eng::MaterialDesc m;
  m.shader = "unlit";
  m.textures["_MainTex"] = w.resources().image("UI/RoundCard2");
  m.colors["_Color"] = {1, 1, 1, 1};
  r.materials = {m};
  r.castShadows = false;
  return card;
}

}  // namespace game
