/*
 * Checks how the parser treats repeated keys and which texts it refuses. Generated objects of
 * several sizes cover keys at the top level, and short literals cover nested ones.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two keys and two times give {"k0":0,"k1":0,"k0":1,"k1":1}: each round repeats the keys with its
// own number as the value.
std::string RepeatedKeys(int keys, int times) {
    std::string text = "{";
    for (int time = 0; time < times; ++time) {
        for (int key = 0; key < keys; ++key) text += "\"k" + std::to_string(key) + "\":" + std::to_string(time) + ",";
    }
    // Replaces the last comma. Both counts must be at least 1, or this would overwrite the opening
    // brace.
    text.back() = '}';
    return text;
}

TEST(JsonParse, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    // Below and above the size at which keys are looked up by hash, and at every depth.
    for (const int keys : {3, 15, 16, 17, 500}) {
        SCOPED_TRACE(keys);
        const std::optional<Json> parsed = Json::Parse(RepeatedKeys(keys, 3));
        ASSERT_TRUE(parsed);
        ASSERT_EQ(parsed->Size(), static_cast<size_t>(keys));
        for (int key = 0; key < keys; ++key) {
            EXPECT_EQ(parsed->Members()[key].first, "k" + std::to_string(key));
            // Three rounds write 0, 1 and 2, and the last one wins.
            EXPECT_EQ(parsed->Members()[key].second.Int(), 2);
        }
    }
    const std::optional<Json> nested = Json::Parse(R"({"a":{"x":1,"y":2,"x":{"z":[1,{"q":1,"q":2}]}},"b":0,"a":7})");
    ASSERT_TRUE(nested);
    // The later 7 replaces the whole nested object, yet "a" stays ahead of "b".
    EXPECT_EQ(nested->Dump(), R"({"a":7,"b":0})");
    const std::optional<Json> inner = Json::Parse(R"([{"x":1,"y":2,"x":{"z":[1,{"q":1,"q":2}]}}])");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Dump(), R"([{"x":{"z":[1,{"q":2}]},"y":2}])");
}

TEST(JsonParse, MalformedOrTooDeepTextIsNone) {
    for (const std::string& text :
         std::vector<std::string>{"", "{", R"({"a":})", R"({"a":1,})", "[1 2]", "\xff", std::string(101, '[')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
    }
    // A hundred nested arrays are still within the depth limit.
    EXPECT_TRUE(Json::Parse(std::string(100, '[') + std::string(100, ']')));
}

}  // namespace
