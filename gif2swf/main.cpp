#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::puts("usage: gif2swf [options] file1.gif [file2.gif ...]");
        return 0;
    }
    std::fputs("gif2swf: not yet able to convert\n", stderr);
    return 1;
}
