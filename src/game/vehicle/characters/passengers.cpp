/*
 * Registers a template for each free-drive passenger and defines how the figure moves.
 * BuildPassenger puts MainCharacter on the root and the figure with its animator on a child, so
 * the passenger can be placed as a whole while the walk moves the figure inside it. MainCharacter
 * sets "EnterCar" and "GetOut"; the states answer by walking, climbing and, in free drive, raising
 * the PassengerLink signals. The last state leads back to standing, so one figure can serve
 * several rides.
 */
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/core/constants/run_state.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/vehicle/characters/character_templates.h"
#include "game/vehicle/characters/main_character.h"
#include "game/vehicle/characters/passenger_link.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "world/figures/figure.h"

namespace {

using Hair = FigureLook::Hair;

// The name is also part of the template path and the portrait path, so renaming a passenger means
// renaming the portrait too.
struct Passenger {
    const char* name;
    uint32_t skin, hairColor, top;  ///< As in the portrait.
    Hair hair;
};

constexpr std::array kPassengers{
    Passenger{"Mara", 0xf3c6a5, 0xe0b24c, 0x8e5bd8, Hair::Long},
    Passenger{"Theo", 0x8d5634, 0x1b1410, 0x2fae5f, Hair::Short},
    Passenger{"Ines", 0xd9a070, 0x2b1a14, 0xe8578d, Hair::Bun},
    Passenger{"Walter", 0xf0c0a0, 0xb9bcc2, 0x7b5a3c, Hair::Short},
    Passenger{"Priya", 0xb97a52, 0x120c0a, 0x2f86d8, Hair::Long},
};

/// Metres from the door at which a walking passenger climbs in.
constexpr float _doormaxdist = 0.1f;

// Gives "Passengers/MT1_Pass_Mara" for Mara. Listing and registering both go through here, which
// keeps their paths the same.
std::string PathOf(const Passenger& passenger) {
    return Format("Passengers/MT1_Pass_{0}", passenger.name);
}

bool InFreeDrive() {
    return VNLGameConstants::curMode == ChapterMode::FREE;
}

// Runs on the updates of the walk. At 0.09 m it sets "Enter", which starts the climb; at exactly
// 0.1 m, or with no car in the scene, the walk goes on.
void CharacterEntryTrigger(Animator& animator) {
    const VehicleCharacterSettings* car = FindComponent<VehicleCharacterSettings>();
    if (!car) return;
    const float distance = boarding::DistanceToDoor(animator.Self(), *car);
    LogInfo(Format("PASSENGER: Entering into car :{0}", distance));
    if (distance >= _doormaxdist) return;
    LogInfo("PASSENGER: Entered into car");
    animator.SetBool("Enter", true);
}

void CharacterInGameSmb(Animator&) {
    if (InFreeDrive()) LogInfo("PASSENGER: State enter");
}

void CharacterGettingIn(Animator& animator) {
    if (!InFreeDrive()) return;
    // In a car without a roof the passenger stays in sight, in the seat.
    const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    // Without a player car the figure is hidden, as in a closed car. It is switched before the
    // signal, so listeners find it settled.
    animator.Self().Require<PassengerToggleMesh>().ToggleCharacter(car && car->isOpenTop);
    PassengerLink::gotIn();
}

// Runs on entering the state, so gotOut goes out as the climb begins. The map is hidden in any
// mode; the rest is for free drive.
void CharacterGettingOut(Animator& animator) {
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
    if (!InFreeDrive()) return;
    animator.Self().Require<PassengerToggleMesh>().ToggleCharacter(true);
    PassengerLink::gotOut();
}

void DefineClips(Animator& animator) {
    boarding::AddStanding(animator).OnTrigger("EnterCar", "walking");
    boarding::AddWalkToDoor(animator).OnUpdate(CharacterEntryTrigger).OnBool("Enter", true, "gettingIn");
    boarding::AddGettingIn(animator).OnExit(CharacterGettingIn).Then("inside");
    animator.AddState("inside").OnEnter(CharacterInGameSmb).OnBool("GetOut", true, "gettingOut");
    boarding::AddGettingOut(animator).OnEnter(CharacterGettingOut).Then("standing");
}

void BuildPassenger(Object& root, const Passenger& passenger) {
    Object& person = root.AddChild(passenger.name);
    BuildFigure(person, {.skin = Color::Hex(passenger.skin),
                         .hairColor = Color::Hex(passenger.hairColor),
                         .top = Color::Hex(passenger.top),
                         .hair = passenger.hair});
    Animator& animator = person.Add<Animator>();
    DefineClips(animator);

    MainCharacter& character = root.Add<MainCharacter>();
    character.characterData = {passenger.name, Format("Char/passengers/{0}", passenger.name)};
    character.CharacterToggleMesh = person.Add<PassengerToggleMesh>();
    character.CharacterAnimators = {animator};
}

}  // namespace

std::vector<std::string> PassengerTemplates() {
    std::vector<std::string> paths;
    for (const Passenger& passenger : kPassengers) paths.push_back(PathOf(passenger));
    return paths;
}

void RegisterPassengers() {
    for (const Passenger& passenger : kPassengers) {
        // The builder runs later and refers to the passenger instead of copying it. That holds
        // because kPassengers lives as long as the program; a local list would leave the reference
        // dangling.
        RegisterTemplate(PathOf(passenger), [&passenger](Object& root) { BuildPassenger(root, passenger); });
    }
}
