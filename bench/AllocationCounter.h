#pragma once
// Counts every heap allocation of the benchmark program that includes it, so a
// steady step or frame can be checked for none. Include it in one file only:
// it replaces the global operator new.

#include <atomic>
#include <cstdlib>
#include <new>

namespace tw::bench {

inline std::atomic<long long> allocations{0};

}  // namespace tw::bench

void* operator new(std::size_t size) {
    tw::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// Objects kept on cache lines of their own come through here.
void* operator new(std::size_t size, std::align_val_t align) {
    tw::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;   // as aligned_alloc wants
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
