/*
 * Copies object trees with Instantiate and checks what a copy takes over, what it shares with the
 * original and what it starts afresh. The first fixture builds a small card whose badges refer to
 * objects inside and outside the tree, then steps once and clears the hook list, so that later
 * entries come from the copies. Its tests cover references, hook order, placement, things left out
 * and destroyed input. The second fixture does the same for the engine's own components, first for
 * their settings and then for their running state.
 */
#include "engine/world/object_copy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <typeinfo>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

// Filled by the hooks of originals and copies alike, so it has to be cleared after the originals
// have started.
std::vector<std::string> hooks;

// A game behaviour with settings, references and hooks that report what they saw.
class Badge : public Behaviour {
  // The listed references are redirected to the copy's own objects when their target lies inside
  // the copied tree. A reference field missing from the list is still copied but keeps its old
  // target.
  COPYABLE_COMPONENT_WITH_REFS(Badge, Behaviour, icon, partner, marks)

 public:
  std::string label;
  int score = 0;
  std::vector<float> weights;
  Ref<Transform> icon;
  Ref<Badge> partner;
  std::vector<Ref<GameObject>> marks;
  Ref<GameObject> unlisted;  // not remapped: keeps its target

  // Records what Awake could see, to show whether the tree and its references were complete by
  // then. Both keep these starting values until Awake runs.
  int childrenInAwake = -1;
  Transform* iconInAwake = nullptr;

  // Does nothing; it exists so that a timed call can be left pending on the original.
  void Tick() {}
  CALLABLE_METHODS(Badge, Behaviour, Tick)

 protected:
  void Awake() override {
    hooks.push_back(label + ".Awake");
    childrenInAwake = transform().childCount();
    iconInAwake = icon.Get();
  }
  void OnEnable() override { hooks.push_back(label + ".OnEnable"); }
  void Start() override { hooks.push_back(label + ".Start"); }
};

// Has no copy declaration, so a copied object comes out without it.
class NotCopyable : public Behaviour {};
// Derives from a copyable type without saying it is copyable itself.
class SilentBadge : public Badge {};

class ObjectCopyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Stands apart from the card, as a target that references in the copy must go on sharing with
    // the original.
    outside = GameObject::Create("Outside");
    outsideBadge = outside->AddComponent<Badge>();
    outsideBadge->label = "outside";

    // Card
    //   Icon
    //     Glow (inactive)
    //   Caption (its badge disabled)
    card = GameObject::Create("Card");
    card->layer = 5;
    card->tag = "Finish";
    icon = GameObject::Create("Icon");
    icon->transform().SetParent(&card->transform(), false);
    icon->transform().SetLocalPosition({1, 2, 3});
    icon->transform().SetLocalEulerAngles({0, 0, 30});
    icon->transform().SetLocalScale({2, 2, 2});
    glow = GameObject::Create("Glow");
    glow->transform().SetParent(&icon->transform(), false);
    // Switched off before its badge is added, so that badge never wakes during the set-up.
    glow->SetActive(false);
    caption = GameObject::Create("Caption");
    caption->transform().SetParent(&card->transform(), false);

    cardBadge = Make(card, "card");
    cardBadge->score = 7;
    cardBadge->weights = {0.5f, 1.5f};
    iconBadge = Make(icon, "icon");
    Make(glow, "glow");
    // Added to an active object and disabled afterwards, so the original has been awake and
    // enabled once, unlike its copies.
    Make(caption, "caption")->SetEnabled(false);
    cardBadge->icon = &icon->transform();
    cardBadge->partner = iconBadge;
    // One target inside the tree and one outside, so a single list needs both treatments.
    cardBadge->marks = {Ref<GameObject>(glow), Ref<GameObject>(outside)};
    // Points inside the tree on purpose: were it redirected like the listed fields, the copy would
    // hold its own icon here.
    cardBadge->unlisted = icon;
    iconBadge->partner = outsideBadge;
    Engine::Step();  // the originals have started
    hooks.clear();
  }

  static Badge* Make(GameObject* object, const char* label) {
    auto* badge = object->AddComponent<Badge>();
    // Set after AddComponent, so originals on active objects wake with an empty label. Copies
    // already carry the label when their Awake runs.
    badge->label = label;
    return badge;
  }
  static const Badge& BadgeOf(const GameObject& object) { return *object.GetComponent<Badge>(); }

  GameObject* outside = nullptr;
  Badge* outsideBadge = nullptr;
  GameObject* card = nullptr;
  GameObject* icon = nullptr;
  GameObject* glow = nullptr;
  GameObject* caption = nullptr;
  Badge* cardBadge = nullptr;
  Badge* iconBadge = nullptr;
};

