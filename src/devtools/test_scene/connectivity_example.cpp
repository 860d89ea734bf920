/*
 * Awake hands over to StartUp, and OnGUI draws row 1 of the grid, dropping what each Button
 * returns.
 */
#include "devtools/test_scene/connectivity_example.h"

#include "devtools/test_scene/gui_grid.h"

void ConnectivityExample::Awake() { StartUp(); }

void ConnectivityExample::OnGUI() {
  GUIGrid::Button(0, 1, "Is conn?");
  GUIGrid::Button(1, 1, "Is conn\nWIFI?");
  GUIGrid::Button(2, 1, "Is conn\nMobile?");
  GUIGrid::Button(3, 1, "Is conn\nFast?");
}

void ConnectivityExample::NetworkStateChanged(bool) {}
