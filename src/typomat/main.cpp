#include <cstdio>

// The key sender; its work comes with its own change.
int main(int argc, char **argv)
{
    (void)argv;
    if (argc < 2) {
        std::fputs("usage: typomat \"KEYS\" [WINDOW] [PROGRAM ...]\n", stderr);
        return 1;
    }
    return 0;
}
