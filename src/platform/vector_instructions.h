// Which wider vector instructions this processor has: the loops compiled for them may run only
// where it does, and the rest of the program keeps to the baseline.
#pragma once

inline bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

// AVX-512 with byte and word lanes.
inline bool HasAvx512() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }
