/*
 * Sets up the instructor who rides along in the lessons. AddInstructor puts a CharacterManager
 * into the scene and hands it BuildInstructor, which runs later, when a car instantiates the
 * figure. The figure's animator then steps from standing through the walk, the seat and the way
 * out, and its state callbacks report to InGameCharacterSettings and to the car. The car has to be
 * attached before such a callback runs, since they reach it through the instructor.
 */
#include "engine/animation/animator.h"
#include "game/core/constants/settings.h"
#include "game/vehicle/characters/boarding.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/register.h"
#include "world/figures/figure.h"

namespace {

using Hair = FigureLook::Hair;

constexpr float kAtTheDoor = 0.05f;  ///< Metres.

FigureLook Look(uint32_t skin, uint32_t hairColor, uint32_t top, Hair hair, float height, bool glasses) {
    return {.skin = Color::Hex(skin),
            .hairColor = Color::Hex(hairColor),
            .top = Color::Hex(top),
            .bottom = Color::Hex(0x4a5b8a),
            .hair = hair,
            .height = height,
            .longSleeves = true,
            .glasses = glasses};
}

/// In the order of the instructors' names; they match the portraits.
const std::array kLooks{
    Look(0xf6c9a4, 0xb4491f, 0x14a39a, Hair::Ponytail, 1.68f, false),
    Look(0xeebb92, 0x4a2f1d, 0x2f6fe0, Hair::Short, 1.8f, true),
    Look(0xa8693f, 0x24160f, 0xf5a623, Hair::Curly, 1.7f, false),
    Look(0xcf9464, 0x1d1a20, 0xd9453c, Hair::Short, 1.82f, false),
};

// The callbacks hold the instructor by reference and read its car when a state is entered. The car
// is attached after the builder has finished, so it cannot be read here.
void DefineClips(Animator& animator, InGameCharacterSettings& instructor) {
    boarding::AddStanding(animator).OnBool("Enter", true, "walking");
    boarding::AddWalkToDoor(animator).When(
        [](const Animator& walker) { return boarding::DistanceToDoor(walker.Self()) < kAtTheDoor; }, "gettingIn");
    boarding::AddGettingIn(animator).Then("inside");
    animator.AddState("inside").OnBool("GetOut", true, "gettingOut").OnEnter([&instructor](Animator& sitter) {
        sitter.Self().Require<CharacterToggleMesh>().Toggle(instructor.car->isOpenTop);
        instructor.GettingIn();
    });
    // A closed car hid the figure on entering "inside", so it is shown again before it climbs out.
    boarding::AddGettingOut(animator).Then("outside").OnEnter([&instructor](Animator& climber) {
        climber.Self().Require<CharacterToggleMesh>().Toggle(true);
        instructor.GettingOut();
    });
    animator.AddState("outside").OnEnter([&instructor](Animator&) { instructor.car->CheckAfterAnim(); });
}

// One figure: the player picks the instructor who teaches the lessons, and that one person rides with them, so there
// is no group to thin out (`isRandomNoCharacters` stays off).
void BuildInstructor(Object& root) {
    // The index selects both the name and the look, so the two tables need the same order. An
    // index past the end, such as 4, throws instead of building a wrong figure.
    const int chosen = VNLGameConstants::GetSelectedInstructorIndex();
    Object& group = root.AddChild("Character", {}, {0, -90, 0});
    InGameCharacterSettings& instructor = group.Add<InGameCharacterSettings>();
    Object& person = group.AddChild(VNLGameConstants::InstructorNames.at(chosen));
    BuildFigure(person, kLooks.at(chosen));
    person.Add<CharacterToggleMesh>();
    DefineClips(person.Add<Animator>(), instructor);
}

}  // namespace

CharacterManager& AddInstructor(Object& root, InstructorStart start) {
    CharacterManager& manager = root.AddChild("CharacterManager").Add<CharacterManager>();
    manager.InGameCharacter = BuildInstructor;
    // BesideTheCar gives visible and not inside, Inside gives the reverse, and any other start
    // leaves both flags false.
    manager.isCharacterVisibleatStart = start == InstructorStart::BesideTheCar;
    manager.isCharacterAlreadyInside = start == InstructorStart::Inside;
    for (const char* name : VNLGameConstants::InstructorNames) {
        manager.CharacterSprites.push_back(Format("Char/{0}_happy", name));
    }
    return manager;
}