TEST_F(ObjectCopyTest, CopiesTheHierarchyWithItsFieldsAndPointsInnerReferencesAtTheCopies) {
  const size_t before = World::Objects().size();
  GameObject* copy = Instantiate(*card);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, card);
  // Four new objects: Card, Icon, Glow and Caption. The inactive one counts as well.
  EXPECT_EQ(World::Objects().size(), before + 4);

  EXPECT_EQ(copy->name, "Card");
  EXPECT_EQ(copy->layer, 5);
  EXPECT_EQ(copy->tag, "Finish");
  ASSERT_EQ(copy->transform().childCount(), 2);
  GameObject& copyIcon = copy->transform().GetChild(0)->gameObject();
  GameObject& copyCaption = copy->transform().GetChild(1)->gameObject();
  ASSERT_EQ(copyIcon.transform().childCount(), 1);
  GameObject& copyGlow = copyIcon.transform().GetChild(0)->gameObject();
  EXPECT_EQ(copyIcon.name, "Icon");
  EXPECT_EQ(copyGlow.name, "Glow");
  EXPECT_EQ(copyCaption.name, "Caption");
  EXPECT_FALSE(copyGlow.activeSelf());
  ExpectNear(copyIcon.transform().localPosition(), Vector3{1, 2, 3});
  ExpectNear(copyIcon.transform().localEulerAngles(), Vector3{0, 0, 30});
  ExpectNear(copyIcon.transform().localScale(), Vector3{2, 2, 2});

  const Badge& b = BadgeOf(*copy);
  // Without this check, the comparisons below would also pass for the original badge itself.
  EXPECT_NE(&b, cardBadge);
  EXPECT_EQ(b.label, "card");
  EXPECT_EQ(b.score, 7);
  EXPECT_EQ(b.weights, (std::vector<float>{0.5f, 1.5f}));
  EXPECT_FALSE(BadgeOf(copyCaption).enabled());
  // Inside the subtree: the copies. Outside it, and fields not listed: the same targets.
  EXPECT_EQ(b.icon.Get(), &copyIcon.transform());
  EXPECT_EQ(b.partner.Get(), &BadgeOf(copyIcon));
  ASSERT_EQ(b.marks.size(), 2u);
  // The order of the list is kept while its entries are treated one by one: the first now points
  // at the copied Glow, the second still at Outside.
  EXPECT_EQ(b.marks[0].Get(), &copyGlow);
  EXPECT_EQ(b.marks[1].Get(), outside);
  EXPECT_EQ(b.unlisted.Get(), icon);
  // The icon's badge refers to something outside the tree, so its copy shares that partner.
  EXPECT_EQ(BadgeOf(copyIcon).partner.Get(), outsideBadge);

  // The original is untouched and the two live apart.
  EXPECT_EQ(cardBadge->icon.Get(), &icon->transform());
  EXPECT_EQ(card->transform().childCount(), 2);
  Destroy(copy);
  EXPECT_TRUE(cardBadge->IsAlive());
  // Destroy takes effect on IsAlive at once, while the memory stays until a step carries out the
  // teardown, so b can still be read here.
  EXPECT_FALSE(b.IsAlive());
}

