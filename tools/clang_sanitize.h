// Forced into every file of a clang sanitizer build (VELKONA_SANITIZE=ON with clang; see
// CMakeLists.txt), never into a product build. The hot loops are written for g++: its
// __builtin_shuffle, and target_clones beside noinline, which clang refuses. Here the
// shuffles pick their lanes one by one, as g++'s (an index taken modulo the lanes it can
// name), and each function is built once for plain x86-64: the sanitizers check the
// source's behaviour, which is the same in both copies.
#pragma once

#define target_clones(...) unused

template <class V, class M>
inline V __builtin_shuffle(V a, M m) {
    constexpr int n = sizeof(V) / sizeof(a[0]);
    V r = a;
    for (int i = 0; i < n; ++i) r[i] = a[m[i] & (n - 1)];
    return r;
}

template <class V, class M>
inline V __builtin_shuffle(V a, V b, M m) {
    constexpr int n = sizeof(V) / sizeof(a[0]);
    V r = a;
    for (int i = 0; i < n; ++i) {
        const int at = m[i] & (2 * n - 1);
        r[i] = at < n ? a[at] : b[at - n];
    }
    return r;
}
