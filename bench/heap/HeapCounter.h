#pragma once
// Heap allocations of this process, counted where they happen. A benchmark linking this replaces
// malloc, calloc, realloc and the aligned forms (so every library's allocations are seen: the
// physics engine, SDL, the C and C++ runtimes) and operator new and delete above them. Each request
// goes on to the C library's allocator; the replacements only count it.
#include <cstddef>

class HeapCounter {
public:
    struct Counts {
        long mallocs = 0;  // every heap allocation, operator new's included
        long news = 0;     // those made through operator new
        long bytes = 0;    // bytes asked for by all of them
    };
    static Counts Now();
    // Whether allocations made inside other shared libraries reach the replaced malloc (checked by
    // making some); when they do not, only `news` is complete.
    static bool SeesLibraryMallocs();
};
