#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

NAMED_ENUM(ScreenAspect, ASPECT_3_2, ASPECT_4_3, ASPECT_5_3, ASPECT_16_9, ASPECT_16_10, ASPECT_80_47, ASPECT_128_69,
           ASPECT_128_75, ASPECT_427_240, ASPECT_2048_1536, ASPECT_2160_1080, ASPECT_2436_1125)

/// The size and shape of the display.
class DeviceSize : public Component {
public:
    static inline float screenWidth = 0, screenHeight = 0;  ///< Inches, as of the last `isPhone`.
    static inline double devSize = 0;                       ///< The diagonal, likewise.
    static inline ScreenAspect m_curAspectRatio = ScreenAspect::ASPECT_3_2;

    /// The display's width and height in inches; zero when the device does not tell its density.
    static Vec2 ScreenInches();
    /// A diagonal of at most 6.5 inches; also true for a display of unknown size.
    static bool isPhone();
    static bool isAspectRatio(int width, int height);
    /// The last class that matches wins; without any, the class stays.
    static void detectAspectRatio();

    void OnCreate() override;
};
