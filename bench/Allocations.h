#pragma once

// How many times the program has called operator new so far (the counter lives in Render_bench.cpp, which
// replaces the global operator).
long CountedAllocations();
