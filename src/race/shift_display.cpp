/*
 * Records the banner of the latest shift and raises that banner's running count.
 */
#include "race/shift_display.h"

void ShiftDisplay::Play(Banner banner) {
  playing = banner;
  switch (banner) {
    case Banner::Early: ++earlyCount; break;
    case Banner::Perfect: ++perfectCount; break;
    case Banner::Late: ++lateCount; break;
    case Banner::None: break;
  }
}
