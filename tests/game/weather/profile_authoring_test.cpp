/*
 * Drives the profile authoring tool through creating, loading, picking, editing and saving, with
 * its folders moved into the test's data folder. Profiles pass through real files: a test writes
 * one, lets the tool load it, and reads the file again to see what was saved. Picking a cell needs
 * a loaded profile, and editing needs a picked cell. The tool's events are recorded in the
 * fixture, and a light driver in the scene shows whether the preview reaches the atmosphere.
 */
#include "engine/render/atmosphere.h"
#include "engine/storage/files.h"
#include "game/weather/authoring/profile_creator.h"
#include "game/weather/sky/sun_movement.h"
#include "support/game_test.h"

namespace {

/// The authoring tool on folders of its own, with a light driver that previews what it picks.
class ProfileAuthoringTest : public GameTest, public Owner {
protected:
    void SetUp() override {
        Prepare();
        // Both paths are handed out by reference, so they are changed for the whole program. This
        // comes before the tool is created, so nothing is read from or written to the usual
        // folders.
        WaToD_ResourceManager::PROFILE_FILE_PATH() = files::DataPath("profiles");
        WaToD_ResourceManager::SKYBOX_FILE_PATH() = files::DataPath("skyboxes");
        LoadScene([this](Object& root) {
            auto& light = root.Add<WaToD_SunMovement_and_Coloring>();
            light._sunMover = root.AddChild("Sun mover");
            creator = &root.Add<WaToD_ProfileCreator>();
        });
        WaToD_ProfileCreator::OnUChanged.Add(*this, [this](float u) { shownU = u; });
        WaToD_ProfileCreator::OnUVChanged.Add(*this, [this](float v, float) { shownV = v; });
        WaToD_ProfileCreator::OnSkyBoxNameChanged.Add(*this, [this](const std::string& name) { shownSky = name; });
    }

    /// A 4 x 3 profile whose entries have fog colours of their own index, written under "grid".
    void WriteNumberedGrid() {
        WaToD_Profile profile;
        for (int i = 0; i < 12; ++i) {
            // Dividing by 20 gives each entry its own red value and keeps the highest, 11 / 20 =
            // 0.55, below 1.
            profile._weatherEntries_LIST[i]._fogColor = {i / 20.f, 0, 0, 1};
            profile._weatherEntries_LIST[i]._skyBoxTextureName = Format("sky{0}", i);
        }
        WaToD_ResourceManager::Write_WaToD_Profile(profile, "grid");
        // The tool loads from this list of names, so it is filled by hand with the one profile
        // just written.
        creator->ArrayOfProfileNames = {"grid"};
        creator->LoadProfile();
    }

    WaToD_ProfileCreator* creator = nullptr;
    float shownU = -1, shownV = -1;
    std::string shownSky;
};

TEST_F(ProfileAuthoringTest, ANewProfileIsAFourByThreeGridOfTheDefaultEntry) {
    creator->CreateNewProfile_name = "fresh";
    // The width asked for has no effect: the file still comes out 4 wide. Creating also clears the
    // name and width fields.
    creator->CreateNewProfile_width = 9;
    creator->CreateEmptyProfile();
    EXPECT_EQ(creator->CreateNewProfile_name, "");
    EXPECT_EQ(creator->CreateNewProfile_width, 0);

    const std::optional<WaToD_Profile> read = WaToD_ResourceManager::Read_WaToD_Profile("fresh");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->_width, 4);
    EXPECT_EQ(read->_height, 3);
    ASSERT_EQ(read->_weatherEntries_LIST.size(), 12u);
    for (const WaToD_Entry& entry : read->_weatherEntries_LIST) EXPECT_EQ(entry, WaToD_Entry{});
    EXPECT_EQ(read->_weatherEntries_LIST[0]._skyBoxTextureName, "_defaultSkyBox");
    EXPECT_EQ(WaToD_ResourceManager::GetListOfProfiles(), std::vector<std::string>{"fresh"});
}

TEST_F(ProfileAuthoringTest, AnUnreadableOrBrokenProfileLoadsNothing) {
    EXPECT_FALSE(WaToD_ResourceManager::Read_WaToD_Profile("absent"));
    creator->ArrayOfProfileNames = {"absent"};
    creator->LoadProfile();
    EXPECT_FALSE(creator->LoadedProfile());
    EXPECT_FALSE(creator->CanUseUnloadProfile);

    ASSERT_TRUE(
        files::Write(files::DataPath("profiles/short.json"), R"({"_width":4,"_height":3,"_weatherEntries_LIST":[]})"));
    // A missing file gives an empty result, but a file whose list does not fill its stated 4 x 3
    // grid throws, and so does a name that leads out of the folder.
    EXPECT_THROW(WaToD_ResourceManager::Read_WaToD_Profile("short"), std::runtime_error) << "not a whole grid";
    EXPECT_THROW(WaToD_ResourceManager::Read_WaToD_Profile("../outside"), std::invalid_argument);
}

