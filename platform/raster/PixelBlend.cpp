#include "platform/raster/PixelBlend.h"

#include "platform/raster/Avx2.h"

namespace tw {

namespace {

// x / 255 rounded, for x up to 255 · 255: the usual exact trick.
constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

}  // namespace

std::uint32_t PixelBlend::Over(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
        // The alpha goes over the same way: a + d·(1 − a).
        const std::uint32_t v = shift == 24 ? a * 255 + d * keep : s * a + d * keep;
        out |= Div255(v) << shift;
    }
    return out;
}

std::uint32_t PixelBlend::Modulate(std::uint32_t pixel, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= Div255(((pixel >> shift) & 0xff) * ((tint >> shift) & 0xff)) << shift;
    return out;
}

void PixelBlend::TintedRowOverPlain(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t tint, int count) {
    for (int i = 0; i < count; ++i) dst[i] = Over(dst[i], Modulate(src[i], tint));
}

void PixelBlend::RowOverPlain(std::uint32_t* dst, const std::uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) dst[i] = Over(dst[i], src[i]);
}

void PixelBlend::ColourOverPlain(std::uint32_t* dst, std::uint32_t colour, int count) {
    for (int i = 0; i < count; ++i) dst[i] = Over(dst[i], colour);
}

#ifdef TW_HAS_AVX2

namespace {

// Eight pixels of 16-bit lanes: Div255 of each lane of x. With t = x + 128 (below 2^16 for x up to
// 255 · 255), (t + (t >> 8)) >> 8 is the high half of t · 257: one multiply for two shifts and an add.
TW_AVX2 inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Four pixels widened to 16 bits a channel: blends them, alpha channel as the others but with 255 for its source.
TW_AVX2 inline __m256i BlendWide(__m256i s, __m256i d) {
    // Each pixel's alpha copied into its four lanes.
    const __m256i alphaLanes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,
                                                6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i a = _mm256_shuffle_epi8(s, alphaLanes);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    // The alpha lane's source counts as 255: a·255 + d·(255 − a).
    const __m256i alphaMask = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i src = _mm256_or_si256(_mm256_andnot_si256(alphaMask, s), _mm256_and_si256(alphaMask, _mm256_set1_epi16(255)));
    return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(src, a), _mm256_mullo_epi16(d, keep)));
}

// The first `count` of eight lanes, for a row's last pixels: loads and stores through it touch nothing past the row.
TW_AVX2 inline __m256i FirstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Eight source pixels over eight destination pixels.
TW_AVX2 inline __m256i Over8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = BlendWide(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = BlendWide(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_packus_epi16(lo, hi);
}

// Eight pixels each channel times the tint's, over 255; tLo and tHi are the tint widened as unpacking widens a pixel.
TW_AVX2 inline __m256i Modulate8(__m256i s, __m256i tLo, __m256i tHi) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), tLo));
    const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), tHi));
    return _mm256_packus_epi16(lo, hi);
}

// Eight pixels of a row from `at`, or, for its last few, the lanes of `tail` (the others read as 0).
TW_AVX2 inline __m256i Load8(const std::uint32_t* at, bool whole, __m256i tail) {
    return whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)) : _mm256_maskload_epi32(reinterpret_cast<const int*>(at), tail);
}

// Runs blend(source(i, whole, tail), destination) over a row eight pixels at a time, its last few through
// a lane mask. Eight sources with no alpha at all leave their pixels as they are, the way Over does, and
// are skipped: the see-through parts of sprites and glyphs cost a test.
template <class Source, class Blend>
TW_AVX2 inline void EachEight(std::uint32_t* dst, int count, Source source, Blend blend) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u)), tail = FirstLanes(count % 8);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = source(i, true, tail);
        if (_mm256_testz_si256(s, alpha)) continue;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), blend(s, Load8(dst + i, true, tail)));
    }
    if (i < count) _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), tail, blend(source(i, false, tail), Load8(dst + i, false, tail)));
}

TW_AVX2 void RowOverAvx2(std::uint32_t* dst, const std::uint32_t* src, int count) {
    EachEight(dst, count, [&](int i, bool whole, __m256i tail) TW_AVX2 { return Load8(src + i, whole, tail); }, Over8);
}

TW_AVX2 void TintedRowOverAvx2(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t tint, int count) {
    const __m256i zero = _mm256_setzero_si256(), t = _mm256_set1_epi32(static_cast<int>(tint));
    const __m256i tLo = _mm256_unpacklo_epi8(t, zero), tHi = _mm256_unpackhi_epi8(t, zero);
    EachEight(dst, count, [&](int i, bool whole, __m256i tail) TW_AVX2 { return Modulate8(Load8(src + i, whole, tail), tLo, tHi); }, Over8);
}

TW_AVX2 void ColourOverAvx2(std::uint32_t* dst, std::uint32_t colour, int count) {
    // The colour's share of every pixel, s·a (255·a for the alpha), is the same all along the row.
    const auto a = static_cast<short>(colour >> 24);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i share = _mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour | 0xff000000u)), zero),
                                             _mm256_set1_epi16(a));
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - a));
    const auto over = [&](__m256i, __m256i d) TW_AVX2 {
        const __m256i lo = Div255x16(_mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep)));
        const __m256i hi = Div255x16(_mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep)));
        return _mm256_packus_epi16(lo, hi);
    };
    const __m256i s = _mm256_set1_epi32(static_cast<int>(colour));
    EachEight(dst, count, [&](int, bool, __m256i) TW_AVX2 { return s; }, over);
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");

}  // namespace

bool PixelBlend::vectorised() { return kHasAvx2; }

void PixelBlend::RowOver(std::uint32_t* dst, const std::uint32_t* src, int count) {
    if (kHasAvx2) RowOverAvx2(dst, src, count);
    else RowOverPlain(dst, src, count);
}

void PixelBlend::TintedRowOver(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t tint, int count) {
    if (tint == 0xffffffffu) RowOver(dst, src, count);
    else if (kHasAvx2) TintedRowOverAvx2(dst, src, tint, count);
    else TintedRowOverPlain(dst, src, tint, count);
}

void PixelBlend::ColourOver(std::uint32_t* dst, std::uint32_t colour, int count) {
    const std::uint32_t a = colour >> 24;
    if (a == 0) return;
    if (kHasAvx2 && a != 255) ColourOverAvx2(dst, colour, count);
    else ColourOverPlain(dst, colour, count);
}

#else

bool PixelBlend::vectorised() { return false; }
void PixelBlend::RowOver(std::uint32_t* dst, const std::uint32_t* src, int count) { RowOverPlain(dst, src, count); }
void PixelBlend::ColourOver(std::uint32_t* dst, std::uint32_t colour, int count) { ColourOverPlain(dst, colour, count); }
void PixelBlend::TintedRowOver(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t tint, int count) {
    if (tint == 0xffffffffu) RowOverPlain(dst, src, count);
    else TintedRowOverPlain(dst, src, tint, count);
}

#endif

}  // namespace tw
