#pragma once
// The profile screen's name field, statistics, tier times and car list, and
// the two row templates of the car list, added by the menu-scene builder.

class ProfilePane;

void RegisterProfileTemplates();
void BuildProfileScreen(ProfilePane& pane);
