#include "engine/text/localisation.h"
#include "engine/ui/node.h"
#include "support/engine_test.h"

namespace {

using LanguageTest = EngineTest;

// Screens built out of sight, as the first scene's are before its hooks apply the saved language and as an ad's
// placard stays until it is shown, open in the language of the moment, even when no screen has shown yet.
TEST_F(LanguageTest, LabelsOutOfSightFollowALanguageChange) {
    const auto table = localisation::ParseTable("Key,English,French\r\nT.Close,Close,Fermer\r\n");
    ASSERT_TRUE(table);
    localisation::SetExtraTables({*table});
    Object& holder = Object::Create("holder");
    holder.SetActive(false);
    const ui::Node hidden =
        ui::Words(ui::AddCanvas(holder, "placard", 1), Tr("T.Close"), text::Font::Regular, 20, kWhite);

    ASSERT_TRUE(localisation::TrySetLanguage("French"));
    holder.SetActive(true);
    RunFrames();
    EXPECT_EQ(hidden.As<ui::Text>().text, "Fermer");

    holder.SetActive(false);
    ASSERT_TRUE(localisation::TrySetLanguage(localisation::kEnglish));
    EXPECT_EQ(hidden.As<ui::Text>().text, "Close");
    localisation::SetExtraTables({});
}

}  // namespace
