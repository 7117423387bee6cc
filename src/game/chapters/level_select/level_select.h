#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/core/constants/enums.h"

namespace ui {
class Text;
}

/// The screen of one chapter's levels, or the choice between the seasons.
class LevelSelect : public Component {
public:
    static constexpr int kPriority = -10;  ///< Sets the mode that the rest of the screen reads.

    ChapterMode chapter = ChapterMode::SCOLVAR;
    SeasonsMode season = SeasonsMode::OTHER;  ///< Of a seasons grid.
    Ref<ui::Text> coinBalance;
    Ref<ui::Text> gracePlayMsg;  ///< The message of the screen's own no-internet panel.
    Ref<Object> noInternetPopup;
    Ref<ui::Text> LightText;

    /// The scene that shows the levels of a chapter.
    static std::string SceneOf(ChapterMode mode);
    /// The picture at a resource path, or none.
    static TexturePtr GetSpriteFromResources(std::string_view path) { return Texture::Load(path); }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void StartLevel(const std::string& levelName);
    /// 1 to 3 start free drive by day, at dusk and at night; 4 and 5 open the fog and the snow grid.
    void OpenFreeDrive(int driveMode);
    void OpenSeason(SeasonsMode wanted);

    void BackButton();
    void BackFromSeasons();
    void GarageBtn();
    void SettingsBtn();
    void OpenStore();
    void LightOnOff();
    /// For the back key: hides the panel that shows, and tells whether there was one.
    bool CloseOpenPopups();

private:
    void ReportScreen() const;
};

void BuildLevelGrid(Object& root, ChapterMode chapter, SeasonsMode season = SeasonsMode::OTHER);
void BuildSeasonChoice(Object& root);
