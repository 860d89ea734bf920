#pragma once

// How hard a race looks for the player's car.
enum class RaceDifficulty { Easy = 0, Challenging = 1, Difficult = 2, Impossible = 3 };
