// The yardstick of the benchmarks: a C++ program that does nothing, linked in the usual way.
int main() {}
