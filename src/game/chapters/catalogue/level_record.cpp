/*
 * Turns the JSON list of a chapter's levels into records and keeps them for the rest of the run.
 * `Records` reads the file when its chapter is first asked for and passes each item through
 * `FromJson`, in file order, which fixes the level numbers.
 */
#include "game/chapters/catalogue/level_record.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/storage/assets.h"

namespace {

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& item : list.Items()) strings.push_back(item.String());
    return strings;
}

template <class Enum>
Enum Named(const Json& name, Enum fallback) {
    // A missing name keeps the record's own default, so a level without "finish" ends in a
    // `KerbBay`. A misspelt name throws instead of quietly becoming the default.
    if (name.IsNull()) return fallback;
    if (const std::optional<Enum> value = ParseEnum<Enum>(name.String())) return *value;
    throw std::runtime_error(Format("a level record has the unknown name {0}", name.Dump()));
}

}  // namespace

LevelRecord LevelRecord::FromJson(const Json& json) {
    LevelRecord record;
    record.route = Strings(json["route"]);
    record.start = json["start"].Float();
    record.end = json["end"].Float();
    record.finish = Named(json["finish"], record.finish);
    record.features = Strings(json["features"]);
    record.obstacles = json["obstacles"].Int();
    record.time = Named(json["time"], record.time);
    // The file holds a yes or no here, not a name: absent or true keeps `ALL`, false leaves
    // pedestrians only.
    if (!json["traffic"].Bool(true)) record.traffic = Traffic::TrafficType::PEDESTRIANS;
    record.relay = json["relay"].Bool(false);
    record.parkOnTheWay = json["park_on_the_way"].Bool(false);
    record.pickUp = json["pick_up"].Bool(false);
    record.letOut = json["let_out"].Bool(false);
    record.dropOff = json["drop_off"].Bool(false);
    return record;
}

const std::vector<LevelRecord>& LevelChapter::Records() const {
    static std::map<ChapterMode, std::vector<LevelRecord>> chapters;
    // References into a `std::map` survive later insertions, so a list handed out for one chapter
    // stays valid when another is read.
    std::vector<LevelRecord>& records = chapters[mode];
    if (records.empty()) {
        const Json list = assets::ReadJson(file);
        for (const Json& item : list.Items()) records.push_back(LevelRecord::FromJson(item));
    }
    return records;
}
