#pragma once
// The video promotion widget: made once per run, by the first build of the
// menu scene, under a root that survives scene loads; later builds find it.

// The widget off-screen at the right, its slide ending at the top right.
void BuildVideoPromotion(bool hasAd);
