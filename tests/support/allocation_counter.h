#pragma once
// Counts the binary's global allocations between Start and Stop. Linking
// allocation_counter.cpp into a binary replaces its global operator new and
// delete, so give it a binary of its own.

namespace allocation_counter {

// Zeroes the count and counts from now on.
void Start();
// Stops counting; the allocations made since Start.
long Stop();

}  // namespace allocation_counter
