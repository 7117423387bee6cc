/*
 * Checks when a trigger zone reports enter, stay and exit. A stage sets a visitor inside a zone,
 * and a listener on the zone writes down what it hears as a string of signs. The table of cases
 * applies changes one at a time with frames between them, then compares the whole string, so a
 * missing, extra or misordered event shows.
 */
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

/// Writes '+' for an enter and '-' for an exit, and counts stays.
struct Listener : Component {
    std::string heard;
    int stays = 0;
    int steps = 0;
    std::string lastTag;

    void PhysicsUpdate() override { ++steps; }
    void OnTriggerEnter(Collider& other) override {
        heard += '+';
        lastTag = other.Self().tag;
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { heard += '-'; }
};

/// A zone, and a weightless visitor whose collider sits on a child and is already inside.
struct Stage {
    // Members are initialised in the order declared, and later ones are built from earlier ones,
    // so the order must stay. The references point at objects that belong to the scene.
    Object& zone = Object::Create("zone");
    Listener& listener = zone.Add<Listener>();
    Object& visitor = Object::Create("visitor");
    Body& body = visitor.Add<Body>();
    Object& hull = visitor.AddChild("hull");
    BoxCollider& collider = hull.Add<BoxCollider>();

    Stage() {
        AddTriggerBox(zone, Vec3(4));
        body.useGravity = false;
        // The tag is on the child and not on the visitor, so hearing "Car" shows that the event
        // names the collider's own object.
        hull.tag = "Car";
    }
};

using Change = std::function<void(Stage&)>;

struct Case {
    const char* name;
    // Applied in turn, with two frames after each; the first '+' comes from the visitor already
    // being inside.
    std::vector<Change> changes;
    const char* heard;
};

void Leave(Stage& stage) {
    stage.visitor.SetPosition({10, 0, 0});
}

const Case kCases[] = {
    {"leaving and returning", {Leave, [](Stage& s) { s.visitor.SetPosition({}); }}, "+-+"},
    {"the zone moves away",
     {[](Stage& s) {
         s.zone.SetPosition({0, 9, 0});
     }},
     "+-"},
    {"the zone shrinks",
     {[](Stage& s) {
          // The visitor now spans 1.5 to 2.5 and still overlaps the zone, which ends at 2. Halving
          // the zone brings its side to 1 and parts them.
          s.visitor.SetPosition({2, 0, 0});
      },
      [](Stage& s) { s.zone.SetLocalScale(Vec3(0.5f)); }},
     "+-"},
    {"only the bounds of a turned zone overlap",
     {[](Stage& s) {
         s.zone.SetEulerAngles({0, 45, 0});
         // The turned zone's bounds reach 2.83 on each axis and the visitor starts at 2.1, so the
         // bounds overlap. Along the diagonal the zone ends at 2 and the visitor's nearest corner
         // is at 2.97, so the shapes do not.
         s.visitor.SetPosition({2.6f, 0, 2.6f});
     }},
     "+-"},
    {"deactivation raises no exit", {[](Stage& s) { s.visitor.SetActive(false); }}, "+"},
    {"destruction raises no exit", {[](Stage& s) { Destroy(s.visitor); }}, "+"},
    {"reactivation raises a new enter", {[](Stage& s) { s.zone.SetActive(false).SetActive(true); }}, "++"},
    {"switching kinematic raises nothing",
     {[](Stage& s) { s.body.SetKinematic(true); }, [](Stage& s) { s.body.SetKinematic(false); }},
     "+"},
    {"re-parenting raises nothing", {[](Stage& s) { s.visitor.SetParent(&Object::Create("platform")); }}, "+"},
    {"a disabled component still hears", {[](Stage& s) { s.listener.SetEnabled(false); }, Leave}, "+-"},
    {"triggers meet triggers", {[](Stage& s) { s.collider.SetTrigger(); }, Leave}, "+-"},
    {"each collider counts", {[](Stage& s) { s.visitor.Add<SphereCollider>(); }, Leave}, "++--"},
    {"static colliders go unnoticed", {[](Stage&) { Object::Create("wall").Add<BoxCollider>(); }}, "+"},
    {"layers can be kept apart",
     {[](Stage& s) {
         s.hull.SetLayer(LayerNamed("Ghost"));
         physics::SetLayersMeet(LayerNamed("Ghost"), 0, false);
     }},
     "+-"},
};

using TriggerTest = EngineTest;

TEST_F(TriggerTest, EnterAndExitFollowTheRules) {
    for (const Case& test : kCases) {
        // Each case starts from an empty scene, so nothing left by the one before can be heard.
        LoadScene([](Object&) {});
        Stage stage;
        RunFrames(2);
        for (const Change& change : test.changes) {
            change(stage);
            RunFrames(2);
        }
        EXPECT_EQ(stage.listener.heard, test.heard) << test.name;
    }
}

TEST_F(TriggerTest, StayComesEveryStepForASleepingOrKinematicBody) {
    LoadScene([](Object&) {});
    Stage stage;
    // Long enough for a weightless body at rest to fall asleep, which must not silence the stays.
    RunFor(4);
    stage.body.SetKinematic(true);
    RunFor(1);
    // The listener counts its own steps, so equality means no step went by without a stay, the
    // first included.
    EXPECT_EQ(stage.listener.stays, stage.listener.steps);
    EXPECT_EQ(stage.listener.lastTag, "Car");
}

}  // namespace