TEST_F(ObjectCopyTest, HooksRunOnceTheCopyIsWholeParentFirst) {
  // Leaves a call pending on the original, so that the check further down can show that the copy
  // did not inherit it.
  cardBadge->Invoke(METHOD_NAME(Badge, Tick), 5);
  GameObject* copy = Instantiate(*card);
  ASSERT_NE(copy, nullptr);
  // The inactive child waits to be activated; the disabled badge wakes but is not enabled.
  EXPECT_EQ(hooks, (std::vector<std::string>{"card.Awake", "card.OnEnable", "icon.Awake", "icon.OnEnable",
                                             "caption.Awake"}));
  const Badge& b = BadgeOf(*copy);
  EXPECT_EQ(b.childrenInAwake, 2);
  // The original's icon was assigned after its Awake, so its own record here is null. This value
  // can therefore come only from the copy's Awake, run after the references were redirected.
  EXPECT_EQ(b.iconInAwake, &copy->transform().GetChild(0)->gameObject().transform());
  EXPECT_FALSE(b.IsInvoking()) << "timed calls stay with the original";

  hooks.clear();
  Engine::Step();
  // The originals had their Start in the set-up and do not repeat it. The caption's copy is
  // disabled and Glow's is inactive, so two entries remain.
  EXPECT_EQ(hooks, (std::vector<std::string>{"card.Start", "icon.Start"}));

  // Inside a builder the hooks wait for its end, as a template's do.
  hooks.clear();
  {
    BuildScope scope;
    // The copy of Icon brings Glow along, but as Glow is inactive the list after the block holds
    // the icon's hooks alone.
    ASSERT_NE(Instantiate(*icon), nullptr);
    EXPECT_TRUE(hooks.empty());
  }
  EXPECT_EQ(hooks, (std::vector<std::string>{"icon.Awake", "icon.OnEnable"}));
}

TEST_F(ObjectCopyTest, WhatCannotBeCopiedIsLeftOutWithOneLineEach) {
  card->AddComponent<NotCopyable>();
  icon->AddComponent<SilentBadge>();
  // A destroyed child or component is dropped without a warning. The two warnings counted below
  // belong to the two types that cannot be copied.
  Destroy(caption);
  auto* doomed = card->AddComponent<Badge>();
  Destroy(doomed);
  LogCapture capture;
  GameObject* copy = Instantiate(*card);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(capture.Contains("NotCopyable"));
  EXPECT_TRUE(capture.Contains("SilentBadge"));
  EXPECT_EQ(copy->GetComponents<Badge>().size(), 1u);
  EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
  EXPECT_EQ(copy->transform().childCount(), 1) << "the destroyed child is left out";
  GameObject& copyIcon = copy->transform().GetChild(0)->gameObject();
  // SilentBadge is also a Badge, so had it been copied as its base type, this count would be 2.
  EXPECT_EQ(copyIcon.GetComponents<Badge>().size(), 1u);
  EXPECT_EQ(copyIcon.GetComponent<SilentBadge>(), nullptr);
}

