#pragma once
// Heap allocations of this process, counted where they happen. This executable replaces operator new
// and delete (the game's own C++ allocations) and, beneath them, malloc, calloc, realloc and the aligned
// forms (every allocation of every library: the physics engine, SDL, the C and C++ runtimes). The
// replacements hand each request to the C library's allocator and only count it.
class HeapCounter {
public:
    struct Counts {
        long mallocs = 0;  // every heap allocation, operator new's included
        long news = 0;     // those made through operator new
    };
    static Counts Now();
    // Whether allocations made inside other shared libraries reach the replaced malloc (checked by
    // making some); when they do not, only `news` is complete.
    static bool SeesLibraryMallocs();
};
