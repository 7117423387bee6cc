/*
 * Checks how documents, pictures and numbers are judged before the game uses them. A text goes in
 * under the kind that the settings name, with the checks it has to pass, and a result comes back
 * that is either parsed JSON or an error. The size cap belongs to the kind and is shared by
 * parsing, fetching and the plain size test.
 */
#include "engine/net/intake.h"

#include <cmath>
#include <limits>

#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using Top = intake::Checks::Top;

class IntakeTest : public EngineTest {};

TEST_F(IntakeTest, ADocumentIsCappedParsedAndCheckedBeforeItIsUsed) {
    // The JSON is 21 bytes long, so the spaces bring the text to exactly the cap. Blanks after the
    // value are legal JSON, so one more of them can fail on size alone.
    const std::string justUnderTheCap = R"({"currentDateTime":1})" + std::string(intake::Cap("time") - 21, ' ');
    ASSERT_GT(intake::Cap("time"), 0);
    const struct {
        const char* what;
        std::string kind;
        std::string text;
        // Left as {}, the checks expect an object at the top, which is why "[]" is refused. A
        // required member counts as present even when its value is null.
        intake::Checks checks;
        bool accepted;
    } cases[] = {
        {"at the cap", "time", justUnderTheCap, {}, true},
        {"a byte over the cap", "time", justUnderTheCap + " ", {}, false},
        {"a kind the settings do not name", "nothing", "{}", {}, false},
        {"not JSON", "time", "{\"a\":", {}, false},
        {"an array for an object", "time", "[]", {}, false},
        {"an object for an array", "time", "{}", {.top = Top::Array}, false},
        {"anything", "time", "7", {.top = Top::Any}, true},
        {"a required member missing", "time", R"({"a":1})", {.required = {"a", "b"}}, false},
        {"required members there", "time", R"({"a":1,"b":null})", {.required = {"a", "b"}}, true},
        {"a further check fails",
         "time",
         R"({"a":-1})",
         {.more = [](const Json& json) { return json["a"].Int() < 0 ? "negative" : ""; }},
         false},
    };
    for (const auto& [what, kind, text, checks, accepted] : cases) {
        const intake::Result result = intake::Document(kind, text, checks);
        EXPECT_EQ(static_cast<bool>(result), accepted) << what << ": " << result.error;
        // Truth and error must agree: an accepted document has an empty error, a refused one says
        // why.
        EXPECT_EQ(result.error.empty(), accepted) << what;
    }
    // A name given twice is no error; the later value wins, so "a" ends as 3.
    const intake::Result repeated = intake::Document("time", R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->Dump(), R"({"a":3,"b":2})");
    EXPECT_EQ(intake::Get("time", "https://example.invalid/").maxBytes, intake::Cap("time"));
    EXPECT_TRUE(intake::Fits("time", justUnderTheCap));
    EXPECT_FALSE(intake::Fits("time", justUnderTheCap + " "));
}

TEST_F(IntakeTest, WorkOffTheMainThreadGivesWhatTheCallWould) {
    const intake::Work<intake::Result> reading = intake::DocumentLater("time", R"({"currentDateTime":5})");
    EXPECT_TRUE(reading.IsDone()) << "on the virtual clock the frame waits for it";
    ASSERT_TRUE(reading.Get());
    EXPECT_EQ((*reading.Get())["currentDateTime"].Long(), 5);
}

TEST_F(IntakeTest, APictureIsJudgedByItsHeaderAndItsPixels) {
    std::string png = Texture::FromPixels(2, 3, std::vector<uint8_t>(2 * 3 * 4, 9))->EncodePng();
    int64_t pixels = 0;
    EXPECT_EQ(intake::CheckPicture(png, &pixels), "");
    EXPECT_EQ(pixels, 6);
    // The header alone names a picture that would take a gigabyte.
    for (int at = 0; at < 4; ++at) png[16 + at] = png[20 + at] = static_cast<char>(at == 2 ? 0x40 : 0);
    // Bytes 16 to 23 of a PNG hold its width and height, high byte first. 00 00 40 00 is 16384,
    // and 16384 x 16384 x 4 bytes is 1 GiB.
    EXPECT_NE(intake::CheckPicture(png), "");
    EXPECT_NE(intake::CheckPicture("GIF89a, or anything else"), "");
    EXPECT_NE(intake::CheckPicture(""), "");
}

TEST_F(IntakeTest, NumbersAreClampedToWhatTheGameHolds) {
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(intake::EpochMilliseconds(kLargest), 253370764800000);  // 9999-01-01.
    EXPECT_EQ(intake::EpochMilliseconds(-5), 0);
    EXPECT_EQ(intake::EpochMilliseconds(1893456000000), 1893456000000);
    EXPECT_EQ(intake::Amount(kLargest), 1'000'000'000);
    // The explicit int64_t keeps these on whole numbers; the doubles below keep their fraction.
    EXPECT_EQ(intake::Amount(int64_t{-3}), 0);
    EXPECT_EQ(intake::Amount(int64_t{3855}), 3855);
    EXPECT_EQ(intake::Amount(1e300), 1e9);
    // NaN compares false with both ends of a range, so it needs a rule of its own and becomes 0.
    EXPECT_EQ(intake::Amount(std::nan("")), 0);
    EXPECT_EQ(intake::Amount(2.5), 2.5);
}

}  // namespace