TEST_F(ObjectCopyTest, PlacesTheCopyAtTheRootOrUnderAParent) {
  Transform& holder = GameObject::Create("Holder")->transform();
  holder.SetPosition({10, 0, 0});
  // The turned and shifted holder makes the card's world pose differ from its local one, so the
  // next checks can tell which of the two the copy took.
  holder.SetEulerAngles({0, 90, 0});
  card->transform().SetParent(&holder, false);
  card->transform().SetLocalPosition({0, 0, 2});

  GameObject* loose = Instantiate(*card);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->transform().parent(), nullptr);
  ExpectNear(loose->transform().position(), card->transform().position());
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared; close to 1 means equal.
  EXPECT_GT(std::abs(Quaternion::Dot(loose->transform().rotation(), card->transform().rotation())), 0.9999f);

  Transform& list = GameObject::Create("List")->transform();
  list.SetPosition({0, 5, 0});
  GameObject* item = Resources::Instantiate(*card, &list);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->transform().parent(), &list);
  // Under a parent the local pose is kept and not the world one: {0, 0, 2} below a list at {0, 5,
  // 0} ends up at {0, 5, 2}.
  ExpectNear(item->transform().localPosition(), Vector3{0, 0, 2});
  ExpectNear(item->transform().position(), Vector3{0, 5, 2});

  // Under its own original: the copy is of the subtree as it was, made once.
  const size_t before = World::Objects().size();
  // The copy becomes a child of what is being copied. Adding exactly four objects shows that the
  // copy does not take itself in, and the card ends with Icon, Caption and the new one.
  GameObject* inner = Instantiate(*card, &card->transform());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(World::Objects().size(), before + 4);
  EXPECT_EQ(card->transform().childCount(), 3);
  EXPECT_EQ(inner->transform().childCount(), 2);
}

TEST_F(ObjectCopyTest, CopyingAComponentCopiesItsObjectAndReturnsTheCopysComponent) {
  // The component stands for its whole object: Icon is copied with Glow below it, which is the one
  // child expected, and the result is the matching badge on the copy.
  Badge* copy = Instantiate(*iconBadge, &outside->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, iconBadge);
  EXPECT_EQ(copy->label, "icon");
  EXPECT_EQ(copy->transform().parent(), &outside->transform());
  EXPECT_EQ(copy->transform().childCount(), 1);
}

TEST_F(ObjectCopyTest, ADestroyedOriginalOrParentCopiesNothing) {
  GameObject* target = GameObject::Create("Target");
  Destroy(target);
  // Destroyed but not yet torn down, since no step follows. The test can therefore still pass the
  // object on and read its badge.
  Destroy(glow);
  const size_t before = World::Objects().size();
  for (int form = 0; form < 3; ++form) {
    LogCapture capture;
    // The three forms are a destroyed object, a live object with a destroyed parent, and a
    // component whose object is destroyed. Each has to return null and log a single error.
    const bool copied = form == 0   ? Instantiate(*glow) != nullptr
                        : form == 1 ? Instantiate(*card, &target->transform()) != nullptr
                                    : Instantiate(BadgeOf(*glow)) != nullptr;
    EXPECT_FALSE(copied) << form;
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << form;
  }
  // A refused copy must not leave a half-built tree behind in the world.
  EXPECT_EQ(World::Objects().size(), before);
}

}  // namespace

namespace {

class EngineComponentCopyTest : public EngineTest {
 protected:
  static std::shared_ptr<AudioClip> Clip() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Engine";
    clip->length = 10;
    return clip;
  }
};

