#pragma once
// The software drawing's eight-at-a-time paths. Where the compiler can build
// AVX2 code for x86-64, TW_HAS_AVX2 is 1 and TW_AVX2 marks a function built
// for it; such a function runs only where the processor has AVX2
// (PixelBlend::vectorised). Elsewhere (the web build) the plain paths serve.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TW_HAS_AVX2 1
#define TW_AVX2 __attribute__((target("avx2")))
#endif
