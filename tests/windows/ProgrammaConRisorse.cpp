// A stand-in for the Vantrelo executable, which needs Qt for Windows: the same resources,
// linked the same way, in a program that does nothing else.
int main() {
    return 0;
}