TEST_F(EngineComponentCopyTest, EveryEngineComponentIsCopiedWithItsSettings) {
  GameObject* rig = GameObject::Create("Rig");
  auto* camera = rig->AddComponent<Camera>();
  camera->SetFieldOfView(35);
  rig->AddComponent<AudioListener>();
  auto* source = rig->AddComponent<AudioSource>();
  source->SetVolume(0.25f);
  source->SetLoop(true);
  source->SetClip(Clip());
  auto* box = rig->AddComponent<BoxCollider>();
  box->SetSize({2, 3, 4});
  box->SetIsTrigger(true);
  rig->AddComponent<Rigidbody>()->velocity = {1, 0, 0};
  auto* sprite = rig->AddComponent<SpriteDisplay>();
  sprite->SetColor(Color::Red());
  sprite->SetSortingOrder(3);
  auto mesh = std::make_shared<Mesh>();
  rig->AddComponent<MeshHolder>()->SetSharedMesh(mesh);
  rig->AddComponent<MeshRenderer>()->SetLightmapIndex(2);
  rig->AddComponent<TextLabel>()->SetText("GO");
  rig->AddComponent<RichTextLabel>()->SetText("<b>1st</b>");
  auto* particles = rig->AddComponent<ParticleSystem>();
  particles->settings().duration = 2;
  particles->emission().ratePerSecond = 50;
  rig->AddComponent<ParticleRenderer>()->SetLengthScale(3);
  rig->AddComponent<Light>()->SetIntensity(2);
  rig->AddComponent<FlareSource>()->SetBrightness(0.5f);
  auto* player = rig->AddComponent<ClipPlayer>();
  player->AddClip(AnimationClip::Create("Pop", 1));
  auto* animator = rig->AddComponent<Animator>();
  animator->AddState("Idle", AnimationClip::Create("Idle", 1));
  animator->SetFloat("speed", 2);

  // Opened once the rig is complete, so it counts the warnings of the copying and none from the
  // set-up.
  LogCapture capture;
  GameObject* copy = Instantiate(*rig);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u) << "a component was left out";
  // An ASSERT, because the loop below uses one index for both lists and would run past the end of
  // a shorter copy.
  ASSERT_EQ(copy->Components().size(), rig->Components().size());
  for (size_t k = 0; k < rig->Components().size(); ++k) {
    const Component& from = *rig->Components()[k];
    const Component& to = *copy->Components()[k];
    // typeid on a reference to a polymorphic object gives its actual class, so this catches a
    // component copied as its base type and also one copied out of order.
    EXPECT_EQ(typeid(to), typeid(from)) << k;
    EXPECT_NE(&to, &from) << k;
  }
  EXPECT_FLOAT_EQ(copy->GetComponent<Camera>()->fieldOfView(), 35);
  EXPECT_FLOAT_EQ(copy->GetComponent<AudioSource>()->volume(), 0.25f);
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->loop());
  // The same pointer on both sides: the clip is a shared asset and is not duplicated, as is the
  // mesh further down.
  EXPECT_EQ(copy->GetComponent<AudioSource>()->clip(), source->clip());
  ExpectNear(copy->GetComponent<BoxCollider>()->size(), Vector3{2, 3, 4});
  EXPECT_TRUE(copy->GetComponent<BoxCollider>()->isTrigger());
  ExpectNear(copy->GetComponent<Rigidbody>()->velocity, Vector3{1, 0, 0});
  EXPECT_EQ(copy->GetComponent<SpriteDisplay>()->color(), Color::Red());
  EXPECT_EQ(copy->GetComponent<SpriteDisplay>()->sortingOrder(), 3);
  EXPECT_EQ(copy->GetComponent<MeshHolder>()->sharedMesh(), mesh);
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->lightmapIndex(), 2);
  EXPECT_EQ(copy->GetComponent<TextLabel>()->text(), "GO");
  EXPECT_EQ(copy->GetComponent<RichTextLabel>()->text(), "<b>1st</b>");
  EXPECT_FLOAT_EQ(copy->GetComponent<ParticleSystem>()->settings().duration, 2);
  EXPECT_FLOAT_EQ(copy->GetComponent<ParticleSystem>()->emission().ratePerSecond, 50);
  EXPECT_FLOAT_EQ(copy->GetComponent<ParticleRenderer>()->lengthScale(), 3);
  EXPECT_FLOAT_EQ(copy->GetComponent<Light>()->intensity(), 2);
  EXPECT_FLOAT_EQ(copy->GetComponent<FlareSource>()->brightness(), 0.5f);
  EXPECT_EQ(copy->GetComponent<ClipPlayer>()->GetClipCount(), 1);
  // Playback state belongs to each player, so the copy needs its own for the same clip. Sharing it
  // would let one player move the other's animation.
  EXPECT_NE(copy->GetComponent<ClipPlayer>()->State("Pop"), player->State("Pop"));
  EXPECT_TRUE(copy->GetComponent<Animator>()->HasState("Idle"));
  EXPECT_FLOAT_EQ(copy->GetComponent<Animator>()->GetFloat("speed"), 2);
}

