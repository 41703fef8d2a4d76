// A plug-in library that is not the appcast update framework: it loads, but
// lacks the framework's entry point.
extern "C" __attribute__((visibility("default"))) int TarvelAppcastSomethingElse() {
    return 0;
}
