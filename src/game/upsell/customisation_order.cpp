/*
 * Turns the JSON list of level-end customisation offers into the asset kept under ResourcePath, in
 * the order of the file. An entry with an unreadable word is logged and skipped, so it does not
 * cost the others.
 */
#include "game/upsell/customisation_order.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/assets.h"

void CarCustomisationUpsellOrderData::Register() {
    assets::Register<CarCustomisationUpsellOrderData>(ResourcePath, [] {
        CarCustomisationUpsellOrderData order;
        const Json file = assets::ReadJson(std::string(ResourcePath) + ".json");
        for (const Json& item : file["entries"].Items()) {
            const auto kind = ParseEnum<CustomiseOptions>(item["kind"].String());
            const auto tier = ParseEnum<CustomOptionType>(item["tier"].String());
            // Entries that give no finish count as GLOSSY; a finish that is given but unknown
            // still fails the check below.
            const auto finish = ParseEnum<CarPaintFinish::Type>(item["finish"].String("GLOSSY"));
            if (!kind || !tier || !finish) {
                LogError("A customisation offer names no known kind, tier or finish: " + item.Dump());
                continue;
            }
            order.carCustomisationUpsellObjectData.push_back({item["name"].String(), *tier, *kind, *finish});
        }
        return order;
    });
}
