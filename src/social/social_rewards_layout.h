#pragma once
// The gift centre's layout: its panels, the two windows of friend rows, and
// the rows' templates "Prefabs/ReturnFavorPlayerBox" (donors) and
// "Prefabs/ReturnAskPlayerBox" (requesters) the list builder spawns.

class SocialRewardsPane;

void BuildGiftCentre(SocialRewardsPane& pane);
void RegisterGiftCentreTemplates();
