#include <string>
#include <vector>

#include "gif2swf/Program.h"

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return gif2swf::RunMain(args);
}
