#pragma once

// The first scene of the process.
void BuildBootScene();
