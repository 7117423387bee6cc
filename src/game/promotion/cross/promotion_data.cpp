#include "game/promotion/cross/promotion_data.h"

#include <array>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/storage/assets.h"

namespace {

std::string& Pick(const std::array<std::string*, AlsoPlayDataClass::kSlots>& fields, int slot) {
    if (slot < 1 || slot > AlsoPlayDataClass::kSlots) throw std::out_of_range("other games count slots 1 to 6");
    return *fields[static_cast<size_t>(slot - 1)];
}

}  // namespace

std::string& AlsoPlayDataClass::Image(int slot) {
    return Pick({&alsoPlay1Image, &alsoPlay2Image, &alsoPlay3Image, &alsoPlay4Image, &alsoPlay5Image, &alsoPlay6Image},
                slot);
}

std::string& AlsoPlayDataClass::Url(int slot) {
    return Pick({&alsoPlay1Url, &alsoPlay2Url, &alsoPlay3Url, &alsoPlay4Url, &alsoPlay5Url, &alsoPlay6Url}, slot);
}

std::string& AlsoPlayDataClass::Campaign(int slot) {
    return Pick({&alsoPlay1Campaign, &alsoPlay2Campaign, &alsoPlay3Campaign, &alsoPlay4Campaign, &alsoPlay5Campaign,
                 &alsoPlay6Campaign},
                slot);
}

const AlsoPlayDataClass& AlsoPlayDataClass::qmrtz_DefaultAlsoPlayDataClass() {
    static const AlsoPlayDataClass games = [] {
        // The same six games as the built-in slot document; their pictures are those our server hands out.
        const Json document = assets::ReadJson("promotion/more_games.json");
        AlsoPlayDataClass set;
        for (int slot = 1; slot <= kSlots && slot <= std::ssize(document.Members()); ++slot) {
            const Json& game = document.Members()[static_cast<size_t>(slot - 1)].second;
            set.Campaign(slot) = game["campaign"].String();
            set.Image(slot) = "server/games/" + set.Campaign(slot);
            set.Url(slot) = game["click_url"].String();
        }
        return set;
    }();
    return games;
}
