#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Draws what the ad back end has on screen: the banner and the full-screen placard, with our invented products.
class AdDisplay : public Component {
public:
    /// After every screen, so that the back key closes the ad only once they have all passed it over.
    static constexpr int kPriority = 1000;

    /// The parts of a view that change with the product.
    struct ProductView {
        Ref<Object> root;
        Ref<ui::Image> background, picture;
        Ref<ui::Text> name, slogan;
    };

    ProductView banner, placard;
    Ref<Object> rays, closeButton, skipButton;
    Ref<ui::Text> status;
    Ref<ui::Image> progress;

    void Update() override;
    /// Opens the page of the product that the banner shows.
    void BannerTapped();

private:
    void ShowBanner();
    void ShowPlacard();
};

void BuildAdDisplay(Object& root);
