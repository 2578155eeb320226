/*
 * Exercises the object tree: poses under awkward parents, news of moves, messages, look-up of
 * components and copying. The small components above the tests record what reaches them, by
 * pushing a name into a list or by counting. Two of them inherit the same interface in a different
 * order, which makes look-ups and references deal with pointers that differ between the interface
 * and the component. Reading a pose matters to the tests on moves, since it decides whether the
 * next move is announced.
 */
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;

namespace {

// The tolerance is a distance of 0.001 over all three axes together.
MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

struct IBell {
    virtual void Ring(std::vector<std::string>* rung) = 0;

protected:
    // Protected and not virtual, so a component cannot be deleted through its interface.
    ~IBell() = default;
};

struct Bell final : Behaviour, IBell {
    // Clone refuses a component without this mark, as the test with Unique shows.
    static constexpr bool copyable = true;

    void Ring(std::vector<std::string>* rung) override { rung->push_back(sceneObject()->name); }
    // Runs for a copy too, so the copy subscribes itself; taking over this subscription from the
    // original would count each pull twice.
    void OnCreate() override { onPull.Subscribe(this, &Bell::Count); }
    void Count() { ++pulls; }

    Event<> onPull;
    Ref<IBell> partner;
    std::vector<Ref<SceneObject>> others;
    int pulls = 0;
};

/// Its interface comes first, so that the object lies further into it.
struct Chime final : IBell, Behaviour {
    void Ring(std::vector<std::string>* rung) override { rung->push_back("chime"); }
};

/// Counts the moves that it hears of.
struct Ear final : Component {
    void OnMoved() override { ++moves; }
    int moves = 0;
};

using SceneObjectTest = AppTest;

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseUnderATurnedMirroredOrFlatParent) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetPosition(3, 1);
    parent->SetAngle(90);
    parent->SetLocalScale({-2, 2, 0});
    const auto child = SceneObject::Create("Child");
    child->SetPosition(3, 5);
    child->SetAngle(30);

    child->SetParent(parent);
    EXPECT_THAT(child->position(), IsAt(3, 5, 0));
    // The child lies (0, 4) from the parent. Turning that back by 90 degrees gives (4, 0), and
    // dividing by the scale (-2, 2) gives (-2, 0). The parent's depth scale of 0 cannot be divided
    // by, so the child keeps 1 there.
    EXPECT_THAT(child->localPosition(), IsAt(-2, 0, 0));
    EXPECT_THAT(child->localScale(), IsAt(-0.5, 0.5, 1));
    EXPECT_NEAR(child->angle(), 30, 1e-3);

    const auto version = child->poseVersion();
    parent->SetPosition(4, 1);
    EXPECT_THAT(child->position(), IsAt(4, 5, 0));
    EXPECT_NE(child->poseVersion(), version);

    EXPECT_THROW(parent->SetParent(child), ArgumentError);
    EXPECT_THROW(child->SetPosition(NAN, 0), ArgumentError);
}

TEST_F(SceneObjectTest, AMoveIsHeardOnceUntilReadAndAnUnheardOneLeavesTheNextToBeHeard) {
    const auto parent = SceneObject::Create("Parent");
    const auto child = parent->AddChild("Child", {1, 0});
    const Ref<Ear> ears[] = {parent->Add<Ear>(), child->Add<Ear>()};
    const auto heard = [&] { return std::vector{ears[0]->moves, ears[1]->moves}; };
    // Reading the pose makes the next move count as news. Of the two moves that follow, the first
    // is heard by parent and child, and the second is not, because nobody has read the pose in
    // between.
    child->localToWorld();

    parent->SetLocalPosition(2, 0);
    parent->SetLocalPosition(3, 0);
    EXPECT_THAT(heard(), ElementsAre(1, 1));
    EXPECT_THAT(child->position(), IsAt(4, 0, 0));

    {
        const Transform::Unheard unheard;
        parent->SetLocalPosition(5, 0);
        parent->SetLocalAngle(90);
    }
    EXPECT_THAT(heard(), ElementsAre(1, 1));
    // The parent stands at (5, 0) and is turned by 90 degrees, which carries the child's offset
    // from (1, 0) to (0, 1). This reading also arms the next announcement.
    EXPECT_THAT(child->position(), IsAt(5, 1, 0));
    {
        const Transform::Unheard unheard;
        parent->SetLocalPosition(6, 0);
    }
    // The pose has not been read since, but none has heard of that move.
    parent->SetLocalPosition(7, 0);
    parent->SetLocalPosition(8, 0);
    EXPECT_THAT(heard(), ElementsAre(2, 2));
    EXPECT_THAT(child->position(), IsAt(8, 1, 0));
}

