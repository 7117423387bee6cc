/*
 * Builds the splash: the title art, a caption and a progress pill wired to the LoadingCircle that
 * moves it.
 */
#include "game/flow/startup/loading_circle.h"
#include "game/flow/startup/main_controller.h"
#include "game/flow/startup/title_art.h"
#include "game/theme/theme.h"

void BuildSplashScreen(Object& root) {
    Object& holder = root.AddChild("Splash");
    LoadingCircle& splash = holder.Add<LoadingCircle>();
    // Replaces the default "Intro", so that the boot step runs before the intro opens.
    splash.SceneToLoad = MainController::kScene;

    const ui::Node screen = theme::Screen(holder, "SplashScreen");
    BuildTitleArt(screen);
    theme::Caption(screen, Tr("Splash.Maker"))
        .Tint(theme::kText)
        .Outline()
        .At(ui::kBottomLeft, {theme::kMargin, theme::kGap});

    const ui::Node pill = theme::Glass(screen, "progress")
                              .Round()
                              .Row(theme::kGap, {theme::kMargin, theme::kGap})
                              .At(ui::kBottom, {0, theme::kWide});
    const theme::Bar bar = theme::ProgressBar(pill, "bar");
    bar.track.Size(440, 16);
    bar.fill.fillAmount = 0;
    splash.LoadingBarFill = bar.fill;
    // The fixed width keeps the row from shifting as the text grows from "0%" to "100%".
    splash.loadingPercentage = theme::Label(pill, "0%").Width(72).OneLine();
}
