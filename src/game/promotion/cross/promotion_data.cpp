#include "game/promotion/cross/promotion_data.h"

#include "engine/base/json.h"
#include "engine/storage/assets.h"

const AlsoPlayDataClass& AlsoPlayDataClass::qmrtz_DefaultAlsoPlayDataClass() {
    static const AlsoPlayDataClass games = [] {
        // The same six games as the built-in slot document; their pictures are those our server hands out.
        const Json document = assets::ReadJson("promotion/more_games.json");
        AlsoPlayDataClass set;
        for (int i = 0; i < kSlots && i < std::ssize(document.Members()); ++i) {
            const Json& game = document.Members()[i].second;
            set.alsoPlayCampaign[i] = game["campaign"].String();
            set.alsoPlayImage[i] = "server/games/" + set.alsoPlayCampaign[i];
            set.alsoPlayUrl[i] = game["click_url"].String();
        }
        return set;
    }();
    return games;
}
