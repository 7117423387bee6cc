#pragma once

#include <map>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

/// Keeps the level end's pictures and videos of other games up to date with the remote list of slots "1", "2", ...:
/// one file and three preferences a slot, fetched again only when the slot's address changes, with the indexes
/// beyond a shorter list cleared. It works outside the lessons only, once a run. One lasts for the run, beside the
/// first scene's services.
class VNLYoYocaching : public Component {
public:
    /// Indexes from this one on are never left behind by a shorter list.
    static constexpr int kClearedIndexes = 20;
    /// The largest a promotion's picture is drawn: a bigger one is shrunk to this as it is decoded.
    static constexpr glm::ivec2 kPictureFit{1024, 1024};

    static inline Ref<VNLYoYocaching> yoyo;
    /// At least one slot of the current list is on the device, found or written in this run.
    static inline bool yoyoLoaded = false;

    Ref<ui::Image> yoyoImage;               ///< Where `showYoYo` shows the next picture.
    std::map<int, std::string> savedYoYos;  ///< The one file being written.

    /// The cached file of slot index `index` (the slot's number less one): a picture, or else a video.
    static std::string PicturePath(int index);
    static std::string VideoPath(int index);
    /// A cached picture that does not decode: its file and its address go, so that the next run fetches it again.
    static void Forget(int index);

    void OnCreate() override;
    void OnStart() override;

    void CheckForYoYo();
    /// Shows the next cached picture in `yoyoImage`.
    void showYoYo();

    Routine FatchDynamicyoyo();

private:
    Routine CacheSlot(int index, int members, std::string imageUrl, std::string clickUrl, std::string campaign);
    static void ClearFrom(int first);
    Routine ShowWhenDecoded(std::string bytes, int index);
};
