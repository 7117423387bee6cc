/*
 * Gives routes to the levels of a JSON file and writes the result over that file. FillChapter goes
 * over the levels twice: first it reserves the routes that still lay out, then it draws one for
 * each level whose route does not. Both passes share one RouteSearch, which keeps new routes
 * different from those it knows.
 */
#include <cstdio>

#include "app/command_line.h"
#include "engine/storage/files.h"
#include "route_search.h"

namespace {

// A record whose layout throws counts as unsound, so it gets a new route and does not end the run.
bool IsSound(const LevelRecord& record) {
    try {
        return Course::LayOut(record).Problem().empty();
    } catch (const std::exception&) {
        return false;
    }
}

/// One record a line, so that a changed level is a changed line.
std::string Print(const std::vector<Json>& levels) {
    std::vector<std::string> lines;
    // Spaces go in only between a comma and a quote and after a key: {"a":1,"b":[2,3]} becomes
    // {"a": 1, "b": [2,3]}.
    for (const Json& level : levels)
        lines.push_back("  " + Replace(Replace(level.Dump(), ",\"", ", \""), "\":", "\": "));
    return "[\n" + Join(lines, ",\n") + "\n]\n";
}

/// Returns how many levels are left without a route.
int FillChapter(std::vector<Json>& levels, bool isCurriculum, uint64_t seed) {
    RouteSearch search;
    for (const Json& level : levels) {
        // Sound routes are reserved before the first draw, or an early level could be given the
        // route of a later one.
        if (const LevelRecord record = LevelRecord::FromJson(level); IsSound(record)) search.Reserve(record);
    }
    std::set<std::string> taught;
    int failures = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelRecord record = LevelRecord::FromJson(levels[i]);
        // Sound levels teach too, so this comes before the skip. A level's own features count as
        // taught for its own route.
        taught.insert(record.features.begin(), record.features.end());
        if (IsSound(record)) continue;
        const RouteWish wish{levels[i]["length"].Float(500), levels[i]["at"].String(),
                             isCurriculum ? std::optional(taught) : std::nullopt};
        // Each level gets a seed of its own: with seed 1, the third level draws from 1002.
        if (!search.Draw(record, wish, seed * 1000 + i)) {
            failures += Complain("draw-routes", Format("no route fits level {0}: {1}", i + 1, levels[i].Dump()), 1);
            continue;
        }
        levels[i].Set("start", RoundToInt(record.start)).Set("end", record.end);
        levels[i].Set("route", Json::Array({record.route.begin(), record.route.end()}));
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    int seed = 1;
    bool isCurriculum = false;
    const CommandLine line{
        "draw-routes [OPTION]... FILE",
        "Gives a route to every level of FILE that has none, or whose route no longer fits the town.",
        {{"--curriculum", "avoid junctions that no earlier level has taught",
          [&](const std::string&) { isCurriculum = true; }},
         {"--seed N", "draw other routes (1)", [&](const std::string& text) { seed = ParseInt(text).value_or(1); }}},
        1};
    const std::vector<std::string> paths = line.Parse(argc, argv);
    const std::optional<Json> chapter = paths.empty() ? std::nullopt : Json::Parse(files::Read(paths[0]).value_or(""));
    if (!chapter || !chapter->IsArray()) return Complain("draw-routes", "expected a file with a list of levels", 2);
    try {
        std::vector<Json> levels = chapter->Items();
        const int failures = FillChapter(levels, isCurriculum, seed);
        // Written even after failures, so that the routes found are kept; a level without one
        // stays as it was.
        if (!files::Write(paths[0], Print(levels))) return Complain("draw-routes", "cannot write " + paths[0], 1);
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        return Complain("draw-routes", error.what(), 1);
    }
}
