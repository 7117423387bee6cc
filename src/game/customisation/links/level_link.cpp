/*
 * Lets the level read the current car's chosen options, ask whether its police livery may be
 * bought, and report the livery picked. Each handler looks up the current `CarCustomisation` when
 * called.
 */
#include "game/customisation/links/level_link.h"

#include "engine/base/ref.h"
#include "game/customisation/car_customisation.h"
#include "game/level/customisation_link.h"

void JoinCustomisationToLevel() {
    LevelCustomisation::chosenOptions.Join([]() -> std::optional<LevelCustomisation::ChosenOptions> {
        const Ref<CarCustomisation>& options = CarCustomisation::instance;
        // Without a customisation the level gets no value, not a set of zeros.
        if (!options) return std::nullopt;
        return LevelCustomisation::ChosenOptions{.color = options->_colorNumber,
                                                 .decal = options->_decalNumber,
                                                 .rim = options->_rimNumber,
                                                 .spoiler = options->_spoilerNumber,
                                                 .neon = options->_neonNumber,
                                                 .policeDecal = options->_policeDecalNumber};
    });
    LevelCustomisation::mayBuyPoliceLivery.Join([] {
        // No customisation means nothing to buy, so the answer is false.
        return CarCustomisation::instance && CarCustomisation::instance->CanBuy(CustomiseOptions::POLICE_DECAL);
    });
    LevelCustomisation::policeLiveryChosen.Add(Forever(), [](int number) {
        // A choice made while no customisation exists is dropped.
        if (CarCustomisation::instance) CarCustomisation::instance->PoliceDecalOptionClicked(number);
    });
}