TEST_F(EngineComponentCopyTest, ACopyStartsAfreshWhatTheOriginalWasDoing) {
  GameObject* rig = GameObject::Create("Rig");
  auto* source = rig->AddComponent<AudioSource>();
  source->SetClip(Clip());  // plays on enable from here on
  source->SetEnabled(false);
  source->SetEnabled(true);
  source->PlayOneShot(Clip());
  auto* particles = rig->AddComponent<ParticleSystem>();
  auto* player = rig->AddComponent<ClipPlayer>();
  player->clip = AnimationClip::Create("Pop", 1);
  player->AddClip(player->clip);
  auto* animator = rig->AddComponent<Animator>();
  animator->AddState("Idle", AnimationClip::Create("Idle", 1));
  auto* sprite = rig->AddComponent<SpriteDisplay>();
  sprite->material()->SetFloat("_Glow", 0.5f);  // its own material from here on
  auto shared = std::make_shared<Material>("Road");
  auto* mesh = rig->AddComponent<MeshRenderer>();
  mesh->SetSharedMaterial(shared);
  rig->AddComponent<BoxCollider>();
  // Gets everything moving first. The assertions that follow make sure there is running state to
  // lose, as otherwise the zeros expected of the copy would prove nothing.
  Engine::Run(30);
  ASSERT_GT(source->time(), 0);
  ASSERT_GT(particles->particleCount(), 0);
  ASSERT_TRUE(player->IsPlaying("Pop"));
  ASSERT_FALSE(animator->stateHistory().empty());

  // Under an inactive parent, so nothing of the copy is enabled yet.
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  GameObject* copy = Instantiate(*rig, &shelf->transform());
  ASSERT_NE(copy, nullptr);
  const auto* copySource = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(copySource->isPlaying());
  EXPECT_FLOAT_EQ(copySource->time(), 0);
  // The original has already played, so a 0 here shows that the counter was reset and not copied
  // along.
  EXPECT_EQ(copySource->playCount(), 0);
  EXPECT_TRUE(copySource->oneShots().empty());
  EXPECT_EQ(copy->GetComponent<ParticleSystem>()->particleCount(), 0);
  EXPECT_EQ(copy->GetComponent<ParticleSystem>()->totalEmitted(), 0);
  EXPECT_FALSE(copy->GetComponent<ClipPlayer>()->isPlaying());
  EXPECT_TRUE(copy->GetComponent<ClipPlayer>()->playLog().empty());
  EXPECT_TRUE(copy->GetComponent<Animator>()->stateHistory().empty());
  EXPECT_FALSE(copy->GetComponent<BoxCollider>()->InWorld());
  // Own materials are copied, shared ones shared.
  auto* copySprite = copy->GetComponent<SpriteDisplay>();
  // Compared through sharedMaterial(), because material() is the call that gives a component its
  // own material and would blur the result.
  EXPECT_NE(copySprite->sharedMaterial(), sprite->sharedMaterial());
  EXPECT_TRUE(copySprite->HasOwnMaterial());
  EXPECT_FLOAT_EQ(copySprite->sharedMaterial()->GetFloat("_Glow"), 0.5f);
  // The mesh renderer never asked for a material of its own, so original and copy go on using the
  // same one.
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), shared);

  // Once on the scene, the copy plays as a new object would.
  shelf->SetActive(true);
  Engine::Run(12);  // at 10 particles a second, the first is born by then
  EXPECT_TRUE(copySource->isPlaying());
  EXPECT_EQ(copySource->playCount(), 1);
  EXPECT_GT(copy->GetComponent<ParticleSystem>()->particleCount(), 0);
  EXPECT_TRUE(copy->GetComponent<ClipPlayer>()->IsPlaying("Pop"));
  EXPECT_TRUE(copy->GetComponent<BoxCollider>()->InWorld());
  // The original's single play comes from being enabled again with a clip. Neither its one-shot
  // nor the copy's play adds to it.
  EXPECT_EQ(source->playCount(), 1);
}

}  // namespace