TEST_F(ProfileAuthoringTest, ThePickedCellPreviewsItsEntryAndTheTopRowIsTheFirstOfTheList) {
    WriteNumberedGrid();
    EXPECT_EQ(creator->LoadedProfile_width, 4);
    EXPECT_EQ(creator->LoadedProfile_height, 3);
    struct Case {
        int column, row, index;
        float u, v;
    };
    // Columns and rows count from 1, and rows from the bottom, so the index is (3 - row) * 4 +
    // column - 1. Column 2 of row 2 gives 4 + 1 = 5. The preview gets (column - 1) / 4 as u and
    // (row - 1) / 3 as v, here 0.25 and 1/3.
    for (const Case& c : {Case{1, 3, 0, 0, 2 / 3.f}, Case{4, 1, 11, 0.75f, 0}, Case{2, 2, 5, 0.25f, 1 / 3.f}}) {
        SCOPED_TRACE(Format("column {0}, row {1}", c.column, c.row));
        creator->SelectedWidth = c.column;
        creator->SelectedHeight = c.row;
        creator->LoadEntry();
        EXPECT_EQ(creator->SelectedEntryIndex(), c.index);
        EXPECT_TRUE(creator->CanUseUnloadEntry);
        EXPECT_FLOAT_EQ(shownU, c.u);
        EXPECT_FLOAT_EQ(shownV, c.v);
        EXPECT_EQ(shownSky, Format("sky{0}", c.index));
        EXPECT_NEAR(Atmosphere::Current().fogColor.r, c.index / 20.f, 1e-6f) << "the light driver shows the entry";
    }

    // Column 5 of row 2 would work out as entry 8, a real entry in the next row of the list. The
    // column itself must therefore be checked, not just the index, and the earlier pick stays.
    creator->SelectedWidth = 5;
    creator->LoadEntry();
    EXPECT_EQ(creator->SelectedEntryIndex(), 5) << "a cell outside the grid is refused";

    // Another profile drops the picked cell, which need not lie in its grid: saving then writes nothing.
    WaToD_ResourceManager::Write_WaToD_Profile({1, 1, std::vector<WaToD_Entry>(1)}, "small");
    creator->ArrayOfProfileNames = {"small"};
    creator->LoadProfile();
    EXPECT_FALSE(creator->SelectedEntryIndex());
    EXPECT_NO_THROW(creator->SaveEntry());
    EXPECT_EQ(WaToD_ResourceManager::Read_WaToD_Profile("small")->_weatherEntries_LIST.size(), 1u);
}

TEST_F(ProfileAuthoringTest, SavingAnEntryRewritesTheProfileWithTheEditedValues) {
    WriteNumberedGrid();
    creator->ArrayOfSkyBoxNames = {"sunset", "sky7"};
    // Column 4 of row 2 is entry 7, whose skybox "sky7" stands second among the choices.
    creator->SelectedWidth = 4;
    creator->SelectedHeight = 2;
    creator->LoadEntry();
    EXPECT_EQ(creator->LoadedSkyBoxIndex(), 1) << "the entry's skybox is found among the choices";
    // The setters change the loaded entry and the preview; SaveEntry is what writes the file.
    creator->SunColor({0.2f, 0.4f, 0.6f, 1});
    creator->LoadedSkyBoxIndex(0);
    EXPECT_EQ(shownSky, "sunset");
    creator->SaveEntry();

    // The profile is read from disk again, so the checks below are about the file and not the
    // tool's own copy.
    const std::optional<WaToD_Profile> read = WaToD_ResourceManager::Read_WaToD_Profile("grid");
    ASSERT_TRUE(read);
    const WaToD_Entry& saved = read->_weatherEntries_LIST.at(7);
    EXPECT_NEAR(saved._sunColor.b, 0.6f, 1e-6f);
    EXPECT_EQ(saved._skyBoxTextureName, "sunset");
    EXPECT_EQ(read->_weatherEntries_LIST.at(6)._skyBoxTextureName, "sky6") << "the other entries stay";
    EXPECT_TRUE(files::Exists(files::DataPath("profiles/FOG_test.png"))) << "inside the tool's own folder";

    creator->UnLoadProfile();
    EXPECT_FALSE(creator->LoadedProfile());
    EXPECT_EQ(creator->LoadedProfile_width, 1);
    EXPECT_FALSE(creator->CanUseUnloadEntry);
}

TEST_F(ProfileAuthoringTest, SkyboxesListPicturesByKindThenDescribedSkies) {
    // All five files hold the same text, so only the extension can sort them: tga, png, jpeg, then
    // json. Text files are left out, and names are listed without their extension.
    for (const char* file : {"a.png", "b.tga", "c.jpeg", "d.json", "notes.txt"}) {
        ASSERT_TRUE(files::Write(files::DataPath(std::string("skyboxes/") + file), "x"));
    }
    EXPECT_EQ(WaToD_ResourceManager::GetListOfSkyBoxes(), (std::vector<std::string>{"b", "a", "c", "d"}));
}

}  // namespace
