#include "engine/text/localisation.h"
#include "ui_fixture.h"

namespace {

using LanguageTest = UiTest;

// A screen built out of sight, as an ad's placard is before the saved language is applied, opens in the language of
// the moment, as a screen on show does.
TEST_F(LanguageTest, LabelsFollowALanguageChangeInSightOrNot) {
    const auto table = localisation::ParseTable("Key,English,French\r\nT.Close,Close,Fermer\r\n");
    ASSERT_TRUE(table);
    localisation::SetExtraTables({*table});
    const ui::Node shown = Label(canvas, Tr("T.Close"));
    Object& holder = Object::Create("holder");
    const ui::Node hidden = Label(ui::AddCanvas(holder, "placard", 1), Tr("T.Close"));
    holder.SetActive(false);
    RunFrames();

    ASSERT_TRUE(localisation::TrySetLanguage("French"));
    holder.SetActive(true);
    RunFrames();
    EXPECT_EQ(shown.As<ui::Text>().text, "Fermer");
    EXPECT_EQ(hidden.As<ui::Text>().text, "Fermer");

    ASSERT_TRUE(localisation::TrySetLanguage(localisation::kEnglish));
    EXPECT_EQ(hidden.As<ui::Text>().text, "Close");
    localisation::SetExtraTables({});
}

}  // namespace
