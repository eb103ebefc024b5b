// Nothing of its own: the target around this file owns the precompiled common headers that the
// game's libraries and tests reuse (BRIDGEHOLD_PCH in the top CMakeLists.txt).
