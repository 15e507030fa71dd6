// Where the level frame's controls lie on the 800 x 480 stage, as the level clip draws
// them (art/levels/level_frame.cpp; the art contract test holds the drawn art to these
// boxes), and the rules a level's props and tap areas keep to: on the stage, clear of the
// inventory column and the top bar, clear of the arrows, the round buttons and the advert
// banner, which would take or hide their taps.
#pragma once

#include <array>
#include <string_view>

namespace kh::stage {

struct Area {
  std::string_view name;
  double left, top, right, bottom;
  constexpr bool overlaps(const Area& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  constexpr bool contains(const Area& o) const {
    return o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom;
  }
};

inline constexpr double kWidth = 800, kHeight = 480;
inline constexpr Area kStageArea{"the stage", 0, 0, kWidth, kHeight};
// Left of it the inventory column (x 0-90) and its rim; above it the top bar (y 0-40).
inline constexpr Area kRoomArea{"the room's area right of the inventory and below the top bar", 100, 40, kWidth, kHeight};

// The advert banner: the adaptive banner for an 800 x 480 stage (320 x 50), bottom centre,
// on the level select and in every room.
inline constexpr Area kBanner{"the advert banner", 240, 430, 560, 480};

// What a room shows over its props.
inline constexpr std::array<Area, 8> kRoomControls{{
    {"the Left arrow (LeftBtn)", 100, 228, 164, 293},
    {"the Right arrow (RightBtn)", 736, 228, 800, 293},
    {"the Up arrow (UpBtn)", 418, 44, 482, 109},
    {"the Back arrow (DownBtn)", 618, 416, 742, 479},
    {"the Sound button (MUTE_BTN)", 611, 0, 662, 53},
    {"the Hint button (HINT_BTN)", 671, 0, 722, 53},
    {"the Home button (HOME_BTN)", 731, 0, 782, 53},
    kBanner,
}};

// What a close-up shows over its tap areas: the way back out, the round buttons, the banner.
inline constexpr std::array<Area, 5> kCloseUpControls{{
    {"the Back arrow (DownBtn)", 618, 416, 742, 479},
    {"the Sound button (MUTE_BTN)", 611, 0, 662, 53},
    {"the Hint button (HINT_BTN)", 671, 0, 722, 53},
    {"the Home button (HOME_BTN)", 731, 0, 782, 53},
    kBanner,
}};

}  // namespace kh::stage