TEST_F(SceneObjectTest, ATurnAboutYReadsBackOverTheWholeCircleAndNeverFlips) {
    const auto page = SceneObject::Create("Book")->AddChild("Page");
    for (const auto [set, read] :
         {std::pair{-0.0001f, 359.9999f}, {-332, 28}, {135, 135}, {180, 180}, {270, 270}}) {
        page->SetEulerAngles({0, set, 0});
        EXPECT_THAT(page->eulerAngles(), IsAt(0, read, 0));
        // Reads the angle back from the rotation alone. The value next to 360 is left out, since
        // it may come back as 0, which IsAt would take to be far away.
        if (read < 359) EXPECT_THAT(Math::ToEuler(page->rotation()), IsAt(0, read, 0));
    }
    EXPECT_THAT(Math::ToEuler(Math::FromEuler({20, 200, 310})), IsAt(20, 200, 310));

    page->SetUp({0, -1, 0});
    // A zero vector has no direction, so the turn by 180 degrees stays.
    page->SetUp({});
    EXPECT_THAT(page->eulerAngles(), IsAt(0, 0, 180));
}

TEST_F(SceneObjectTest, AMessageGoesDepthFirstToDisabledComponentsButNotToInactiveObjects) {
    const auto root = SceneObject::Create("root");
    const auto first = root->AddChild("first");
    root->AddChild("second")->Add<Bell>()->SetEnabled(false);
    first->AddChild("deep")->Add<Bell>();
    // Added after the one on "deep", yet it rings first: a parent hears the message before its
    // children, and a whole branch before the next sibling.
    first->Add<Bell>();
    root->AddChild("off")->Add<Bell>()->sceneObject()->SetActive(false);

    std::vector<std::string> rung;
    root->Broadcast(&IBell::Ring, &rung);

    EXPECT_THAT(rung, ElementsAre("first", "deep", "second"));
    EXPECT_EQ(root->GetAllInChildren<IBell>(Inactive::Include).size(), 4u);
    EXPECT_EQ(root->FindChild("first/deep")->root(), root);
}

TEST_F(SceneObjectTest, AComponentIsFoundByItsClassABaseOrAnInterfaceWhereverItLiesInTheClass) {
    const auto root = SceneObject::Create("root");
    const auto ear = root->Add<Ear>();
    const auto chime = root->Add<Chime>();
    root->AddChild("off")->Add<Bell>()->sceneObject()->SetActive(false);
    const auto on = root->AddChild("on");
    const auto bell = on->Add<Bell>();
    const auto deep = on->AddChild("deep");

    EXPECT_EQ(root->Get<Component>(), ear.Get());
    // Ear was added first but derives from Component directly, so the first Behaviour is the
    // chime.
    EXPECT_EQ(root->Get<Behaviour>(), chime.Get());
    // In Chime the interface comes before the component, so the two have different addresses. A
    // look-up that passed on the component's address unchanged would make the call to Ring below
    // go wrong.
    EXPECT_EQ(root->Get<IBell>(), chime);
    std::vector<std::string> rung;
    root->Get<Chime>()->Ring(&rung);
    EXPECT_THAT(rung, ElementsAre("chime"));
    EXPECT_FALSE(root->Get<Bell>());

    // "off" comes earlier in the tree and is passed over because it is inactive.
    EXPECT_EQ(root->GetInChildren<Bell>(), bell.Get());
    EXPECT_EQ(root->GetInChildren<Bell>(Inactive::Include)->sceneObject()->name, "off");
    EXPECT_EQ(deep->GetInParents<Bell>(), bell.Get());
    EXPECT_EQ(deep->GetInParents<IBell>(), Ref<IBell>(bell));
    EXPECT_EQ(deep->GetInParents<Ear>(), ear.Get());

    bell->DestroyComponentNow();
    EXPECT_FALSE(deep->GetInParents<Bell>());
    EXPECT_FALSE(root->GetInChildren<Bell>());
}

TEST_F(SceneObjectTest, ACopyHasItsOwnWiringAndSharesWhatLiesOutside) {
    const auto outside = SceneObject::Create("Outside");
    const auto original = Template("Pair", [&](Ref<SceneObject> root) {
                              const auto upper = root->Add<Bell>();
                              const auto lower = root->AddChild("Lower", {1, 2})->Add<Bell>();
                              // Wires the pair in three ways: a reference to an interface, a list
                              // with one object inside the tree and one outside, and a
                              // subscription from one component to the other.
                              upper->partner = lower;
                              upper->others = {lower->sceneObject(), outside};
                              upper->onPull.Subscribe(lower, &Bell::Count);
                          }).Instantiate();

    const auto copy = Clone(original, outside);
    const auto upper = copy->Get<Bell>();
    const auto lower = copy->child(0)->Get<Bell>();
    // In the copy one pull reaches the upper bell through its own OnCreate and the lower bell
    // through the copied subscription, so each counts 1. The original's lower bell must stay at 0.
    upper->onPull.Raise();

    EXPECT_EQ(upper->partner.Get(), static_cast<IBell*>(lower.Get()));
    EXPECT_THAT(upper->others, ElementsAre(copy->child(0), outside));
    EXPECT_THAT(lower->sceneObject()->localPosition(), IsAt(1, 2, 0));
    EXPECT_EQ(upper->pulls, 1) << "What OnCreate subscribes must not be copied as well";
    EXPECT_EQ(lower->pulls, 1);
    EXPECT_EQ(original->child(0)->Get<Bell>()->pulls, 0);

    struct Unique final : Behaviour {};
    original->Add<Unique>();
    EXPECT_THROW(Clone(original), InvalidOperationError);
}

}  // namespace
