/*
 * Registers one popup builder for each of five free-drive features, under the template path that
 * the feature itself carries. When a builder runs, it adds the popup component to the root, hands
 * it its feature and then lays out the dialog, whose two buttons call back into that component.
 */
#include "game/promotion/feature/feature_promotions.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr float kPictureWidth = 448, kPictureHeight = 288;

template <class T>
void BuildFeaturePopup(Object& root, const FeaturePromotion::Feature& feature) {
    auto& popup = root.Add<T>();
    popup.feature = &feature;
    const Node screen = Screen(root, "feature_promotion", kPopupOrder);
    const Node dialog =
        Dialog(screen, popup.feature->popupName, Tr(feature.titleKey), Tr(feature.messageKey),
               {Primary("drive_now", Tr("Events.List.Drive"), {popup, [&popup] { popup.OnPromotionClicked(); }})});
    CloseButton(dialog.Find("panel"), {popup, [&popup] { popup.Close(); }});
    ui::Picture(dialog.Find("content"), "picture", feature.picture)
        .Size(kPictureWidth, kPictureHeight)
        .Round(kRadius)
        .Shadow();
    dialog->SetActive(true);
}

template <class T>
void Register(int id) {
    // The id must be one that FindFeature knows, as its result is dereferenced here. The builder
    // keeps a reference, so the feature has to outlive the registration.
    const FeaturePromotion::Feature& feature = *FeaturePromotion::FindFeature(id);
    RegisterPopup<T>(feature.templatePath, [&feature](Object& root) { BuildFeaturePopup<T>(root, feature); });
}

}  // namespace

void RegisterFeaturePromotions() {
    Register<PassengerMissionPromoPopup>(0);
    Register<OpenWorldValetParkingPromoPopup>(1);
    Register<OpenWorldSpeedLimitPromoPopup>(2);
    Register<OpenWorldIvestmentsPromoPopup>(3);
    Register<OpenWorldStuntsEventPromoPopup>(4);
}
