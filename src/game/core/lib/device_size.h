#pragma once

#include <optional>
#include <string>

#include "engine/base/nested_named_enum.h"
#include "engine/scene/component.h"

/// The size and shape of the display.
class DeviceSize : public Component {
public:
    /// The numbers of each name are the ratio of width to height that the class stands for.
    NESTED_NAMED_ENUM(ScreenAspect, ASPECT_3_2, ASPECT_4_3, ASPECT_5_3, ASPECT_16_9, ASPECT_16_10, ASPECT_80_47,
                      ASPECT_128_69, ASPECT_128_75, ASPECT_427_240, ASPECT_2048_1536, ASPECT_2160_1080,
                      ASPECT_2436_1125)

    /// The display as the platform's metrics report it: not its real size, so system bars may be left out.
    struct DisplayMetrics {
        int widthPixels = 0, heightPixels = 0;
        float xdpi = 0, ydpi = 0;  ///< Dots per inch across and down.
    };

    static inline float screenWidth = 0, screenHeight = 0;  ///< Inches, as of the last `isPhone`.
    static inline double devSize = 0;                       ///< The diagonal, likewise.
    /// Found once, when the component is made.
    static inline ScreenAspect m_curAspectRatio = ScreenAspect::ASPECT_3_2;
    /// Read when first asked for and kept for the run, as a phone's screen keeps its size; none until then.
    static inline std::optional<DisplayMetrics> displayMetrics;

    static const DisplayMetrics& Metrics();
    /// The display's width and height in inches; zero when the device does not tell its density.
    static Vec2 ScreenInches();
    /// A diagonal of at most 6.5 inches; also true for a display of unknown size.
    static bool isPhone();
    /// Against the main camera's aspect, or the screen's while no camera is enabled.
    static bool isAspectRatio(int width, int height);
    /// The last class that matches wins; without any, the class stays.
    static void detectAspectRatio();

    /// Classes the screen's shape and marks a 2:1 screen as wide; nothing clears the mark later.
    void OnCreate() override;
};

/// The platform's build, as a phone reports it.
struct DeviceInfo {
    std::string CODENAME, INCREMENTAL, RELEASE;
    int SDK = 0;
};
