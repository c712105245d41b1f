#include <cstdio>

int main() {
    std::puts("ombric");
    return 0;
}
